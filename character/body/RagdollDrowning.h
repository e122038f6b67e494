#pragma once
// Keeps a ragdoll that fell into water afloat at the surface: a lift on the hips by how deep they lie,
// the drift held back, and given back to the pool once the hero can no longer see it.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class RagdollDrowning : public Engine::Component {
    VANTAGE_COMPONENT("RagdollDrowning")
public:
    // The name's second-to-last letter is the Cyrillic с, as the game has always spelled it.
    static constexpr float FloatingForсe = 1100.f;
    static constexpr float ClampVelocity = 0.5f;

    float waterHight = 0.f;
    Engine::Ref<Engine::Rigidbody> hips;
    bool isInit = false;

    void Init(Engine::Transform* hipsBone, float hight);
    void OnDisable() override { isInit = false; }
    void OnPhysicsStep() override;

    template <class B> static void Describe(B&) {}
};

} // namespace Game
