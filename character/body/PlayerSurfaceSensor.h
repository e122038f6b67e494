#pragma once
// The hero's surface sensor: it also runs the hero's drowning check while the hero sits in a vehicle,
// where the hero's own step does not run, and tells the underwater view where the water surface is.
#include "character/body/SurfaceSensor.h"

namespace Game {

class Player;
class UnderwaterEffect;

class PlayerSurfaceSensor : public SurfaceSensor {
    VANTAGE_COMPONENT("PlayerSurfaceSensor")
public:
    Engine::Ref<Game::Player> player;
    Engine::Ref<Game::UnderwaterEffect> underwaterEffect;

    void OnCreate() override;
    void Init() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        SurfaceSensor::Describe(t);
        t.Field("player", &PlayerSurfaceSensor::player);
    }
};

} // namespace Game
