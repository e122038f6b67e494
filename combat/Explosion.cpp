/*
 * Runs a whole explosion inside one Init call: effect and sound first, then every collider in
 * range, then the return to the pool. For each collider the loop stores the nearest point,
 * direction, damage and force in the current* fields, and the Explode and Push methods read them
 * from there, so they are valid only during that collider's turn. Hits can set off further
 * explosions before the loop ends, which is why targets are held by handle and checked again after
 * damage.
 */
#include "combat/Explosion.h"

#include <algorithm>
#include <random>

#include "character/body/Human.h"
#include "character/body/RagdollMark.h"
#include "character/body/RagdollStatus.h"
#include "combat/ExplodableVehicle.h"
#include "combat/VisualEffectsService.h"
#include "core/audio/PointSoundManager.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "npc/BodyPartDamageReciever.h"
#include "npc/HumanoidStatusNPC.h"
#include "world/PseudoDynamicObject.h"

namespace Game::Weapons {

namespace Math = Engine::Math;

namespace {

// The pushes were tuned where a body never spins faster than this; the engine sets no such cap itself.
constexpr float kMaxThrownSpin = 7.f;

float RandomLift() {
    // One generator, seeded on the first call, serves all explosions; the lift lies from 0.3 up to
    // 1.
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.3f, 1.f)(random);
}

} // namespace

Explosion::Explosion() {
    explodedEntities.reserve(kExplodedCapacity);
}

void Explosion::Init(Game::HitEntity* initiator, const std::vector<Engine::SceneObject*>& ignoreObjects) {
    // MaxDamage and ExplosionRange are overwritten by the longer overloads, so a reused component
    // repeats the last values given unless they are set again.
    Init(initiator, MaxDamage, ExplosionRange, ignoreObjects);
}

void Explosion::Init(Game::HitEntity* initiator, float maxDamage, float explosionRange, float explosionForce,
                     const std::vector<Engine::SceneObject*>& ignoreObjects) {
    // Must come before the call below, which carries out the entire explosion before it returns.
    MaxForce = explosionForce;
    Init(initiator, maxDamage, explosionRange, ignoreObjects);
}

void Explosion::Init(Game::HitEntity* initiator, float maxDamage, float explosionRange,
                     const std::vector<Engine::SceneObject*>& ignoreObjects) {
    explosionInitiator = initiator;
    Initiator = initiator;
    IgnoreObjects.assign(ignoreObjects.begin(), ignoreObjects.end());
    currentMaxDamage = maxDamage;
    MaxDamage = maxDamage;
    ExplosionRange = explosionRange;
    Explode(ignoreObjects);
}

