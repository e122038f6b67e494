/*
 * Turns hard contacts and sudden movement into knocks and damage, and takes an NPC through its
 * death. A contact is valued, compared with the threshold and sent through OnHit, then reported to
 * OnCollisionSpecific. The slow update watches displacement instead and calls the same hook with a
 * null collision, so an override must accept null. Both ways of dying share DeathSteps and differ
 * only in when the object returns to the pool.
 */
#include "npc/BaseStatusNPC.h"

#include <cmath>

#include "character/player/PlayerManager.h"
#include "core/pool/PoolManager.h"
#include "core/utils/GameManager.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "npc/BaseNPC.h"
#include "npc/EntityManager.h"
#include "progression/PickupDropper.h"
#include "vehicles/VehicleDriverSource.h"

namespace Game {

void BaseStatusNPC::OnCreate() {
    HitEntity::OnCreate();
    // The number is shared by all NPCs, so the lookup runs only while it is still negative.
    if (bigDynamicLayerNumber < 0) bigDynamicLayerNumber = Engine::Layers::NameToLayer("BigDynamic");
    if (!BaseNPC) BaseNPC = GetComponent<Game::BaseNPC>();
    slowUpdateProc.emplace([this] { SlowUpdate(); }, 1.f);
}

// Measuring restarts from the present position, so the jump from where a pooled NPC was last
// active does not read as speed.
void BaseStatusNPC::OnEnable() {
    lastPosition = transform().position();
    checkSpeedTimer = CheckSpeedTime;
}

void BaseStatusNPC::OnPhysicsStep() {
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

void BaseStatusNPC::SlowUpdate() {
    VelocityCheck();
}

void BaseStatusNPC::VelocityCheck() {
    Engine::Vector3 now = transform().position();
    Engine::Vector3 moved = now - lastPosition;
    moved.y = 0.f;
    // Stored during the grace period too; otherwise the first real check would divide the path of
    // several passes by the time of one.
    lastPosition = now;
    const float dt = slowUpdateProc->DeltaTime();
    if (checkSpeedTimer > 0.f) {
        checkSpeedTimer -= dt;
        return;
    }
    // Height is already left out, so a plain fall does not count. A move of 9 m in 1 s gives 9,
    // above 8, and calls the hook.
    if (dt > 0.f && Engine::Math::Magnitude(moved) / dt > MinVelocityToFall) OnCollisionSpecific(nullptr);
}

// The factors multiply: a v · n of 4 becomes 12 against a big body and 24 if it also strikes from
// behind, which passes the threshold of 10. Without a contact the normal is zero and so is the
// result.
float BaseStatusNPC::CollisionValue(const Engine::Collision& col) const {
    const Engine::Vector3 v = col.relativeVelocity;
    const Engine::Vector3 n = col.contactCount() > 0 ? col.GetContact(0).normal : Engine::Vector3(0.f);
    float d = Engine::Math::Dot(v, n);
    if (col.gameObject && bigDynamicLayerNumber >= 0 && col.gameObject->layer() == bigDynamicLayerNumber)
        d *= OnBigDynamicCollisionForceCounter;
    if (Engine::Math::Dot(transform().forward(), Engine::Math::Normalized(v)) > FromBehindDot)
        d *= OnBackCollisionRelativeForceCouter;
    return d;
}

HitEntity* BaseStatusNPC::FindCollisionDriver(const Engine::Collision& col) {
    if (!col.gameObject) return nullptr;
    auto* vehicle = Engine::FirstComponentOf<Vehicle::IVehicleDriverSource>(col.gameObject);
    return vehicle ? vehicle->GetVehicleDriver() : nullptr;
}

void BaseStatusNPC::OnContactEnter(const Engine::Collision& col) {
    if (col.contactCount() == 0) return;
    // The sign of v · n is the physics' convention; only the size hurts, and a contact never heals.
    const float d = std::fabs(CollisionValue(col));
    if (d < OnCollisionKnockingTreshold) return;
    const Engine::ContactPoint& contact = col.GetContact(0);
    OnHit(DamageType::Collision, FindCollisionDriver(col), d * OnCollisionDamageCounter, contact.point,
          Engine::Math::Normalized(contact.normal), 0.f, false);
    OnCollisionSpecific(&col);
}

void BaseStatusNPC::OnStatusAlarm(HitEntity* disturber) {
    if (Game::BaseNPC* npc = BaseNPC.get()) npc->OnAlarm(disturber);
}

void BaseStatusNPC::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                          const Engine::Vector3& hitVector, float defenceReduction, bool isCritical) {
    // The alarm goes out before the damage is taken, so a fatal hit raises it too. A hit without
    // an owner raises none.
    if (owner)
        EntityManager::Instance().OverallAlarm(owner, this, transform().position(), AlarmShoutRange);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, isCritical);
}

void BaseStatusNPC::DropPickup() {
    IPickupDropper* pickups = IPickupDropper::Instance();
    if (!pickups) return;
    const Engine::Vector3 at = transform().position() + transform().right();
    PlayerManager* players = PlayerManager::Instance();
    const HitEntity* hero = players ? players->Player.get() : nullptr;
    const GameManager* game = GameManager::Instance();
    const bool transformersGame = game && game->IsTransformersGame;
    // The limit itself counts: with a maximum of 100, a hero at 25 gets a health pack and one at
    // 26 does not. Otherwise, in a transformers game, an NPC without a robot drops nothing.
    if (hero && hero->Health.Current <= MinPlayerHealthProcentForHealthPack * hero->Health.Max)
        pickups->GenerateHealthPackOnPoint(at, HealthPackType::Random);
    else if (isTransformer && transformersGame)
        pickups->GenerateEnergyOnPoint(at);
    else if (!transformersGame)
        pickups->GenerateMoneyOnPoint(at);
}

void BaseStatusNPC::DeathSteps() {
    HitEntity::OnDie();
    DropPickup();
    if (Game::BaseNPC* npc = BaseNPC.get()) npc->DeInit();
}

void BaseStatusNPC::OnDie() {
    if (Dead) return;
    DeathSteps();
    if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&gameObject());
}

void BaseStatusNPC::DieWithDelay(float delay) {
    if (Dead) return;
    DeathSteps();
    if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPoolWithDelay(&gameObject(), delay);
}

} // namespace Game
