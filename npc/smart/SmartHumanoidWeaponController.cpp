/*
 * Keeps at most one weapon in hand and separates the permission to attack from the blow.
 * UpdateAttackState reports whether an attack is possible, Attack stores the victim, and
 * InvokedAttack or MeleeWeaponAttack later acts with whatever weapon is then in hand. Switches go
 * through ChangeWeapon, which releases the old weapon before binding the new one. Init must run
 * first to fetch the weapon case, and DeInit undoes it in reverse.
 */
#include "npc/smart/SmartHumanoidWeaponController.h"

#include "combat/Weapon.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "npc/BaseNPC.h"
#include "npc/BaseStatusNPC.h"
#include "npc/SpecificNPCLinks.h"
#include "npc/smart/NpcWeaponAccess.h"
#include "npc/smart/WeaponForSmartHumanoidNPC.h"

namespace Game {

using Weapons::WeaponArchetype;

void SmartHumanoidWeaponController::Init(BaseNPC& controlledNPC) {
    controllerOwner = controlledNPC.StatusNpc.get();
    const SpecificNPCLinks* links = controlledNPC.SpecificNpcLinks.get();
    usingWeapons = links ? links->UsingWeapons.get() : nullptr;
    if (WeaponForSmartHumanoidNPC* caseTemplate = usingWeapons.get(); caseTemplate && PoolManager::InstanceExists()) {
        auto* weaponCase = PoolManager::Instance().GetFromPool<WeaponForSmartHumanoidNPC>(*caseTemplate);
        currentInitedWeapons = weaponCase;
        if (weaponCase) {
            weaponCase->transform().SetParent(&transform(), false);
            weaponCase->transform().SetLocalPosition(Engine::Vector3(0.f));
            weaponCase->transform().SetLocalRotation(Engine::Math::Identity());
            // The case receives this controller, and with it the public Weapons list, before the
            // choice below reads that list.
            weaponCase->Init(controlledNPC, *this);
        }
    }
    // A single weapon is equipped directly because ActivateWeaponByType refuses to search a list
    // of one. With several, a ranged weapon that has ammunition is preferred, then melee; with
    // none, the hand stays empty.
    if (Weapons.size() == 1) {
        if (Weapons::Weapon* only = Weapons.front().get()) ChangeWeapon(*only);
    } else if (!ActivateWeaponByType(WeaponArchetype::Ranged)) {
        ActivateWeaponByType(WeaponArchetype::Melee);
    }
}

// The weapon is released before its case returns to the pool; otherwise a pooled weapon would keep
// handlers that point to this controller.
void SmartHumanoidWeaponController::DeInit() {
    controllerOwner = nullptr;
    DeInitWeapon();
    if (WeaponForSmartHumanoidNPC* weaponCase = currentInitedWeapons.get()) {
        weaponCase->DeInit();
        if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(weaponCase);
    }
    currentInitedWeapons = nullptr;
    // Drops the references to weapons of the returned case, so the next Init does not choose among
    // them.
    Weapons.clear();
    victim = nullptr;
}

void SmartHumanoidWeaponController::OnFrame() {
    if (!DebugLog) return;
    if (const Weapons::Weapon* weapon = currentWeapon.get()) Engine::Log::Info(weapon->gameObject().name(), gameObject().name());
}

Weapons::WeaponArchetype SmartHumanoidWeaponController::CurrentArchetype() const {
    const Weapons::Weapon* weapon = currentWeapon.get();
    return weapon ? NpcWeapons::Archetype(*weapon) : WeaponArchetype::None;
}

Weapons::AmmoTypes SmartHumanoidWeaponController::CurrentAmmoType() const {
    const Weapons::Weapon* weapon = currentWeapon.get();
    return weapon ? NpcWeapons::AmmoType(*weapon) : Weapons::AmmoTypes::None;
}

// The loop runs to the end, so fire distances of 10 and then 15 give 15. When the result is false,
// distance keeps the caller's value.
bool SmartHumanoidWeaponController::LastRangedFireDistance(float& distance) const {
    bool any = false;
    for (const auto& ref : Weapons)
        if (const Weapons::Weapon* weapon = ref.get(); weapon && NpcWeapons::IsRanged(*weapon)) {
            distance = NpcWeapons::FireDistanceNPC(*weapon);
            any = true;
        }
    return any;
}

// Each field is reset first, so nothing from the previous frame survives an early return. The
// reference points to a member that the next call overwrites; copy it to keep or change it.
const AttackState& SmartHumanoidWeaponController::UpdateAttackState(bool attack) {
    attackState.MeleeAttackState = MeleeAttackState::None;
    attackState.RangedAttackState = RangedAttackState::None;
    attackState.RangedWeaponType = Weapons::RangedWeaponType::None;
    attackState.MeleeWeaponType = Weapons::MeleeWeaponType::Hand;
    attackState.Aim = false;
    attackState.CanAttack = false;
    Weapons::Weapon* weapon = currentWeapon.get();
    // Set before the early return, so the animator knows the ranged weapon type even when no
    // attack is wanted.
    if (weapon && NpcWeapons::IsRanged(*weapon)) attackState.RangedWeaponType = NpcWeapons::RangedType(*weapon);
    if (!attack || !weapon) return attackState;
    if (NpcWeapons::IsRanged(*weapon)) {
        attackState.Aim = true;
        attackState.RangedAttackState = NpcWeapons::RangedState(*weapon);
        // Only Shoot gives permission. In any other state, such as ShootInFriendly, the NPC keeps
        // aiming but holds its fire.
        attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
    } else if (NpcWeapons::IsMelee(*weapon)) {
        attackState.MeleeWeaponType = NpcWeapons::MeleeType(*weapon);
        attackState.Aim = false;
        // Cooling down is reported as Idle, not None, so a melee NPC between blows differs from
        // one that is not attacking; neither permits an attack.
        if (NpcWeapons::IsOnCooldown(*weapon)) {
            attackState.MeleeAttackState = MeleeAttackState::Idle;
        } else {
            attackState.MeleeAttackState = NpcWeapons::MeleeState(*weapon);
            attackState.CanAttack = attackState.MeleeAttackState != MeleeAttackState::None &&
                                    attackState.MeleeAttackState != MeleeAttackState::Idle;
        }
    }
    return attackState;
}

// Does no damage itself. Passing null clears the victim.
void SmartHumanoidWeaponController::Attack(HitEntity* entity) {
    victim = entity;
}

void SmartHumanoidWeaponController::AttackWithWeapon() {
    // Invoked by name after no delay: the shot runs outside the animator's state callbacks.
    StartRoutine([](Engine::Ref<SmartHumanoidWeaponController> self) -> Engine::Routine {
        // self is a parameter, so the coroutine keeps its own copy; a capture would die with the
        // temporary lambda. It is resolved after the wait because the controller may be gone by
        // then.
        co_await Engine::WaitSeconds(0.f);
        if (SmartHumanoidWeaponController* weapons = self.get()) weapons->InvokedAttack();
    }(this));
}

// Weapon and victim are read at this moment, not when the attack was ordered, so a switch in
// between decides which weapon strikes.
void SmartHumanoidWeaponController::InvokedAttack() {
    if (Weapons::Weapon* weapon = currentWeapon.get()) NpcWeapons::AttackVictim(*weapon, controllerOwner.get(), victim.get());
}

void SmartHumanoidWeaponController::MeleeWeaponAttack(int state) {
    Weapons::Weapon* weapon = currentWeapon.get();
    if (weapon && NpcWeapons::IsMelee(*weapon)) NpcWeapons::MeleeAttack(*weapon, state);
}

// True means a weapon of this type is now in hand. One already held counts at once, even a ranged
// weapon without ammunition.
bool SmartHumanoidWeaponController::ActivateWeaponByType(WeaponArchetype newWeaponArchetype) {
    Weapons::Weapon* current = currentWeapon.get();
    if (current && NpcWeapons::Archetype(*current) == newWeaponArchetype) return true;
    if (Weapons.size() <= 1) return false;
    // A ranged weapon is not put away in the middle of recharging; the caller gets false and can
    // ask again later.
    if (current && NpcWeapons::IsRanged(*current) && NpcWeapons::IsRecharging(*current)) return false;
    for (const auto& ref : Weapons) {
        Weapons::Weapon* weapon = ref.get();
        if (!weapon || NpcWeapons::Archetype(*weapon) != newWeaponArchetype) continue;
        // Empty ranged weapons are passed over, so a switch never brings one into the hand.
        if (NpcWeapons::IsRanged(*weapon) && NpcWeapons::AmmoCount(*weapon) <= 0) continue;
        ChangeWeapon(*weapon);
        return true;
    }
    return false;
}

// Counts the weapon in hand too. Ranged weapons need ammunition to count: one gun with 0 rounds
// gives false for Ranged.
bool SmartHumanoidWeaponController::HaveWeaponWithArchetype(WeaponArchetype type) const {
    for (const auto& ref : Weapons) {
        const Weapons::Weapon* weapon = ref.get();
        if (!weapon || NpcWeapons::Archetype(*weapon) != type) continue;
        if (type != WeaponArchetype::Ranged || NpcWeapons::AmmoCount(*weapon) > 0) return true;
    }
    return false;
}

// False just for a ranged weapon with no rounds left. A melee weapon or an empty hand gives true,
// so false can be read as a reason to switch.
bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const {
    const Weapons::Weapon* weapon = currentWeapon.get();
    return !(weapon && NpcWeapons::IsRanged(*weapon) && NpcWeapons::AmmoCount(*weapon) <= 0);
}

// Choosing the weapon already in hand does nothing, which avoids initialising it again. Otherwise
// the old one goes first, because InitWeapon overwrites currentWeapon and DeInitWeapon could no
// longer find it.
void SmartHumanoidWeaponController::ChangeWeapon(Weapons::Weapon& newWeapon) {
    if (currentWeapon.get() == &newWeapon) return;
    DeInitWeapon();
    InitWeapon(newWeapon);
}

void SmartHumanoidWeaponController::InitWeapon(Weapons::Weapon& newWeapon) {
    currentWeapon = &newWeapon;
    newWeapon.gameObject().SetActive(true);
    NpcWeapons::Init(newWeapon);
    NpcWeapons::Handlers handlers;
    // This handler captures the controller, so it must be unbound before the controller goes away;
    // DeInitWeapon does that.
    handlers.attacked = [this](Weapons::Weapon& w) { NpcWeapons::PlayAttackSound(w, WeaponAudio.get()); };
    // A null target means nothing was hit and no damage is dealt. The owner is passed along, so
    // the victim learns who struck it.
    handlers.inflictDamage = [](Weapons::Weapon& w, HitEntity* owner, HitEntity* target, const Engine::Vector3& hitPos,
                                const Engine::Vector3& hitVector, float defenceReduction) {
        if (target)
            target->OnHit(NpcWeapons::WeaponDamageType(w), owner, NpcWeapons::Damage(w), hitPos, hitVector,
                          defenceReduction, false);
    };
    if (NpcWeapons::IsRanged(newWeapon))
        handlers.rechargeStarted = [this](Weapons::Weapon& w) { NpcWeapons::PlayRechargeSound(w, WeaponAudio.get()); };
    NpcWeapons::Bind(newWeapon, handlers);
}

// Reverses InitWeapon: handlers first, then the weapon's own state, then its object. With an empty
// hand it does nothing, so repeated calls do no harm.
void SmartHumanoidWeaponController::DeInitWeapon() {
    Weapons::Weapon* weapon = currentWeapon.get();
    if (!weapon) return;
    NpcWeapons::Unbind(*weapon);
    NpcWeapons::DeInit(*weapon);
    weapon->gameObject().SetActive(false);
    currentWeapon = nullptr;
}

// Switches just the object off. The weapon stays current with its handlers bound, so ShowWeapon
// can bring it back without InitWeapon.
void SmartHumanoidWeaponController::HideWeapon() {
    if (Weapons::Weapon* weapon = currentWeapon.get()) weapon->gameObject().SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon() {
    if (Weapons::Weapon* weapon = currentWeapon.get()) weapon->gameObject().SetActive(true);
}

// Runs on each enable, so an NPC that wakes with an empty ranged weapon starts reloading. Before
// Init there is no weapon in hand and nothing happens.
void SmartHumanoidWeaponController::CheckReloadOnWakeUp() {
    Weapons::Weapon* weapon = currentWeapon.get();
    if (weapon && NpcWeapons::IsRanged(*weapon)) NpcWeapons::ReloadIfEmpty(*weapon);
}

} // namespace Game
