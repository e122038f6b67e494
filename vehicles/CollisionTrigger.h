#pragma once
// One of the five box sensors in front of an autopilot's car: it tells the autopilot what stays inside it
// every physics step, so the driver can ease off and steer around.
#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"

namespace Game::Vehicle {

class Autopilot;

class CollisionTrigger : public Engine::Component {
    VANTAGE_COMPONENT("CollisionTrigger")
public:
    enum class Sensor { Front = 0, Right = 1, Left = 2, RightBlocking = 3, LeftBlocking = 4 };

    Sensor SensorType = Sensor::Front;
    // Layers that count as obstacles; the ground and water never block the way ahead.
    std::uint32_t TriggerLayers = ~0u;

    Autopilot* GetAutopilot() const { return autopilot.get(); }

    void OnCreate() override { FindAutopilot(); }
    void OnFrame() override {
        if (!autopilot) FindAutopilot();
    }
    void OnTriggerStay(Engine::Collider& other) override;

    template <class B> static void Describe(B& t) {
        t.Field("SensorType", &CollisionTrigger::SensorType);
        t.Field("TriggerLayers", &CollisionTrigger::TriggerLayers);
    }

private:
    void FindAutopilot();
    Engine::Ref<Autopilot> autopilot;
};

} // namespace Game::Vehicle

VANTAGE_ENUM_NAMES(Game::Vehicle::CollisionTrigger::Sensor, {Game::Vehicle::CollisionTrigger::Sensor::Front, "Front"},
                   {Game::Vehicle::CollisionTrigger::Sensor::Right, "Right"},
                   {Game::Vehicle::CollisionTrigger::Sensor::Left, "Left"},
                   {Game::Vehicle::CollisionTrigger::Sensor::RightBlocking, "RightBlocking"},
                   {Game::Vehicle::CollisionTrigger::Sensor::LeftBlocking, "LeftBlocking"})
