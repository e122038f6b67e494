#pragma once
// Puts the hero at the wheel of a vehicle when a scene starts, the way the interactions seat him, hidden
// inside it: for proving grounds where he drives from the first frame.
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game::Vehicle {

class DrivableVehicle;

class PlayerSeatedAtStart : public Engine::Component {
    VANTAGE_COMPONENT("PlayerSeatedAtStart")
public:
    Engine::Ref<DrivableVehicle> Vehicle;

    void OnFrame() override;

    template <class B> static void Describe(B& t) { t.Field("Vehicle", &PlayerSeatedAtStart::Vehicle); }

private:
    bool seated = false;
};

} // namespace Game::Vehicle