void Explosion::Explode(const std::vector<Engine::SceneObject*>& ignoreObjects) {
    const Engine::Vector3 position = transform().position();
    if (IVisualEffects* effects = IVisualEffects::Instance())
        effects->EmitExplosionEffect(ExlosionVisualType, position, transform().up());
    if (PointSoundManager* sounds = PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(position, SoundEffectType);
    ProcessTargets(ignoreObjects);
    // An explosion that did not come from the pool is left where it is. This step stays last,
    // since the work above still needs the object's position.
    if (PoolManager::InstanceExists() && PoolManager::Instance().IsInUse(gameObject()))
        PoolManager::Instance().ReturnToPool(&gameObject());
}

void Explosion::ProcessTargets(const std::vector<Engine::SceneObject*>& ignoreObjects) {
    explodedEntities.clear();
    explodedEntities.reserve(kExplodedCapacity);
    const Engine::Vector3 centre = transform().position();
    Engine::Physics::OverlapSphere(centre, ExplosionRange, overlaps, AffectedLayerMask);
    // A copy of the list: a vehicle this one destroys sets off its own explosion in the middle of it.
    const std::vector<Engine::Collider*> targets = overlaps;
    // Handles rather than raw pointers, so a collider destroyed by an earlier target's hit reads
    // as null when its turn comes.
    std::vector<Engine::Ref<Engine::Collider>> alive(targets.begin(), targets.end());
    for (const Engine::Ref<Engine::Collider>& ref : alive) {
        Engine::Collider* collider = ref.get();
        // Given back to a pool by an explosion it set off: no longer in the world.
        if (!collider || !collider->gameObject().activeInHierarchy()) continue;
        if (!ignoreObjects.empty() && OneOfThem(ignoreObjects, collider->gameObject())) continue;
        const Engine::Bounds b = collider->bounds();
        // Clamping the centre to the box gives its nearest point: with the centre at x = 0 and a
        // box from 2 to 4, x becomes 2. A centre inside the box is its own nearest point, so the
        // distance is 0 and the strength is full.
        currentTargetPos = Engine::Vector3(std::clamp(centre.x, b.min().x, b.max().x),
                                           std::clamp(centre.y, b.min().y, b.max().y),
                                           std::clamp(centre.z, b.min().z, b.max().z));
        currentDistance = Math::Distance(centre, currentTargetPos);
        currentDirection = Math::Normalized(currentTargetPos - centre);
        // Linear falloff: at 2.5 of a range of 10, f is 0.75, so 100 damage becomes 75 and a force
        // of 1000 becomes 750. The floor of 0 keeps a box point beyond the range from giving
        // negative values, and a range of 0 gives no damage or force.
        const float f = ExplosionRange > 0.f ? std::max(0.f, 1.f - currentDistance / ExplosionRange) : 0.f;
        currentForce = MaxForce * f;
        currentDamage = currentMaxDamage * f;
        Engine::Component* found = nullptr;
        switch (GetExplodableType(*collider, found)) {
        case ExplodableTypes::HitEntity:
            ExplodeHitEntity(*static_cast<Game::HitEntity*>(found));
            break;
        case ExplodableTypes::BodyPartDMGReceiver:
            ExplodeBodyPart(*found);
            break;
        case ExplodableTypes::PDO:
            ExplodePDO(*found);
            break;
        case ExplodableTypes::Ragdoll:
            ExplodeRagdoll(*collider);
            break;
        default:
            break;
        }
    }
    explodedEntities.clear();
}

ExplodableTypes Explosion::GetExplodableType(Engine::Collider& collider, Engine::Component*& found) const {
    Engine::SceneObject& o = collider.gameObject();
    found = nullptr;
    // The order decides for objects that carry several of these components: a prop wins over a
    // body part, which wins over an entity. The casts in the handlers rely on found matching the
    // returned kind.
    if ((found = o.GetComponent<GlobalComponent::PseudoDynamicObject>())) return ExplodableTypes::PDO;
    if ((found = o.GetComponent<BodyPartDamageReciever>())) return ExplodableTypes::BodyPartDMGReceiver;
    if ((found = o.GetComponent<Game::HitEntity>())) return ExplodableTypes::HitEntity;
    if ((found = o.GetComponent<Game::RagdollMark>())) return ExplodableTypes::Ragdoll;
    return ExplodableTypes::None;
}

bool Explosion::OneOfThem(const std::vector<Engine::SceneObject*>& ignored,
                          const Engine::SceneObject& object) {
    for (const Engine::SceneObject* o : ignored)
        if (o && object.transform().IsChildOf(o->transform())) return true;
    return false;
}

bool Explosion::TargetIsBlocked(const Engine::Vector3& targetPos) const {
    // With no blocker layers set, which is the default, nothing shields a target.
    if (ExplosionBlockerLayerMask == 0u) return false;
    Engine::RaycastHit hit;
    return Engine::Physics::Linecast(transform().position(), targetPos, hit, ExplosionBlockerLayerMask,
                                     Engine::QueryTriggerInteraction::Ignore);
}

void Explosion::ExplodeHitEntity(Game::HitEntity& entity) {
    if (!entity.isActiveAndEnabled()) return;
    // One entity may be reached through many colliders or body parts, and the first unblocked one
    // fixes its damage.
    if (std::find(explodedEntities.begin(), explodedEntities.end(), &entity) != explodedEntities.end())
        return;
    // A blocked entity is not put on the list, so another of its colliders with a clear line can
    // still take the hit.
    if (TargetIsBlocked(currentTargetPos)) return;
    // Held by handle: the hit may kill a vehicle whose own explosion gives it back to its pool.
    Engine::Ref<Game::HitEntity> target(&entity);
    entity.OnHit(DamageType, explosionInitiator.get(), currentDamage, currentTargetPos, currentDirection, 0.f,
                 false);
    explodedEntities.push_back(&entity);
    // The flag gates all the pushes below, vehicles included; without it an entity only takes
    // damage. The other two checks stop when the hit destroyed the entity or switched it off.
    if (!ChangeHumanOnRagdoll || !target || !entity.gameObject().activeInHierarchy()) return;
    // At a force of 750 and a human multiplier of 5, the knock is 3750 along the direction plus 1
    // upwards.
    const Engine::Vector3 knock = currentDirection * currentForce * ForceMultipliers.human + Math::Up;
    if (auto* human = dynamic_cast<Game::Human*>(&entity)) {
        if (!human->Dead && !human->RDExpInvul()) human->ReplaceOnRagdoll(true, knock, false);
        return;
    }
    if (auto* npc = dynamic_cast<HumanoidStatusNPC*>(&entity)) {
        if (!npc->Dead && npc->Ragdollable) npc->ReplaceOnRagdoll(true, knock, false);
        return;
    }
    if (dynamic_cast<Game::RagdollStatus*>(&entity)) {
        PushRigidbody(entity.GetComponent<Engine::Rigidbody>(), ForceMultipliers.ragdoll);
        return;
    }
    if (auto* vehicle = dynamic_cast<IExplodableVehicle*>(&entity)) {
        Engine::Rigidbody* body = vehicle->ThrownBody();
        if (!body) return;
        const float m = vehicle->IsHeavyVehicle() ? ForceMultipliers.hevyVehicle : ForceMultipliers.car;
        const Engine::Vector3 lift = Math::Up * RandomLift();
        // The axis lies level and across the blast direction, and its sign flips when the blast
        // pushes downwards. A blast straight up or down gives a zero axis, so the vehicle is
        // pushed without spin.
        const Engine::Vector3 spin =
            Math::Cross(currentDirection, Math::Up) * (currentDirection.y < 0.f ? 1.f : -1.f);
        // With direction (1, 0, 0), a lift of 0.5, a force of 750 and the car multiplier of 2,
        // this is (1500, 750, 0). Only the torque is scaled by mass, so a heavier vehicle gains
        // less speed from the same push.
        const Engine::Vector3 force = (currentDirection + lift) * currentForce * m;
        const Engine::Vector3 torque = spin * currentForce * m * body->mass;
        PushRigidbody(body, force, torque);
    }
}

void Explosion::ExplodeBodyPart(Engine::Component& receiver) {
    auto& part = static_cast<BodyPartDamageReciever&>(receiver);
    // Limbs pass the hit on to their entity, whose once-only check then covers all of them
    // together.
    if (Game::HitEntity* entity = part.RerouteEntity.get()) ExplodeHitEntity(*entity);
}

void Explosion::ExplodePDO(Engine::Component& prop) {
    if (TargetIsBlocked(currentTargetPos)) return;
    static_cast<GlobalComponent::PseudoDynamicObject&>(prop).ReplaceOnDynamic(
        currentDirection * currentForce * ForceMultipliers.PDO, Engine::Vector3(0.f));
}

void Explosion::ExplodeRagdoll(Engine::Collider& part) {
    // The once-only list is not used here, so each ragdoll collider in range pushes the body it is
    // attached to.
    PushRigidbody(part.attachedRigidbody(), ForceMultipliers.ragdoll);
}

void Explosion::PushRigidbody(Engine::Rigidbody* body, float multiplier) {
    PushRigidbody(body, currentDirection * currentForce * multiplier, Engine::Vector3(0.f));
}

void Explosion::PushRigidbody(Engine::Rigidbody* body, const Engine::Vector3& force,
                              const Engine::Vector3& torque) {
    // Bodies under 4.5 mass are left alone, while one of exactly 4.5 is pushed.
    if (TargetIsBlocked(currentTargetPos) || !body || body->mass < MinMassToBeExploded) return;
    body->AddForce(force, Engine::ForceMode::Impulse);
    if (torque != Engine::Vector3(0.f)) {
        body->AddTorque(torque, Engine::ForceMode::Impulse);
        // The spin is capped only when a torque was given; a plain push leaves it as it is.
        body->SetAngularVelocity(Math::ClampMagnitude(body->angularVelocity(), kMaxThrownSpin));
    }
}

} // namespace Game::Weapons
