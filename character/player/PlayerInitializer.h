#pragma once
// Sets up a hero model's parts in the one order they depend on: the animation controller, the weapon
// controller, the hero, then its surface sensor. Runs again whenever the model becomes the hero.
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game {

class AnimationController;
class WeaponController;
class Player;
class SurfaceSensor;

class PlayerInitializer : public Engine::Component {
    VANTAGE_COMPONENT("PlayerInitializer")
public:
    // Each one not authored is taken from this object; the sensor from its children.
    Engine::Ref<Game::AnimationController> PlayerAm;
    Engine::Ref<Game::WeaponController> PlayerWc;
    Engine::Ref<Game::Player> PlayerStatus;
    Engine::Ref<Game::SurfaceSensor> WaterSensor;

    void Initialaize();

    template <class B> static void Describe(B& t) {
        t.Field("PlayerAm", &PlayerInitializer::PlayerAm);
        t.Field("PlayerWc", &PlayerInitializer::PlayerWc);
        t.Field("PlayerStatus", &PlayerInitializer::PlayerStatus);
        t.Field("WaterSensor", &PlayerInitializer::WaterSensor);
        t.Operation("Initialaize", &PlayerInitializer::Initialaize);
    }
};

} // namespace Game
