/*
 * Turns damage into smoke, fire and finally the replacement of the vehicle by a wreck. A hit goes
 * to the base class, then the rounded health picks a damage grade; the critical grade starts a
 * routine that feeds further hits back through the same path. Death kills the driver, takes a
 * wreck and an explosion from the pool and then gives the model and body back. Because bodies are
 * pooled, a hook on the body's return restores health and flags for the next use. The collider
 * code works from the scale and position recorded at creation.
 */
#include "vehicles/VehicleStatus.h"

#include <random>

#include "character/factions/FactionReports.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "combat/Explosion.h"
#include "combat/VisualEffectsService.h"
#include "core/pool/PoolManager.h"
#include "engine/math/Math.h"
#include "engine/scene/Scene.h"
#include "npc/EntityRegistry.h"
#include "vehicles/CarSpecific.h"
#include "vehicles/DestroyedCar.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleController.h"

namespace Game::Vehicle {

namespace {

// The generator is seeded once, on the first call, and shared by later calls; lo is included in
// the range, hi is not.
float RandomRange(float lo, float hi) {
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_real_distribution<float>(lo, hi)(random);
}

PlayerInteractionsManager* Interactions() {
    return PlayerInteractionsManager::Instance();
}

Player* Hero() {
    PlayerInteractionsManager* m = Interactions();
    return m ? m->Player() : nullptr;
}

} // namespace

float VehicleStatus::HealthProcent() const {
    if (Health.Max <= 0.f) return 0.f;
    return Engine::Math::Round(Health.Current / Health.Max * 10.f) / 10.f;
}

DrivableVehicle* VehicleStatus::RootVehicle() {
    // The search starts at the parent, so this object itself is skipped. A failed search is not
    // remembered and runs again on the next call.
    if (!rootDrivableVehicle)
        if (Engine::Transform* parent = transform().parent())
            rootDrivableVehicle = parent->gameObject().GetComponentInParent<DrivableVehicle>();
    return rootDrivableVehicle.get();
}

HitEntity* VehicleStatus::GetVehicleDriver() const {
    // Being const, this reads only the cached body and cannot look it up: the answer is null until
    // RootVehicle has found one, which OnEnable normally sees to.
    DrivableVehicle* body = rootDrivableVehicle.get();
    return body ? body->CurrentDriver.get() : nullptr;
}

Engine::Rigidbody* VehicleStatus::ThrownBody() {
    DrivableVehicle* body = RootVehicle();
    return body ? body->MainRigidbody() : nullptr;
}

bool VehicleStatus::IsHeavyVehicle() const {
    // Reads the cached body too, so an unresolved body counts as not heavy.
    DrivableVehicle* body = rootDrivableVehicle.get();
    return body && body->GetVehicleType() == VehicleType::Tank;
}

// --- lifecycle ---------------------------------------------------------------------------------------------

void VehicleStatus::OnCreate() {
    HitEntity::OnCreate();
    if (!MainCollider) MainCollider = GetComponent<Engine::Collider>();
    const Engine::Transform& t = transform();
    // Baseline for ChangeColliderSize, taken before anything here resizes the node.
    originalLocalScale = t.localScale();
    originalCenter = t.localPosition();
    // The node's own up axis as its parent sees it: the car grows its collider along it.
    yLocalScaleAxis = t.localRotation() * Engine::Math::Up;
}

void VehicleStatus::OnEnable() {
    DrivableVehicle* body = RootVehicle();
    if (!body || !PoolManager::InstanceExists()) return;
    rootObject = &body->gameObject();
    // The reset hangs on the body, not on this child, because the body is what goes back to the
    // pool.
    PoolManager::Instance().AddBeforeReturnEvent(rootObject.get(),
                                                 PoolEvent(this, &VehicleStatus::ResetOnReturn));
}

void VehicleStatus::ResetOnReturn(Engine::SceneObject& /*body*/) {
    Dead = false;
    // Clearing the flag also ends the loop in Burning at its next check.
    burned = false;
    // Health is refilled before the smoke update below, so that the grade is worked out from the
    // restored value.
    Health.Setup();
    if (IEntityRegistry* registry = IEntityRegistry::Instance()) registry->Register(*this);
    UpdateSmokeState();
}

void VehicleStatus::OnStart() {
    // With false, the health set-up and smoke update below are skipped.
    Initialization(false);
}

void VehicleStatus::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (setUpHealth) {
        Health.Setup();
        UpdateSmokeState();
    }
    // Set after the smoke update above, which is why UpdateSmokeState has a fallback of its own to
    // this object.
    if (!EngineFirePoint) EngineFirePoint = &gameObject();
    Dead = false;
}

// --- damage ------------------------------------------------------------------------------------------------

bool VehicleStatus::IsPlayersCurrentVehicle() {
    PlayerInteractionsManager* m = Interactions();
    DrivableVehicle* body = RootVehicle();
    // Both conditions are needed: the hero must be in a vehicle now, and the last one driven must
    // be this body.
    return m && body && m->inVehicle && m->LastDrivableVehicle.get() == &body->gameObject();
}

