#pragma once
// Spins a stand-in wheel against the physical one it mirrors, while the real model is hidden.
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Vehicle {

class MotorcycleFakeWheelController : public Engine::Component {
    VANTAGE_COMPONENT("MotorcycleFakeWheelController")
public:
    Engine::Ref<Engine::SceneObject> PhysWheel;

    void OnFrame() override {
        if (const Engine::SceneObject* wheel = PhysWheel.get())
            transform().SetLocalRotation(Engine::Math::Inverse(wheel->transform().localRotation()));
    }

    template <class B> static void Describe(B& t) { t.Field("PhysWheel", &MotorcycleFakeWheelController::PhysWheel); }
};

} // namespace Game::Vehicle
