#pragma once
// A traffic-light group at a crossing: cycles red, yellow, green, yellow, red on the shared game clock
// and shows, for each colour, its lamps and the invisible boxes that stop the lanes facing red.
// Drivers never ask it: they stop while a box stays in front of them. Lights with RedFirst run half a
// period out of step with those without, so the two groups of a crossing show opposite colours.
#include <string>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Traffic {

enum class TrafficLightColor { None = -1, Red = 0, Yellow = 1, Green = 2 };

struct LightObjects {
    TrafficLightColor TrafficLight = TrafficLightColor::None;
    float ActiveTime = 0; // seconds the colour is shown
    std::vector<Engine::Ref<Engine::SceneObject>> Objects;

    template <class B> static void Describe(B& t) {
        t.Field("TrafficLight", &LightObjects::TrafficLight);
        t.Field("ActiveTime", &LightObjects::ActiveTime);
        t.Field("Objects", &LightObjects::Objects);
    }
};

class TrafficLight : public Engine::Component {
    VANTAGE_COMPONENT("TrafficLight")
public:
    static constexpr const char* TrafficObstaclesLayerName = "TrafficPseudoObstacles";
    static inline bool IsDebug = false;

    bool RedFirst = false;
    // Entry i holds colour i (red, yellow, green): the next colour is the current one's value plus or
    // minus one.
    std::vector<LightObjects> LightAndObjects;

    void ActivateLight(TrafficLightColor trafficLightType);
    void SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate);
    void SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate, float& signalLength);
    TrafficLightColor CalculateCurrentColor(float phaseTime, bool evenCycle, float& signalLength,
                                            bool& localRedPhase) const;
    void NextSignal();
    int CalculateNextLightIndex() const;

    TrafficLightColor currentColor() const { return currentTrafficLight; }
    bool inRedPhase() const { return redPhase; }
    float cycle() const { return cycleTime; }

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        t.Field("RedFirst", &TrafficLight::RedFirst);
        t.Field("LightAndObjects", &TrafficLight::LightAndObjects);
    }

private:
    static double Now();

    double lastSignalChangeTime = 0;
    TrafficLightColor currentTrafficLight = TrafficLightColor::Red;
    float currentSignalLength = 0;
    bool redPhase = false;
    float cycleTime = 0;
    bool usable = false; // false when the entries give no time to cycle through
};

} // namespace Game::Traffic

VANTAGE_ENUM_NAMES(Game::Traffic::TrafficLightColor, {Game::Traffic::TrafficLightColor::None, "None"},
                   {Game::Traffic::TrafficLightColor::Red, "Red"},
                   {Game::Traffic::TrafficLightColor::Yellow, "Yellow"},
                   {Game::Traffic::TrafficLightColor::Green, "Green"})
