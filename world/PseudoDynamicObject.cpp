#include "world/PseudoDynamicObject.h"

#include <cstdio>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Game::GlobalComponent {

void PseudoDynamicObject::OnCreate() {
    initialPosition = transform().position();
    initialRotation = transform().rotation();
    // A concave mesh cannot belong to a moving body.
    if (auto* mesh = GetComponent<Engine::MeshCollider>(); mesh && !mesh->convex) {
        mesh->convex = true;
        mesh->MarkMeshChanged();
    }
    if (Engine::Transform* parent = transform().parent()) startParent = &parent->gameObject();
}

void PseudoDynamicObject::OnContactEnter(const Engine::Collision& collision) {
    if (alreadyDynamic || !collision.rigidbody) return;
    const float impulse = Engine::Math::Magnitude(collision.impulse);
    if (IsDebug) {
        char line[64];
        std::snprintf(line, sizeof line, "PDO collision impule = %g", impulse);
        Engine::Log::Info(line);
    }
    if (impulse < StayImpulse) return;
    SetAnimationPlaying(false);
    // The hit body keeps going as if the prop had not been in its way.
    collision.rigidbody->SetVelocity(collision.relativeVelocity);
    ReplaceOnDynamic(Engine::Vector3(0.f), Engine::Vector3(0.f));
}

void PseudoDynamicObject::ReplaceOnDynamic(const Engine::Vector3& force, const Engine::Vector3& direction) {
    if (isAnimated) SetAnimationPlaying(false);
    if (!alreadyDynamic) {
        alreadyDynamic = true;
        Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>();
        if (!body || body->destroying()) body = gameObject().AddComponent<Engine::Rigidbody>();
        if (!body) return;
        ownRigidbody = body;
        body->mass = static_cast<float>(BodyMass);
        body->isKinematic = false;
        body->useGravity = true;
        body->centerOfMass = ColliderCentre();
        // Re-entered so the simulation takes the mass now: the pushes that follow at once divide by it.
        body->SetEnabled(false);
        body->SetEnabled(true);
        transform().SetParent(nullptr, true);
        if (clampRoutine_) StopRoutine(clampRoutine_);
        clampRoutine_ = StartRoutine(ClampSpeed());
    }
    if (Engine::Rigidbody* body = ownRigidbody.get()) {
        body->AddForce(force, Engine::ForceMode::Impulse);
        body->AddTorque(direction, Engine::ForceMode::Impulse);
    }
}

Engine::Routine PseudoDynamicObject::ClampSpeed() {
    clamping_ = true;
    const double until = scene().clock().time() + RigidbodyClampSpeedPeriod;
    while (scene().clock().time() < until) {
        co_await Engine::EndOfFrame{};
        Engine::Rigidbody* body = ownRigidbody.get();
        if (!body) continue;
        const Engine::Vector3 v = body->velocity();
        if (Engine::Math::Magnitude(v) > MaxVelocity) body->SetVelocity(Engine::Math::ClampMagnitude(v, MaxVelocity));
    }
    clamping_ = false;
}

void PseudoDynamicObject::OnDisable() {
    // Only the object going away (its sector switched off) puts the prop back; disabling the component
    // alone leaves it as it is.
    if (gameObject().activeInHierarchy()) return;
    Engine::Rigidbody* body = ownRigidbody.get();
    if (!body) return;
    scene().Destroy(body);
    ownRigidbody.reset();
    alreadyDynamic = false;
    transform().SetPositionAndRotation(initialPosition, initialRotation);
    if (isAnimated) SetAnimationPlaying(true);
    // Its routines stopped with the object.
    clampRoutine_ = {};
    clamping_ = false;
}

Engine::Vector3 PseudoDynamicObject::ColliderCentre() const {
    // A body turns about its origin otherwise: a post standing on its foot would pivot there and a hard
    // kick sends it spinning through the street.
    Engine::Vector3 sum(0.f);
    int count = 0;
    for (const Engine::Collider* c : gameObject().GetComponents<Engine::Collider>()) {
        if (c->isTrigger) continue;
        sum += c->bounds().center;
        ++count;
    }
    return count ? transform().InverseTransformPoint(sum / static_cast<float>(count)) : Engine::Vector3(0.f);
}

Engine::Animator* PseudoDynamicObject::OwnAnimation() const {
    return GetComponent<Engine::Animator>();
}

void PseudoDynamicObject::SetAnimationPlaying(bool playing) const {
    if (!isAnimated) return;
    if (Engine::Animator* animation = OwnAnimation()) animation->SetEnabled(playing);
}

} // namespace Game::GlobalComponent
