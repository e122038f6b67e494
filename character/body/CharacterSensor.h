#pragma once
// The hero's trigger probe: greets talking NPCs, offers vehicles and metro stations to the player
// interactions, and tells quest points and pickups that the hero's body has arrived.
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace Game {

class CharacterSensor : public Engine::Component {
    VANTAGE_COMPONENT("CharacterSensor")
public:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;

    template <class B> static void Describe(B&) {}
};

} // namespace Game
