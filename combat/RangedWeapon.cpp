/*
 * Runs a gun's cycle of state check, ammunition, scattered casts, hit report and reload. An attack
 * starts with PrepareAttack, which asks GetRangedAttackState, stamps the time and spends one
 * round; TargetManager then casts each pellet and ReportShot passes the result to listeners,
 * effects and the alarm. An empty gun starts its timed reload from the same state query, so asking
 * for the state can change it. The player reference set in Init decides between the hero's rules
 * (camera aim, shared reserve, stamina, alarm) and those of other owners.
 */
#include "combat/RangedWeapon.h"

#include <cmath>
#include <limits>
#include <random>

#include "character/body/HitEntity.h"
#include "character/factions/FactionsManager.h"
#include "character/interaction/TargetManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "combat/AmmoManager.h"
#include "combat/WeaponController.h"
#include "combat/effects/VisualEffectsManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layers.h"
#include "npc/OverallAlarm.h"
#include "progression/HelpfullAdsManager.h"
#include "progression/StatsList.h"

namespace Game::Weapons {

namespace {

// One generator serves the scatter of all guns. The fixed seed makes the sequence repeat from run
// to run as long as the draws come in the same order.
std::minstd_rand& Random() {
    static std::minstd_rand random{3};
    return random;
}

// Without a FactionsManager nobody counts as friendly, so no shot is held back.
bool FriendlyTowards(const HitEntity& target, const HitEntity& owner) {
    if (!FactionsManager::InstanceExists()) return false;
    return FactionsManager::Instance().GetRelations(target.Faction, owner.Faction) == Relations::Friendly;
}

} // namespace

void RangedWeapon::OnWeaponStart() {
    Weapon::OnWeaponStart();
    // The tangent turns the cone's half-angle into a radius at distance 1: 5 degrees give about
    // 0.087. A later change of ScatterAngle has no effect until this runs again.
    maxScatterRadius = std::tan(ScatterAngle * Engine::Math::Deg2Rad);
    if (DebugLog) Engine::Log::Info("maxScatterRadius " + std::to_string(maxScatterRadius), gameObject().name());
    // A muzzle already assigned wins over the child found by name. With neither, CustomMuzzle
    // falls back to the weapon's own transform.
    if (!Muzzle)
        if (Engine::Transform* child = transform().Find(MuzzleName)) Muzzle = &child->gameObject();
    if (!Muzzle) Engine::Log::Warning("Can't find Muzzle", gameObject().name());
    Archetype = WeaponArchetype::Ranged;
    if (WeaponObjects.empty()) WeaponObjects.emplace_back(&gameObject());
}

void RangedWeapon::Init(HitEntity* incOwner) {
    Weapon::Init(incOwner);
    // The number and mask are shared by all guns, so the lookup is done once. If the layer is
    // missing the number stays negative, the mask is 0 and the next Init tries again. Layer 8
    // would give the mask 256.
    if (charactetLayerNumber < 0) {
        charactetLayerNumber = Engine::Layers::NameToLayer("Character");
        characterLayerMask = charactetLayerNumber >= 0 ? 1u << charactetLayerNumber : 0u;
    }
    // Null for any owner that is not a Player. This must follow the base Init, as it reads
    // weaponOwner.
    player = dynamic_cast<Game::Player*>(weaponOwner.get());
    if (player) {
        AmmoManager* ammo = AmmoManager::Instance();
        AmmoContainer = ammo ? ammo->GetContainer(AmmoType) : nullptr;
    }
    // A weapon taken in hand is loaded at once.
    if (AmmoInCartridgeCount() <= 0) RechargeFinish();
}

// The two listeners are dropped before the unspent rounds go back to the reserve.
void RangedWeapon::DeInit() {
    AmmoChangedEvent = nullptr;
    RechargeStartedEvent = nullptr;
    Discharge();
}

Engine::Transform& RangedWeapon::CustomMuzzle() const {
    if (Engine::SceneObject* muzzle = Muzzle.get()) return muzzle->transform();
    return transform();
}

// --- ammunition -------------------------------------------------------------------------------------------

int RangedWeapon::Reserve() const {
    if (const JointAmmoContainer* container = AmmoContainer.get()) return container->GetAmmoCount();
    return AmmoOutOfCartridgeCount;
}

// A negative amount takes rounds out. There is no lower limit here; RechargeFinish never takes
// more than the reserve holds.
void RangedWeapon::AddToReserve(int amount) {
    if (JointAmmoContainer* container = AmmoContainer.get())
        container->SetAmmoCount(container->AmmoCount() + amount);
    else
        AmmoOutOfCartridgeCount += amount;
}

// For a hero's stamina gun the count is the number of whole shots left: stamina 25 at a cost of 10
// gives 2. The cartridge is not consulted.
int RangedWeapon::AmmoInCartridgeCount() const {
    if (const Game::Player* hero = player.get(); hero && EnergyCost > 0.f)
        return static_cast<int>(hero->stats.stamina.Current / EnergyCost);
    return ammoInCartridgeCount;
}

std::string RangedWeapon::AmmoCountText() const {
    if (!IsFiniteAmmo) return std::to_string(AmmoInCartridgeCount());
    return std::to_string(AmmoInCartridgeCount()) + " / " + std::to_string(Reserve());
}

// Zero or less means firing, more than zero means a pickup, which goes to the reserve and not into
// the cartridge. A stamina gun pays one EnergyCost per call, whatever the amount.
void RangedWeapon::ChangeAmmo(int amount) {
    if (amount <= 0) {
        if (Game::Player* hero = player.get(); hero && EnergyCost != 0.f)
            hero->stats.stamina.Change(-EnergyCost);
        else
            ammoInCartridgeCount += amount;
    } else {
        AddToReserve(amount);
    }
    if (AmmoChangedEvent) AmmoChangedEvent(*this);
}

// Saving needs the default player, a shared container and a gun without a stamina cost; otherwise
// the call does nothing.
void RangedWeapon::SaveReserve() {
    PlayerManager* players = PlayerManager::Instance();
    const Game::Player* hero = player.get();
    if (!hero || !players || players->DefaulPlayer.get() != hero || EnergyCost > 0.f) return;
    if (JointAmmoContainer* container = AmmoContainer.get()) container->SaveAmmo();
}

// With 7 rounds loaded and 20 in reserve, the reserve becomes 27 and the cartridge 0. The rounds
// are moved before saving so that the saved amount includes them, and a second call adds nothing.
// A gun with endless ammunition just drops its load.
void RangedWeapon::Discharge() {
    if (IsFiniteAmmo) {
        AddToReserve(ammoInCartridgeCount);
        ammoInCartridgeCount = 0;
        SaveReserve();
    }
    ammoInCartridgeCount = 0;
}

// --- state and reloading ----------------------------------------------------------------------------------

RangedAttackState RangedWeapon::GetRangedAttackState() {
    // The order of checks matters: a friend in the line of fire outranks the attack delay, a
    // reload and an empty cartridge. The time stamp keeps a big gun's model visible in OnFrame.
    const float now = Now();
    LastGetStateTime = now;
    if (HitEntity* owner = weaponOwner.get()) {
        Engine::Ray ray;
        if (player) {
            TargetManager* targets = TargetManager::Instance();
            ray = targets ? targets->GetCameraScreenPointToRay() : Engine::Ray{};
        } else {
            ray = Engine::Ray{CustomMuzzle().position(), owner->transform().forward()};
        }
        Engine::RaycastHit hit;
        // The mask holds only the character layer, so a wall does not hide a friend standing
        // behind it. The length test keeps a zero direction out of the cast.
        if (characterLayerMask != 0u && Engine::Math::SqrMagnitude(ray.direction) > 0.f &&
            Engine::Physics::Raycast(ray, hit, AttackDistance, characterLayerMask) && hit.collider) {
            const HitEntity* target = hit.collider->gameObject().GetComponent<HitEntity>();
            if (target && target != owner && FriendlyTowards(*target, *owner)) return RangedAttackState::ShootInFriendly;
        }
    }
    // With a delay of 0.2 and the last shot at 10.0, a query at 10.1 answers Idle.
    if (now - lastAttackTime < AttackDelay) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    if (AmmoInCartridgeCount() > 0) return RangedAttackState::Shoot;
    // IsRecharging is read again after this call, which may have started a reload. A gun with a
    // stamina cost answers Idle even then.
    CheckRecharge();
    return IsRecharging && EnergyCost <= std::numeric_limits<float>::denorm_min() ? RangedAttackState::Recharge
                                                                                  : RangedAttackState::Idle;
}

void RangedWeapon::CheckRecharge() {
    const int reserve = Reserve();
    // The test reads the stored cartridge count, not AmmoInCartridgeCount, so stamina does not
    // enter into it.
    if (!IsRecharging && (reserve > 0 || !IsFiniteAmmo) && ammoInCartridgeCount < AmmoCartridgeCapacity)
        RechargeCall();
    if (reserve > 0 || !IsFiniteAmmo) return;
    PlayerManager* players = PlayerManager::Instance();
    const WeaponController* heroWeapons = players ? players->WeaponController.get() : nullptr;
    // Help is offered only for the gun the hero holds now; other guns that run dry stay silent.
    if (!heroWeapons || heroWeapons->CurrentWeapon.get() != this) return;
    if (HelpfullAdsManager* helps = HelpfullAdsManager::Instance())
        helps->OfferAssistance(EnergyCost != 0.f ? HelpfullAdsManager::HelpfullAdsType::Stamina
                                                 : HelpfullAdsManager::HelpfullAdsType::Ammo,
                               nullptr);
}

void RangedWeapon::RechargeCall() {
    // A second routine would restart the reload clock and finish twice.
    if (IsRecharging) return;
    // The routine belongs to the weapon's object; a weapon out of the scene loads at its next Init.
    if (!gameObject().activeInHierarchy()) return;
    rechargeRoutine = StartRoutine(Recharge());
}

// IsRecharging stays set across the wait, and that is what blocks shots meanwhile. Init calls
// RechargeFinish directly and so skips the delay.
Engine::Routine RangedWeapon::Recharge() {
    RechargeStart();
    co_await Engine::WaitSeconds{RechargeDelay};
    RechargeFinish();
}

void RangedWeapon::RechargeStart() {
    IsRecharging = true;
    rechargeStartTime = Now();
    if (RechargeStartedEvent) RechargeStartedEvent(*this);
    // OnFrame leaves the parts alone during a reload, so a hidden model has to be switched on
    // here.
    if (BigGun)
        for (const auto& part : WeaponObjects)
            if (Engine::SceneObject* o = part.get()) o->SetActive(true);
}

void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        const int room = AmmoCartridgeCapacity - ammoInCartridgeCount;
        // With a capacity of 30, 12 loaded and 10 in reserve, room is 18 and take is 10, leaving
        // 22 loaded and none in reserve. The inner max handles an overfilled cartridge and keeps
        // clamp's upper bound from falling below its lower one, which would be undefined.
        const int take = std::clamp(Reserve(), 0, std::max(room, 0));
        ammoInCartridgeCount += take;
        AddToReserve(-take);
    } else {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    }
    // Listeners run after the counts and the flag are final, so they see the loaded gun.
    if (AmmoChangedEvent) AmmoChangedEvent(*this);
    if (RechargeSuccessfullEvent) RechargeSuccessfullEvent(*this);
    SaveReserve();
}

