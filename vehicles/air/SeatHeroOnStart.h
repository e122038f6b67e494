#pragma once
// Puts the hero in the given vehicle as soon as the scene runs, as the interactions manager seats
// him: for trial scenes that start at the controls, before walking up and getting in exists.
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Vehicle {

class SeatHeroOnStart : public Engine::Component {
    VANTAGE_COMPONENT("SeatHeroOnStart")
public:
    Engine::Ref<Engine::SceneObject> Vehicle;

    template <class B> static void Describe(B& t) { t.Field("Vehicle", &SeatHeroOnStart::Vehicle); }

    void OnFrame() override;

private:
    bool seated = false;
};

} // namespace Game::Vehicle