void VehicleStatus::OnHit(DamageType damageType, HitEntity* owner, float damage,
                          const Engine::Vector3& hitPos, const Engine::Vector3& hitVector,
                          float defenceReduction, bool isCritical) {
    // Only the vehicle the hero sits in passes the critical flag on; hits on others are always
    // sent as non-critical. This branch also returns before the relations check, so damage to the
    // hero's own ride never counts as an attack on its driver.
    if (IsPlayersCurrentVehicle()) {
        HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, isCritical);
        Player* hero = Hero();
        // For a transformer hero the hit is still applied, but smoke and fire are left out.
        if (hero && hero->IsTransformer) return;
        UpdateSmokeState();
        if (currentDamageGrade == kCriticalGrade) IgniteCar();
        return;
    }
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, false);
    UpdateSmokeState();
    if (currentDamageGrade == kCriticalGrade) IgniteCar();
    // The null test keeps an ownerless hit, such as a burn tick, from matching a missing hero.
    if (owner && owner == Hero()) WorsenRelations();
}

std::string VehicleStatus::CalculateSmokeState(float currentHpProcent) const {
    // Thresholds run from high to low and the first one exceeded wins: 0.6 fails 0.7 but passes
    // 0.5, giving "Damage/Low". At 0 none is exceeded and the current grade stays.
    for (const auto& [threshold, grade] : DamageGradeThresholds)
        if (currentHpProcent > threshold) return grade;
    return currentDamageGrade;
}

void VehicleStatus::UpdateSmokeState() {
    currentDamageGrade = CalculateSmokeState(HealthProcent());
    Weapons::IVisualEffects* effects = Weapons::IVisualEffects::Instance();
    Engine::SceneObject* point = EngineFirePoint ? EngineFirePoint.get() : &gameObject();
    if (effects) effects->PlayPhasedEffect(EngineFireVisualEffect, currentDamageGrade, point->transform());
}

void VehicleStatus::IgniteCar() {
    // Each burn tick goes through OnHit and may call this again; the flag stops a second routine
    // from starting.
    if (!gameObject().activeInHierarchy() || burned) return;
    // Set before the routine starts, since its loop runs only while the flag is true.
    burned = true;
    if (DrivableVehicle* body = RootVehicle())
        if (VehicleController* c = body->Controller()) c->DisableEngine();
    burning = StartRoutine(Burning());
}

Engine::Routine VehicleStatus::Burning() {
    while (burned) {
        // Asks for 10 damage at once and then every second, with no owner, so nobody is blamed for
        // the burning itself.
        OnHit(DamageType::Instant, nullptr, BurnDamage, transform().position(), transform().up(), 0.f, false);
        co_await Engine::WaitSeconds{BurnPeriod};
    }
}

void VehicleStatus::WorsenRelations() {
    DrivableVehicle* body = RootVehicle();
    HitEntity* driver = body ? body->CurrentDriver.get() : nullptr;
    // An empty vehicle has nobody to report as attacked.
    if (!driver) return;
    if (IFactionReports* factions = IFactionReports::Instance()) factions->PlayerAttackHuman(driver);
}

void VehicleStatus::Repair(float amount) {
    Health.Change(amount);
    UpdateSmokeState();
    // Whatever the amount, a repair puts out a burning vehicle: the engine is enabled again, the
    // routine stopped and the flag cleared so that a later critical hit can ignite it anew.
    if (!burned) return;
    if (DrivableVehicle* body = RootVehicle())
        if (VehicleController* c = body->Controller()) c->EnableEngine();
    if (burning) StopRoutine(burning);
    burning = {};
    burned = false;
}

// --- death -------------------------------------------------------------------------------------------------

void VehicleStatus::OnDie() {
    if (Dead) return;
    DrivableVehicle* body = RootVehicle();
    if (body)
        if (HitEntity* driver = body->CurrentDriver.get()) {
            // The driver takes over the vehicle's last attacker before dying, so the death is
            // credited to whoever destroyed the vehicle.
            driver->LastHitOwner = LastHitOwner;
            if (LastHitOwner.get() && LastHitOwner.get() == Hero())
                if (IFactionReports* factions = IFactionReports::Instance()) factions->CommitedACrime();
            driver->Die(LastHitOwner.get());
        }
    HitEntity::OnDie();
    // Without a replacement, an explosion, a body or a pool, the death ends here and the vehicle
    // is left in place.
    if (!DestroyReplace || !Explosion || !body || !PoolManager::InstanceExists()) return;

    PoolManager& pool = PoolManager::Instance();
    const Engine::Transform& bodyNode = body->transform();
    // The wreck is placed from the body's transform, so this must come before DeInitOnExplosion
    // returns the body to the pool.
    Engine::SceneObject* wreck =
        pool.GetFromPool(*DestroyReplace, bodyNode.position() + DestroyOffset, bodyNode.rotation());
    if (auto* wreckBody = wreck->GetComponent<Engine::Rigidbody>()) {
        wreckBody->AddForce(Engine::Math::Up * DeadVelocity);
        // Thrown along the last hit in proportion to its damage, on top of the fixed upward push;
        // the torque adds a random spin on each axis.
        wreckBody->AddForce(LastHitVector * LastDamage);
        wreckBody->AddTorque(Engine::Vector3(RandomRange(-DeadVelocity, DeadVelocity),
                                             RandomRange(-DeadVelocity, DeadVelocity),
                                             RandomRange(-DeadVelocity, DeadVelocity)));
    }
    destroyedObject = wreck;
    // A wreck with DestroyedCar runs its own delayed clean-up; any other goes back through the
    // pool after the same time.
    if (auto* destroyed = wreck->GetComponent<DestroyedCar>()) {
        destroyed->Init();
        destroyed->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        pool.ReturnToPoolWithDelay(wreck, ReplacementDestroyTime);
    }

    Engine::SceneObject* blast = pool.GetFromPool(*Explosion, bodyNode.position(), Engine::Math::Identity());
    if (auto* explosion = blast->GetComponent<Weapons::Explosion>())
        explosion->Init(LastHitOwner.get(), {wreck, &gameObject()});
    DeInitOnExplosion();
}

