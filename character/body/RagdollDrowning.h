#pragma once
// Keeps a ragdoll that fell into water afloat. For now only its start; the floating force comes with
// the ragdoll work.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class RagdollDrowning : public Engine::Component {
    VANTAGE_COMPONENT("RagdollDrowning")
public:
    virtual void Init(Engine::Transform* hips, float waterHeight) {
        Hips = hips ? &hips->gameObject() : nullptr;
        WaterHeight = waterHeight;
    }

    Engine::Ref<Engine::SceneObject> Hips;
    float WaterHeight = 0.f;

    template <class B> static void Describe(B&) {}
};

} // namespace Game
