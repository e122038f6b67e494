#pragma once
// Holds a walking NPC back while anything stands in its trigger, and for one second after.
#include "engine/scene/ComponentType.h"

namespace Game {

// Other NPCs' sensors and the NPC's own body are no obstacles to its sensors.
bool SensorFeels(const Engine::Component& sensor, const Engine::Collider& other);

class DummyNPCSensor : public Engine::Component {
    VANTAGE_COMPONENT("DummyNPCSensor")
public:
    static constexpr float HoldTime = 1.f;

    float counter = 0.f;

    bool CanMove() const { return counter <= 0.f; }

    void OnTriggerStay(Engine::Collider& other) override;
    void OnFrame() override;

    template <class B> static void Describe(B&) {}
};

} // namespace Game
