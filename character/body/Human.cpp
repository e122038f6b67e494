/*
 * Adds upkeep, falls, drops and the end of a body to the damage model. The physics step drives the
 * slow update, follows the water state and clears a ragdoll when its time has come. A hard contact
 * first does damage and then knocks the body down, and VelocityCheck can knock it down for speed
 * alone. Death goes through HitEntity, then drops pickups, puts out a ragdoll if there is none and
 * returns the object to the pool, so the setup methods must reset what an earlier life left.
 */
#include "character/body/Human.h"

#include <cmath>

#include "character/animation/AnimationController.h"
#include "character/player/PlayerManager.h"
#include "core/pool/PoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/time/Clock.h"
#include "npc/EntityRegistry.h"
#include "npc/OverallAlarm.h"
#include "progression/PickupDropper.h"
#include "vehicles/VehicleDriverSource.h"

namespace Game {

Human::Human() : slowUpdateProc([this] { SlowUpdate(); }, kSlowUpdatePeriod) {}

void Human::OnCreate() {
    HitEntity::OnCreate();
    lastPosition = transform().position();
    // Minus one marks a layer number not looked up yet; one that is already set is kept.
    if (chatacterLayerNumber == -1) chatacterLayerNumber = Engine::Layers::NameToLayer("Character");
    if (bigDynamicLayerNumber == -1) bigDynamicLayerNumber = Engine::Layers::NameToLayer("BigDynamic");
    // OnContactEnter ignores contacts without this prefab, so its pool is needed only when it is
    // set.
    if (RagdollWakeUper) PoolManager::Instance().InitPoolingPrefab(*RagdollWakeUper, kWakeUperPoolCount);
}

void Human::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (!rootModel) {
        // The last animator below the body's own wins, as the model sits deepest.
        Engine::Animator* own = GetComponent<Engine::Animator>();
        for (Engine::Animator* a : gameObject().GetComponentsInChildren<Engine::Animator>(true))
            if (a != own) rootModel = &a->gameObject();
    }
    ScriptsInitialization();
    AudioInitialize();
}

// Refreshes just the links to the animation controller and weapon holder; health, Dead, the model
// and audio stay as they are.
void Human::InitializationWithoutHPAndAnimator() {
    ScriptsInitialization();
}

void Human::ScriptsInitialization() {
    animController = GetComponent<AnimationController>();
    // Cleared first so that no old holder remains when the search finds none; the first match
    // wins.
    weaponController = nullptr;
    for (const auto& c : gameObject().components())
        if (dynamic_cast<Weapons::IWeaponHolder*>(c.get())) {
            weaponController = c.get();
            break;
        }
}

void Human::AudioInitialize() {
    Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
    AudioSource = source ? source : gameObject().AddComponent<Engine::AudioSource>();
}

Weapons::IWeaponHolder* Human::WeaponController() const {
    // The link is stored as a plain component, so the interface is recovered by a cast, which
    // gives null when there is no holder.
    return dynamic_cast<Weapons::IWeaponHolder*>(weaponController.get());
}

// Refills health and revives like Initialization, but leaves the component links and the last
// damage type untouched.
void Human::Init() {
    Health.Setup();
    Dead = false;
    DiedEvent.Clear();
    if (IEntityRegistry* registry = IEntityRegistry::Instance()) registry->Register(*this);
}

void Human::DeInit() {
    ClearCurrentRagdoll();
}

void Human::OnEnable() {
    checkSpeedTimer = CheckSpeedTime;
    // Without this, a body moved while disabled would show that whole distance as speed at its
    // next check.
    lastPosition = transform().position();
    if (!animController) animController = GetComponent<AnimationController>();
}

void Human::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    AnimationController* anim = animController.get();
    IsInWater = anim && anim->SurfaceSensor && anim->SurfaceSensor->InWater();
    // Zero means that no clearing is planned, and setting it back to zero makes each planned time
    // act once.
    if (DestroyRagdollTime != 0.f && Engine::Time::time() >= DestroyRagdollTime) {
        ClearCurrentRagdoll();
        DestroyRagdollTime = 0.f;
    }
}

void Human::Drowning(float /*waterHight*/, float drowningDamageMult) {
    // OnHit would still show a hit effect on a dead body, although ProceedHit ignores the damage,
    // so the way is barred here.
    if (Dead) return;
    OnHit(DamageType::Water, nullptr, DamagePerDrow * drowningDamageMult * Engine::Time::deltaTime(),
          Engine::Vector3(0.f), Engine::Vector3(0.f), 0.f, false);
}

void Human::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                  const Engine::Vector3& hitVector, float defenceReduction, bool /*isCritical*/) {
    // The body never shows a critical hit.
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, false);
    // Hits without an owner, such as drowning, raise no alarm.
    if (owner)
        if (IOverallAlarm* alarm = IOverallAlarm::Instance())
            alarm->OverallAlarm(owner, this, transform().position(), AlarmShoutRange);
}

