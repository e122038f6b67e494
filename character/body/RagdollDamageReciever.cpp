/*
 * Turns hits and collisions on one ragdoll bone into damage to the whole lying body. Hits come in
 * through OnHit and collisions through OnContactEnter; both hand their damage to the status in
 * RdStatus and do nothing without it. OnCreate resolves the layer numbers that the contact test
 * compares, and OnStart fetches the rigidbody used for the push and the mass. DeInit drops the
 * status, after which the bone passes on no more damage.
 */
#include "character/body/RagdollDamageReciever.h"

#include <algorithm>
#include <cmath>

#include "character/body/RagdollStatus.h"
#include "character/body/RagdollWakeUper.h"
#include "combat/HitEffectEmitter.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

// Only -1 means not looked up yet; a number already found is kept.
void Resolve(int& layer, const char* name) {
    if (layer == -1) layer = Engine::Layers::NameToLayer(name);
}

} // namespace

void RagdollDamageReciever::OnCreate() {
    HitEntity::OnCreate();
    Resolve(terrainLayerNumber, "Terrain");
    Resolve(staticObjectLayerNumber, "SimpleStaticObject");
    Resolve(complexStaticObjectLayerNumber, "ComplexStaticObject");
    Resolve(WaterLayerNumber, "Water");
}

void RagdollDamageReciever::OnStart() {
    rigidBody = GetComponent<Engine::Rigidbody>();
    Health.Setup();
    Dead = false;
}

// The rigidbody is fetched here if it isn't held yet, so the call also works before OnStart. A
// bone without one has speed 0.
float RagdollDamageReciever::Magnitude() {
    if (!rigidBody) rigidBody = GetComponent<Engine::Rigidbody>();
    return rigidBody ? Engine::Math::Magnitude(rigidBody->velocity()) : 0.f;
}

void RagdollDamageReciever::OnHit(DamageType damageType, HitEntity* owner, float damage,
                                  const Engine::Vector3& hitPos, const Engine::Vector3& hitVector,
                                  float defenceReduction, bool isCritical) {
    RagdollStatus* status = RdStatus.get();
    if (!status) return;
    // The bone's own health never changes: the whole body takes the hit, shared over its bones.
    const int bones = std::max(status->RecieversCount(), 1);
    // With 4 bones, a multiplier of 1.5 and damage 40, the status receives 15. The minimum of 1
    // above keeps a count of zero from dividing.
    status->OnHit(damageType, owner, DamageMultiplier * damage / static_cast<float>(bones), hitPos, hitVector,
                  defenceReduction, isCritical);
    if (Engine::Rigidbody* body = rigidBody.get()) {
        // The hit vector gives only the direction. The strength comes from the full damage, not
        // the bone's share, and is capped by MaxVelocityCounter.
        const Engine::Vector3 force =
            Engine::Math::Normalized(hitVector) * std::min(damage, MaxVelocityCounter) / AppliedForceReducer;
        status->ApplyForce(body, force);
    }
    if (Weapons::IHitEffectEmitter* effects = Weapons::IHitEffectEmitter::Instance())
        effects->EmitHitEffect(HitVisualEffect, hitPos, hitVector, isCritical);
}

// A contact without a collider has layer -1, which would match a layer number still at -1; the
// test for 0 or more rules that out.
bool RagdollDamageReciever::IsStaticLayer(int layer) const {
    return layer >= 0 && (layer == terrainLayerNumber || layer == staticObjectLayerNumber ||
                          layer == complexStaticObjectLayerNumber);
}

void RagdollDamageReciever::OnContactEnter(const Engine::Collision& collision) {
    RagdollStatus* status = RdStatus.get();
    if (!status || collision.contacts.empty()) return;
    const Engine::Collider* other = collision.collider;
    // Bones of the same ragdoll knocking against each other do no damage.
    if (const Engine::SceneObject* root = rootParent.get())
        if (other && other->transform().IsChildOf(root->transform())) return;
    // The ground and buildings hurt only a body lying loose, not one getting up.
    const int layer = other ? other->gameObject().layer() : -1;
    if (IsStaticLayer(layer)) {
        const RagdollWakeUper* wakeUper = status->wakeUper.get();
        if (!wakeUper || wakeUper->CurrentState != RagdollState::Ragdolled) return;
    }
    const Engine::ContactPoint& contact = collision.contacts.front();
    // Only the speed along the contact normal counts, so sliding along a surface hardly hurts,
    // however fast.
    const float s = Engine::Math::Dot(collision.relativeVelocity, contact.normal);
    if (std::fabs(s) < OnCollisionKnockingTreshold) return;
    const Engine::Rigidbody* body = rigidBody.get();
    const float massFactor = body ? body->mass / kFullDamageMass : 1.f;
    // Measured from the threshold on either side: a strength of -10 hurts like one of 10.
    const float over = std::fabs(s) - OnCollisionKnockingTreshold;
    // Damage grows with the square of the excess: with a threshold of 10, a strength of 14 gives
    // 16 at full mass and 8 at half. It goes straight to the status, so it isn't shared over the
    // bones and brings no push or hit effect.
    status->OnHit(DamageType::Collision, nullptr, over * over * massFactor, contact.point,
                  Engine::Math::Normalized(contact.normal), 0.f, false);
}

void RagdollDamageReciever::DeInit() {
    // The pool is asked for only if it still exists, so clearing up doesn't call on one that is
    // already gone.
    if (Engine::SceneObject* sensor = RecieverSensor.get())
        if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(sensor);
    RecieverSensor = nullptr;
    // Destroyed at the end of the frame: a hit until then must not divide by a status with no bones.
    RdStatus = nullptr;
}

} // namespace Game