// A reload of 2 seconds begun at 10 gives 0.5 at 11. The value is not capped and grows past 1 once
// the time is over; a zero delay returns 1 instead of dividing.
float RangedWeapon::GetRechargeStatus() const {
    return RechargeDelay > 0.f ? (Now() - rechargeStartTime) / RechargeDelay : 1.f;
}

// --- shooting ---------------------------------------------------------------------------------------------

bool RangedWeapon::PrepareAttack() {
    // A refused attack costs nothing, though the query may itself begin a reload.
    if (GetRangedAttackState() != RangedAttackState::Shoot) return false;
    lastAttackTime = Now();
    // One round pays for the whole shot, however many pellets it casts.
    ChangeAmmo(-1);
    if (PerformAttackEvent) PerformAttackEvent(*this);
    return true;
}

Engine::Vector3 RangedWeapon::GetScatterVector() const {
    if (ScatterAngle == 0.f) return Engine::Vector3(0.f);
    const float r = std::uniform_real_distribution<float>(0.f, 1.f)(Random());
    const float a = std::uniform_real_distribution<float>(0.f, 360.f)(Random()) * Engine::Math::Deg2Rad;
    // Squaring r crowds shots towards the centre: r = 0.5 gives a quarter of the full radius. The
    // hero's stat then scales the result.
    float radius = r * r * maxScatterRadius;
    if (const Game::Player* hero = player.get()) radius *= hero->stats.GetPlayerStat(StatsList::ScatterBullets);
    // The axes come from the muzzle, else the owner, else the weapon itself. The offset lies in
    // the plane of their up and right axes and is meant to be added to a direction.
    const Engine::Transform* basis = Muzzle ? &Muzzle->transform() : nullptr;
    if (!basis && weaponOwner) basis = &weaponOwner->transform();
    if (!basis) basis = &transform();
    return basis->up() * (radius * std::sin(a)) + basis->right() * (radius * std::cos(a));
}

