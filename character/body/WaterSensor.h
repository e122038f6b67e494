#pragma once
// Counts the water trigger volumes the sensor is inside and remembers the surface height of the one
// entered last. Water volumes are authored with their origin on the surface.
#include "character/body/SurfaceStatePack.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game {

class WaterSensor : public Engine::Component {
    VANTAGE_COMPONENT("WaterSensor")
public:
    static constexpr float defaultSurfaceHeight = -1000.f;
    // The number of the layer "Water"; -1 until the first sensor is created.
    static inline int WaterLayerNumber = -1;

    bool DebugLog = false;
    Engine::Ref<Engine::Collider> sensorCollider;

    bool InWater() const { return currSurfaceStatePack.InWater; }
    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    float CurrWaterSurfaceHeight() const { return waterHeight; }
    int WaterTriggersCount() const { return waterTriggersCount; }

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    virtual void Init();
    virtual void Reset();
    virtual void CheckSurface();
    void CheckWaterTriggers() {}

    template <class B> static void Describe(B& t) {
        t.Field("DebugLog", &WaterSensor::DebugLog);
        t.Field("sensorCollider", &WaterSensor::sensorCollider);
    }

protected:
    float waterHeight = defaultSurfaceHeight;
    SurfaceStatePack currSurfaceStatePack;
    int waterTriggersCount = 0;
    Engine::Ref<Engine::Collider> lastEnteredTrigger;
    bool gameIsStarted = false;

    static bool OnWaterLayer(const Engine::Collider& c);
};

} // namespace Game
