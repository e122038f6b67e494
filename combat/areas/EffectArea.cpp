/*
 * Tracks which colliders are inside a trigger shape while an effect is active, and plays a
 * parented visual effect for that time. Activation switches the trigger on and queries the physics
 * for what is already inside; enter and exit events keep the list current until deactivation
 * clears it. An area with a near-zero duration follows the enabling and disabling of its
 * component, while others are started by a call and ended by the physics step. The growing variant
 * adds a radius that changes each step while active.
 */
#include "combat/areas/EffectArea.h"

#include <algorithm>
#include <cmath>

#include "character/body/HitEntity.h"
#include "combat/VisualEffectsService.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {

float Now() { return static_cast<float>(Engine::Time::time()); }

bool Holds(const std::vector<Engine::Ref<Engine::Collider>>& list, const Engine::Collider* c) {
    return std::any_of(list.begin(), list.end(), [c](const Engine::Ref<Engine::Collider>& r) { return r.get() == c; });
}

Engine::Vector3 ClosestOnSegment(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& p) {
    const Engine::Vector3 ab = b - a;
    // The projection is clamped to the ends: from (0,0,0) to (4,0,0), the point (6,1,0) gives
    // 24/16 = 1.5, cut to 1, which is the end b. A segment of no length returns a and avoids a
    // division by zero.
    const float len2 = Engine::Math::Dot(ab, ab);
    if (len2 <= 0.f) return a;
    return a + ab * std::clamp(Engine::Math::Dot(p - a, ab) / len2, 0.f, 1.f);
}

// The physics gives no capsule overlap: the capsule's bounding sphere finds the candidates, and each is
// kept when its nearest point lies within the radius of the segment (a few alternating projections, exact
// enough for the convex shapes colliders have).
void OverlapCapsule(const Engine::Vector3& a, const Engine::Vector3& b, float radius, uint32_t mask,
                    std::vector<Engine::Collider*>& out) {
    const Engine::Vector3 middle = (a + b) * 0.5f;
    std::vector<Engine::Collider*> candidates;
    // Half the segment plus the radius reaches both tips of the capsule, so no candidate is
    // missed. It also takes in colliders beside the capsule, which the distance test below drops.
    Engine::Physics::OverlapSphere(middle, Engine::Math::Distance(a, b) * 0.5f + radius, candidates, mask);
    for (Engine::Collider* c : candidates) {
        Engine::Vector3 onSegment = middle;
        Engine::Vector3 onCollider = c->ClosestPoint(onSegment);
        for (int i = 0; i < 4; ++i) {
            onSegment = ClosestOnSegment(a, b, onCollider);
            onCollider = c->ClosestPoint(onSegment);
        }
        if (Engine::Math::Distance(onSegment, onCollider) <= radius) out.push_back(c);
    }
}

} // namespace

void EffectArea::OnCreate() {
    if (!TriggerCollider) TriggerCollider = GetComponent<Engine::Collider>();
    if (Engine::Collider* trigger = TriggerCollider.get()) {
        // The trigger stays disabled until Activate, so the area reports no contacts while it is
        // idle.
        trigger->isTrigger = true;
        trigger->SetEnabled(false);
    }
}

void EffectArea::OnEnable() {
    // A duration of 0 starts the effect on enable; a duration of 2 waits for a call to Activate.
    if (EffectDuration < 0.001f) Activate();
}

void EffectArea::OnDisable() {
    // Uses the same threshold as OnEnable, so the two stay paired; change both together.
    if (EffectDuration < 0.001f) Deactivate();
}

void EffectArea::Activate(HitEntity* initiator) {
    // Set before the effect starts, so that it is known from the first hit on. It is replaced even
    // when the area is already active and the call below returns early.
    areaInitiator = initiator;
    Activate();
}

void EffectArea::Activate() {
    // A repeated call changes nothing and does not restart the duration.
    if (effectIsActive) return;
    effectIsActive = true;
    activationTime = Now();
    Engine::Collider* trigger = TriggerCollider.get();
    if (trigger) trigger->SetEnabled(true);
    // Collects the colliders already inside. If an enter event reports one of them as well, the
    // duplicate check keeps a single entry. The list must be filled before StartEffect, which
    // reads it.
    UpdateAffectedColliders(CheckTrigger(trigger), false);
    StartEffect();
    if (Weapons::IVisualEffects* effects = Weapons::IVisualEffects::Instance())
        effects->PlayParentedEffect(VisualEffect, transform());
}

void EffectArea::Deactivate() {
    if (!effectIsActive) return;
    if (Engine::Collider* trigger = TriggerCollider.get()) trigger->SetEnabled(false);
    affectedColliders.clear();
    // The list is empty and the flag is off by the time StopEffect runs, so an override cannot
    // rely on the affected colliders there.
    effectIsActive = false;
    StopEffect();
    if (Weapons::IVisualEffects* effects = Weapons::IVisualEffects::Instance())
        effects->StopParentedEffect(VisualEffect, transform());
}

void EffectArea::StartEffect() {
    if (!DebugLog) return;
    for (const auto& c : affectedColliders)
        if (const Engine::Collider* collider = c.get()) Engine::Log::Info(collider->gameObject().name(), gameObject().name());
}