void RangedWeapon::ReportShot(HitEntity* owner, const Engine::Vector3& dir, const CastResult& result) {
    HitEntity* victim = result.HitEntity.get();
    const Engine::Vector3 hitPosition = result.HitPosition;
    // Damage leaves through InflictDamageEvent; this method does not hurt the victim itself. Other
    // targets and misses still get effects and an alarm.
    if (result.TargetType == TargetType::Enemy && victim) {
        if (InflictDamageEvent) InflictDamageEvent(*this, owner, victim, hitPosition, result.HitVector, DefenceIgnorence);
        PlayHitSound(hitPosition);
    }
    PlayVisualEffects(dir, result);
    // Both values are stored before AfterAttackEvent so that its listeners can read this pellet's
    // hit.
    LastHitDirectionVector = dir;
    LastHitPosition = hitPosition;
    if (AfterAttackEvent) AfterAttackEvent(*this);
    OnShootAlarm(owner, victim);
}

void RangedWeapon::Attack(HitEntity* owner) {
    if (!PrepareAttack()) return;
    TargetManager* targets = TargetManager::Instance();
    if (!targets) return;
    // Each pellet draws its own scatter and gets its own report, so a shotgun with 8 pellets
    // raises AfterAttackEvent 8 times.
    const int pellets = RangedWeaponType == RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
    for (int i = 0; i < pellets; ++i) {
        Engine::Vector3 dir(0.f);
        // The manager's one result is copied: the hit report may cast again before the effects read it.
        const CastResult result = targets->ShootFromCamera(owner, GetScatterVector(), dir, AttackDistance, this, true);
        ReportShot(owner, dir, result);
    }
}