void VehicleStatus::DeInitOnExplosion() {
    DrivableVehicle* body = RootVehicle();
    if (!body) return;
    // Held through the rest: the body's own return may run hooks that touch it.
    Engine::Ref<DrivableVehicle> keep(body);
    // The driver leaves first, while the body is still set up.
    body->GetOut();
    body->DeInit();
    if (PoolManager::InstanceExists())
        if (auto* model = body->GetComponentInChildren<CarSpecific>(true))
            if (model->transform().parent()) PoolManager::Instance().ReturnToPool(&model->gameObject());

    Player* hero = Hero();
    if (hero && hero->transform().IsChildOf(body->transform())) {
        const Engine::Vector3 left = -body->transform().right();
        // The hero is detached while keeping the world position; still a child, he would go to the
        // pool with the body.
        hero->transform().SetParent(nullptr, true);
        hero->transform().SetPosition(hero->transform().position() + left);
        hero->Die();
        if (!hero->IsTransformer)
            if (Engine::SceneObject* ragdoll = hero->GetCurrentRagdoll())
                for (Engine::Rigidbody* part : ragdoll->GetComponentsInChildren<Engine::Rigidbody>())
                    part->AddForce(left * CorpseVelocityPower);
        if (PlayerInteractionsManager* m = Interactions()) m->ResetGetInOutButtons();
    }
    // Last step, as the code above still reads the body's transform; the return also runs the
    // hooks added in OnEnable and SetCameraIgnoreCollision.
    if (keep && PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&keep->gameObject());
}

// --- camera and collider -----------------------------------------------------------------------------------

void VehicleStatus::SetCameraIgnoreCollision() {
    ignoreCollisionsInstance.emplace_back(gameObject().AddComponent<IgnoreCollision>());
    for (const auto& c : AdditionalColliders)
        if (Engine::Collider* collider = c.get())
            ignoreCollisionsInstance.emplace_back(collider->gameObject().AddComponent<IgnoreCollision>());
    // Markers are added components, so they come off when the body returns to the pool and do not
    // carry over to its next use.
    if (DrivableVehicle* body = RootVehicle(); body && PoolManager::InstanceExists())
        PoolManager::Instance().AddBeforeReturnEvent(
            &body->gameObject(), PoolEvent(&ignoreCollisionsInstance,
                                           [this](Engine::SceneObject&) { RemoveCameraIgnoreCollision(); }));
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    for (const auto& marker : ignoreCollisionsInstance)
        if (IgnoreCollision* m = marker.get()) m->scene().Destroy(m);
    ignoreCollisionsInstance.clear();
}

void VehicleStatus::ChangeColliderSize(bool coverWheels) {
    // A factor of exactly 1 means the feature is off, although the factor is added to the scale
    // and not multiplied.
    if (CoverWheelsHeightFactor == 1.f) return;
    Engine::Transform& t = transform();
    if (coverWheels) {
        // With scale (1, 1, 1), an upright node and factor 0.5, the scale becomes (1, 1.5, 1) and
        // the centre drops by 0.5. Both start from the recorded originals, so repeated calls do
        // not add up.
        t.SetLocalScale(originalLocalScale + yLocalScaleAxis * CoverWheelsHeightFactor);
        t.SetLocalPosition(originalCenter - Engine::Math::Up * std::fabs(CoverWheelsHeightFactor));
    } else {
        t.SetLocalScale(originalLocalScale);
        t.SetLocalPosition(originalCenter);
    }
}

void VehicleStatus::TestCoverWheels() {
    Engine::Transform& t = transform();
    if (originalLocalScale == Engine::Vector3(0.f) || originalCenter == Engine::Vector3(0.f)) {
        originalLocalScale = t.localScale();
        originalCenter = t.localPosition();
        yLocalScaleAxis = t.localRotation() * Engine::Math::Up;
    }
    // Works as a toggle: at the original position the collider grows, anywhere else it is
    // restored.
    ChangeColliderSize(t.localPosition() == originalCenter);
}

} // namespace Game::Vehicle