void EffectArea::OnPhysicsStep() {
    // A duration of exactly 0 never runs out. With 2 and a start at 10, the first step at 12 or
    // later ends the effect, through the override of a derived class if there is one.
    if (effectIsActive && EffectDuration != 0.f && Now() - activationTime >= EffectDuration) Deactivate();
}

bool EffectArea::InAffectedLayers(const Engine::Collider& collider) const {
    const int layer = collider.gameObject().layer();
    // Each layer is one bit of the mask: layer 8 is affected when bit 8, value 256, is set.
    return (AffectedLayers & (1u << static_cast<unsigned>(layer))) != 0u;
}

void EffectArea::OnTriggerEnter(Engine::Collider& other) {
    if (InAffectedLayers(other)) UpdateAffectedColliders(&other, false);
}

void EffectArea::OnTriggerExit(Engine::Collider& other) {
    if (InAffectedLayers(other)) UpdateAffectedColliders(&other, true);
}

void EffectArea::SetIgnorable(const std::vector<Engine::Collider*>& colliders) {
    // Replaces the former list and leaves colliders already affected in place, so it belongs
    // before activation.
    ignoreColliders.assign(colliders.begin(), colliders.end());
}

void EffectArea::UpdateAffectedColliders(Engine::Collider* collider, bool remove) {
    if (!collider) return;
    // Removal skips the ignore list and does nothing for a collider that is not listed.
    if (remove) {
        std::erase_if(affectedColliders, [collider](const Engine::Ref<Engine::Collider>& r) { return r.get() == collider; });
        return;
    }
    if (Holds(ignoreColliders, collider) || Holds(affectedColliders, collider)) return;
    affectedColliders.emplace_back(collider);
}

void EffectArea::UpdateAffectedColliders(const std::vector<Engine::Collider*>& colliders, bool remove) {
    for (Engine::Collider* c : colliders) UpdateAffectedColliders(c, remove);
}

std::vector<Engine::Collider*> EffectArea::CheckTrigger(Engine::Collider* sensor) const {
    std::vector<Engine::Collider*> found;
    // Measures the shape directly instead of waiting for trigger events. The layer mask goes into
    // the queries, so the results need no further layer check.
    const Engine::Vector3 position = transform().position();
    if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(sensor)) {
        Engine::Physics::OverlapSphere(position + sphere->center, sphere->radius, found, AffectedLayers);
    } else if (auto* box = dynamic_cast<Engine::BoxCollider*>(sensor)) {
        Engine::Physics::OverlapBox(position + box->center, box->bounds().extents, found,
                                    box->transform().rotation(), AffectedLayers);
    } else if (auto* capsule = dynamic_cast<Engine::CapsuleCollider*>(sensor)) {
        Engine::Vector3 axis(0.f);
        // Direction 0, 1 or 2 picks the x, y or z axis; other values are clamped into that range
        // to keep the index valid.
        axis[std::clamp(capsule->direction, 0, 2)] = 1.f;
        // The offset leads to the centre of a rounded end, not to the tip: height 2 and radius 0.5
        // give 0.5, and the radius adds the rest.
        const Engine::Vector3 offset = axis * (capsule->height * 0.5f - capsule->radius);
        const Engine::Vector3 centre = position + capsule->center;
        OverlapCapsule(centre + offset, centre - offset, capsule->radius, AffectedLayers, found);
        if (DebugLog) Engine::DebugDraw::Of(scene()).Line(centre + offset, centre - offset, Engine::Color::Red());
    } else {
        // With no sensor, or one of another shape, a sphere of radius 1 around the object stands
        // in.
        Engine::Physics::OverlapSphere(position, 1.f, found, AffectedLayers);
    }
    // The sensor itself is no affected object.
    std::erase(found, sensor);
    return found;
}

// --- growing ----------------------------------------------------------------------------------------------

void EffectGrowingArea::OnCreate() {
    // The base finds the trigger collider, which SetAreaRadius needs to resize it, so it goes
    // first.
    EffectArea::OnCreate();
    defaultRadius = StartFromMin ? MinRadius : MaxRadius;
    SetAreaRadius(defaultRadius);
}

void EffectGrowingArea::ResetRadius() { SetAreaRadius(defaultRadius); }

void EffectGrowingArea::SetAreaRadius(float radius) {
    currRadius = radius;
    // Only a sphere is resized. With another shape the radius still counts on, but the trigger
    // keeps its size.
    if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(TriggerCollider.get())) sphere->radius = radius;
}

void EffectGrowingArea::Activate() {
    EffectArea::Activate();
    // Runs on a repeated call too, so activating an active area returns it to its starting radius.
    ResetRadius();
}

void EffectGrowingArea::AutoChangeSize() {
    // The range is tested before the step, so the last one may pass the limit: with a maximum of 5
    // and 0.04 per step, 4.98 becomes 5.02 and then stays until ResetRadius.
    if (GrowPerSecond == 0.f || currRadius < MinRadius || currRadius > MaxRadius) return;
    SetAreaRadius(currRadius + GrowPerSecond * Engine::Time::deltaTime());
}

void EffectGrowingArea::OnPhysicsStep() {
    EffectArea::OnPhysicsStep();
    // The base may have just ended the effect, so the flag is read after it and an ended area no
    // longer changes size.
    if (effectIsActive) AutoChangeSize();
}

} // namespace Game