void RangedWeapon::Attack(HitEntity* owner, const Engine::Vector3& direction) {
    if (!PrepareAttack()) return;
    TargetManager* targets = TargetManager::Instance();
    if (!targets) return;
    const int pellets = RangedWeaponType == RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
    for (int i = 0; i < pellets; ++i) {
        // The scatter is sized for a direction of length 1. Added to one of length 10, it would
        // narrow the cone to about a tenth.
        const Engine::Vector3 d = direction + GetScatterVector();
        const CastResult result = Muzzle ? targets->ShootFromAt(owner, Muzzle->transform().position(),
                                                                Engine::Math::Normalized(d), AttackDistance)
                                         : targets->ShootAt(owner, d, AttackDistance);
        ReportShot(owner, d, result);
    }
}

void RangedWeapon::Attack(HitEntity* owner, HitEntity* victim) {
    // Leaving before PrepareAttack means a missing victim costs no round.
    if (!victim) return;
    Engine::Vector3 direction;
    if (Muzzle)
        direction = Engine::Math::Normalized(victim->transform().position() + victim->NPCShootVectorOffset() -
                                             Muzzle->transform().position());
    else
        direction = victim->transform().position() - (owner ? owner->transform().position() : transform().position());
    // This call is virtual, so a derived weapon that overrides the direction attack, such as the
    // projectile launcher, fires its own kind of shot at the victim.
    Attack(owner, direction);
}

void RangedWeapon::PlayVisualEffects(const Engine::Vector3& dir, const CastResult& castResult) {
    VisualEffectsManager* effects = VisualEffectsManager::Instance();
    if (!effects) return;
    Engine::Transform& muzzle = CustomMuzzle();
    // RayLength limits the tracers to the distance the cast reported.
    effects->EmitTracerEffect(TracerType, muzzle.position(), dir, castResult.RayLength);
    effects->EmitParentedEffect(MuzzleFireType, muzzle);
    effects->PlayLinedEffect(LinedTracer, muzzle, dir, castResult.RayLength);
}

void RangedWeapon::ResetVisualEffects() {
    VisualEffectsManager* effects = VisualEffectsManager::Instance();
    if (!effects) return;
    effects->ClearInitedEffect(VisualEffectsManager::GetInitializationKey(MuzzleFireType, &CustomMuzzle()));
}

void RangedWeapon::OnShootAlarm(HitEntity* owner, HitEntity* victim) {
    (void)owner;
    // Only a hero's gun makes noise, and a range of zero or less silences it. The alarm names
    // weaponOwner, not the owner argument.
    if (!player || ShootAlarmRange <= 0.f || !weaponOwner) return;
    if (IOverallAlarm* alarms = IOverallAlarm::Instance())
        alarms->OverallAlarm(weaponOwner.get(), victim, CustomMuzzle().position(), ShootAlarmRange);
}

void RangedWeapon::OnFrame() {
    if (!BigGun || IsRecharging) return;
    // A gun last asked for its state at 10.0 stays visible through 11.0, so its user must keep
    // asking while aiming.
    const bool show = Now() - LastGetStateTime <= TimeToDisableBigGunModel;
    // The weapon's own object is skipped, since switching it off would disable the gun along with
    // its model. Parts already in the wanted state are left untouched.
    for (const auto& part : WeaponObjects)
        if (Engine::SceneObject* o = part.get(); o && o != &gameObject() && o->activeSelf() != show) o->SetActive(show);
}

} // namespace Game::Weapons