void Human::OnDie() {
    // Read before the base call, which sets Dead; afterwards a first death would look like a
    // repeated one.
    const bool wasDead = Dead;
    HitEntity::OnDie();
    // A second death call must not drop a second pickup or give the object back twice.
    if (!wasDead) BodyDeathSteps();
}

void Human::BodyDeathSteps() {
    // Objects kept under the pool's own object are templates' copies waiting there, not bodies in play.
    if (GetComponentInParent<PoolManager>()) return;
    // The drop reads the body's position and weapon, so it comes before the object goes back to
    // the pool.
    DropPickup();
    OnDieSpecific();
}

void Human::OnDieSpecific() {
    // A body that was knocked down earlier may already have its ragdoll, and a second one is not
    // wanted.
    if (!currentRagdoll) ReplaceOnRagdoll(false, IsInWater);
    PoolManager::Instance().ReturnToPool(&gameObject());
}

void Human::DropPickup() {
    IPickupDropper* pickups = IPickupDropper::Instance();
    if (!pickups) return;
    const Engine::Vector3 position = transform().position();
    const Engine::Vector3 forward = transform().forward();
    // Money lands behind the body and the other drop in front, which keeps the two apart.
    pickups->GenerateMoneyOnPoint(position - forward);
    PlayerManager* players = PlayerManager::Instance();
    const Player* hero = players ? players->Player.get() : nullptr;
    // A hero low on health gets a health pack in place of ammunition; otherwise only a body with a
    // ranged weapon leaves bullets.
    if (hero && hero->Health.Current <= MinPlayerHealthToHealthPack) {
        pickups->GenerateHealthPackOnPoint(position + forward, HealthPackType::Random);
    } else if (GetWeaponType() == Weapons::WeaponArchetype::Ranged) {
        if (Weapons::IWeaponHolder* weapons = WeaponController())
            pickups->GenerateBulletsOnPoint(position + forward, weapons->CurrentAmmoType());
    }
}

bool Human::IsHero() const {
    PlayerManager* players = PlayerManager::Instance();
    return players && players->Player.get() == this;
}

// --- falls ----------------------------------------------------------------------------------------------

void Human::OnContactEnter(const Engine::Collision& collision) {
    if (!RagdollWakeUper || IsInWater || collision.contacts.empty()) return;
    const Engine::ContactPoint& contact = collision.contacts.front();
    // Only the speed along the contact normal counts: a relative speed of 10 with 2 along the
    // normal gives 2. The two factors below multiply when a big object hits from behind.
    float s = Engine::Math::Dot(collision.relativeVelocity, contact.normal);
    if (collision.gameObject && bigDynamicLayerNumber >= 0 &&
        collision.gameObject->layer() == bigDynamicLayerNumber && !IsHero())
        s *= OnBigDynamicCollisionForceCounter;
    if (Engine::Math::Dot(transform().forward(), Engine::Math::Normalized(collision.relativeVelocity)) >
        kBackHitCosine)
        s *= OnBackCollisionRelativeForceCouter;
    // The size is compared without its sign: with a threshold of 5, both 8 and -8 go on, but only
    // 8 does damage.
    if (std::fabs(s) < OnCollisionKnockingTreshold) return;
    // A strength below zero knocks down like any other but must not heal the body.
    if (s > 0.f)
        OnHit(DamageType::Collision, FindCollisionDriver(collision), s * OnCollisionDamageCounter,
              contact.point, Engine::Math::Normalized(contact.normal), 0.f, false);
    // Comes after the damage, so a body that the hit has just killed is seen as Dead and not
    // knocked down again.
    OnCollisionSpecific(collision);
}

// Looks at the struck object itself and not its parents. The first component with the interface
// decides, and null leaves the damage without an owner.
HitEntity* Human::FindCollisionDriver(const Engine::Collision& collision) const {
    if (!collision.gameObject) return nullptr;
    for (const auto& c : collision.gameObject->components())
        if (auto* status = dynamic_cast<Vehicle::IVehicleDriverSource*>(c.get()))
            return status->GetVehicleDriver();
    return nullptr;
}

void Human::OnCollisionSpecific(const Engine::Collision& /*collision*/) {
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

void Human::VelocityCheck() {
    const Engine::Vector3 position = transform().position();
    Engine::Vector3 moved = position - lastPosition;
    // Height is left out, so a straight drop does not count as speed here.
    moved.y = 0.f;
    const float interval = slowUpdateProc.DeltaTime();
    // Moving 3 in 0.5 seconds gives 6; an interval of zero gives 0 instead of a division by zero.
    const float speed = interval > 0.f ? Engine::Math::Magnitude(moved) / interval : 0.f;
    // Stored before the early return, so the first check after the waiting time measures one
    // interval and not the whole wait.
    lastPosition = position;
    if (checkSpeedTimer > 0.f) {
        checkSpeedTimer -= interval;
        return;
    }
    if (speed > MinVelocityToFall && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

} // namespace Game
