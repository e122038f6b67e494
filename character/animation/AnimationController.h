#pragma once
// The body's locomotion driver. For now only what the body and its sensors use: the surface sensor,
// the movement amounts of the current step and the reset when the body falls; locomotion comes later.
#include "character/body/SurfaceSensor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class AnimationController : public Engine::Component {
    VANTAGE_COMPONENT("AnimationController")
public:
    // Found in the children when not authored.
    Engine::Ref<Game::SurfaceSensor> SurfaceSensor;
    float forwardAmount = 0.f;
    float strafeAmount = 0.f;

    void OnCreate() override {
        if (!SurfaceSensor) SurfaceSensor = GetComponentInChildren<Game::SurfaceSensor>(true);
    }

    // Back to the default state with no movement; the ground flag is taken as set until the next check.
    virtual void Reset() {
        forwardAmount = 0.f;
        strafeAmount = 0.f;
        if (SurfaceSensor) SurfaceSensor->SetAboveGround(true);
    }

    template <class B> static void Describe(B& t) {
        t.Field("SurfaceSensor", &AnimationController::SurfaceSensor);
    }
};

} // namespace Game
