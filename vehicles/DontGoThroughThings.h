#pragma once
// Keeps a fast-moving body (the hero in the air, the robot form) from passing through thin colliders
// between two physics steps: the way moved since the last step is cast, and a body that went through
// something is put back in front of it. Inline: the hero's own code resets it, below the vehicles library.
#include <cstdint>

#include <algorithm>

#include "character/animation/AnimationController.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace Game {

class DontGoThroughThings : public Engine::Component {
    VANTAGE_COMPONENT("DontGoThroughThings")
public:
    static constexpr float minDeltaTime = 0.3f;
    static constexpr float MaxCorrectedSpeed = 5.f;

    std::uint32_t layerMask = 0xFFFFFFFFu;
    float skinWidth = 0.1f;

    // After a teleport, so it is not taken for a fast move.
    void SetPrevPostion();
    void SetPrevPostion(const Engine::Vector3& position);

    bool Inited() const { return inited; }
    float PartialExtent() const { return partialExtent; }
    const Engine::Vector3& PreviousPosition() const { return previousPosition; }

    void OnStart() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        t.Field("layerMask", &DontGoThroughThings::layerMask);
        t.Field("skinWidth", &DontGoThroughThings::skinWidth);
    }

private:
    void Initialize();

    float minimumExtent = 0.f;
    float partialExtent = 0.f;
    float previousTime = 0.f;
    Engine::Vector3 previousPosition{0.f};
    Engine::Ref<Engine::Rigidbody> myRigidbody;
    Engine::Ref<Engine::Collider> myCollider;
    Engine::Ref<AnimationController> controller;
    Engine::Vector3 offset{0.f};
    bool inited = false;
};

inline void DontGoThroughThings::Initialize() {
    if (inited) return;
    offset = Engine::Vector3(0.f, 1.f, 0.f);
    myRigidbody = GetComponent<Engine::Rigidbody>();
    myCollider = GetComponent<Engine::Collider>();
    controller = GetComponent<AnimationController>();
    const Engine::Vector3 base = myRigidbody ? myRigidbody->position() : transform().position();
    previousPosition = base + offset;
    if (Engine::Collider* c = myCollider.get()) {
        const Engine::Vector3 e = c->bounds().extents;
        minimumExtent = std::min({e.x, e.y, e.z});
    }
    partialExtent = minimumExtent * (1.f - skinWidth);
    previousTime = static_cast<float>(Engine::Time::fixedTime());
    inited = true;
}

inline void DontGoThroughThings::OnStart() {
    Initialize();
}

inline void DontGoThroughThings::SetPrevPostion() {
    Initialize();
    previousPosition = transform().position();
}

inline void DontGoThroughThings::SetPrevPostion(const Engine::Vector3& position) {
    Initialize();
    previousPosition = position;
}

inline void DontGoThroughThings::OnPhysicsStep() {
    Engine::Rigidbody* body = myRigidbody.get();
    if (!inited || !body) return;
    const float now = static_cast<float>(Engine::Time::fixedTime());
    const Engine::Vector3 moved = body->position() + offset - previousPosition;
    const AnimationController* anim = controller.get();
    const float length = Engine::Math::Magnitude(moved);
    if (!(anim && anim->AnimOnGround) && now - previousTime < minDeltaTime && length > 1e-5f) {
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(previousPosition, moved / length, hit, length, layerMask)) {
            Engine::Collider* other = hit.collider;
            if (!other) return;
            if (other->isTrigger) {
                if (Engine::Collider* self = myCollider.get())
                    for (const auto& c : other->gameObject().components())
                        c->OnTriggerEnter(*self);
            } else {
                // The cast runs from the raised point: the body itself goes back by that much less.
                const Engine::Vector3 corrected = hit.point - moved / length * partialExtent - offset;
                body->MovePosition(corrected);
                body->SetVelocity(Engine::Math::ClampMagnitude(body->velocity(), MaxCorrectedSpeed));
                previousTime = now;
                previousPosition = corrected + offset;
                return;
            }
        }
    }
    previousTime = now;
    previousPosition = body->position() + offset;
}

} // namespace Game
