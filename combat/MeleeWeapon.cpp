/*
 * Picks melee moves, times their damage windows and reports who was struck. GetMeleeAttackState
 * offers a random move once the delay has passed, and MeleeAttack, given that state, starts two
 * timers that open and close the move's trigger. While open, the trigger resolves each collider to
 * a victim, filters it and raises the weapon's InflictDamageEvent; the damage itself is left to
 * the handlers of that event. InitUpgrades must come first, since it links the triggers to the
 * weapon and records the unscaled timings that attack speed divides.
 */
#include "combat/MeleeWeapon.h"

#include <random>

#include "character/body/HitEntity.h"
#include "character/body/RagdollDamageReciever.h"
#include "character/body/RagdollStatus.h"
#include "character/factions/FactionsManager.h"
#include "character/player/Player.h"
#include "core/utils/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "npc/OverallAlarm.h"
#include "progression/StatsList.h"

namespace Game::Weapons {

namespace {
std::minstd_rand& Random() {
    // One generator serves all melee weapons, and its fixed seed makes the sequence of draws
    // repeat from run to run.
    static std::minstd_rand random{5};
    return random;
}
} // namespace

// --- the weapon -------------------------------------------------------------------------------------------

Game::Player* MeleeWeapon::HeroOwner() const { return dynamic_cast<Game::Player*>(weaponOwner.get()); }

void MeleeWeapon::OnWeaponStart() {
    Weapon::OnWeaponStart();
    Archetype = WeaponArchetype::Melee;
    // The owner must be known before InitUpgrades, which reads the attack speed from it if it is a
    // hero.
    if (!weaponOwner) weaponOwner = GetComponentInParent<HitEntity>();
    InitUpgrades();
}

void MeleeWeapon::InitUpgrades() {
    animationsLength.assign(MeleeAnimations.size(), 0.f);
    // These copies must be taken while the delay and lengths are still unscaled, because
    // UpdateDelay divides them every time.
    baseDelay = AttackDelay;
    for (size_t i = 0; i < MeleeAnimations.size(); ++i) {
        if (MeleeDamageTrigger* trigger = MeleeAnimations[i].DamageTrigger.get()) {
            trigger->Init(*this);
            trigger->SetAttackStatus(false);
        }
        animationsLength[i] = MeleeAnimations[i].AnimationLength;
    }
    upgradesReady = true;
    if (Game::Player* hero = HeroOwner()) {
        const float speed = hero->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
        // A hero without the stat keeps the authored pace instead of dividing by nothing.
        if (speed > 0.f) {
            meleeWeaponPlayerAttackSpeed = speed;
            UpdateDelay(speed);
        }
    }
}

void MeleeWeapon::UpdateDelay(float attackSpeed) {
    // Before InitUpgrades baseDelay is 0, and dividing it would wipe out the attack delay.
    if (!upgradesReady || attackSpeed <= 0.f) return;
    // Dividing the base, not the current value, keeps changes from piling up: a base of 1.2 gives
    // 0.8 at speed 1.5 and then 0.6 at speed 2.
    AttackDelay = baseDelay / attackSpeed;
    for (size_t i = 0; i < MeleeAnimations.size() && i < animationsLength.size(); ++i)
        MeleeAnimations[i].AnimationLength = animationsLength[i] / attackSpeed;
}

void MeleeWeapon::UpdateStats(Game::Player* player) {
    if (!player) return;
    const float speed = player->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    if (speed <= meleeWeaponPlayerAttackSpeed) return;
    UpdateDelay(speed);
    meleeWeaponPlayerAttackSpeed = speed;
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() {
    // With a delay of 0.8 and the last attack at 10.0, a call at 10.5 gets Idle and one at 11.0
    // gets a move. Asking does not restart the delay; only MeleeAttack stamps lastAttackTime.
    if (AttackDelay > Now() - lastAttackTime) return MeleeAttackState::Idle;
    // This must precede the draw, whose upper bound would be -1 for an empty list.
    if (MeleeAnimations.empty()) return MeleeAttackState::None;
    animationRandom = std::uniform_int_distribution<int>(0, static_cast<int>(MeleeAnimations.size()) - 1)(Random());
    return MeleeAnimations[static_cast<size_t>(animationRandom)].AnimationState;
}

void MeleeWeapon::Init() {
    Weapon::Init();
    DeactivateDamageTriggers();
}

void MeleeWeapon::DeactivateDamageTriggers() {
    for (const MeleeAnim& move : MeleeAnimations)
        if (MeleeDamageTrigger* trigger = move.DamageTrigger.get()) trigger->SetAttackStatus(false);
}

// The trigger is passed as a Ref by value, so it lives in the routine across the wait and reads as
// null if the trigger is gone by then.
Engine::Routine MeleeWeapon::TriggerController(Engine::Ref<MeleeDamageTrigger> trigger, float timer, bool status) {
    co_await Engine::WaitSeconds{timer};
    if (MeleeDamageTrigger* t = trigger.get()) t->SetAttackStatus(status);
}

void MeleeWeapon::MeleeAttack(int attackState) {
    if (!isActiveAndEnabled()) return;
    for (const MeleeAnim& move : MeleeAnimations) {
        if (static_cast<int>(move.AnimationState) != attackState) continue;
        lastAttackTime = Now();
        // Both timers count from now: a move of length 1 opens its window at 0.2 and closes it at
        // 1. The loop does not stop at the first match, so entries sharing a state each open their
        // own trigger.
        StartRoutine(TriggerController(move.DamageTrigger, move.AnimationLength / 5.f, true));
        StartRoutine(TriggerController(move.DamageTrigger, move.AnimationLength, false));
        if (PerformAttackEvent) PerformAttackEvent(*this);
    }
    // Outside the loop, so a swing is heard once, even when no move matched the state.
    HitAlarm();
}

void MeleeWeapon::HitAlarm() {
    HitEntity* hero = HeroOwner();
    if (!hero) return;
    if (IOverallAlarm* alarms = IOverallAlarm::Instance())
        alarms->OverallAlarm(hero, nullptr, transform().position(), static_cast<float>(AlarmRange));
}

// --- the trigger ------------------------------------------------------------------------------------------

void MeleeDamageTrigger::Init(MeleeWeapon& weapon) {
    owner = GetComponentInParent<HitEntity>();
    parentWeapon = &weapon;
}

// The list is cleared on opening and not on closing, so the victims of a finished swing can still
// be read until the next one.
void MeleeDamageTrigger::SetAttackStatus(bool status) {
    isActive = status;
    if (status) hitedObjectsList.clear();
}

HitEntity* MeleeDamageTrigger::VictimOf(Engine::Collider& collider) {
    Engine::SceneObject& object = collider.gameObject();
    // Several bones can lead to the same RagdollStatus, which lets the once-per-swing check treat
    // them as one victim. A bone without a status falls back to its own HitEntity.
    if (const auto* part = object.GetComponent<RagdollDamageReciever>()) {
        if (RagdollStatus* status = part->RdStatus.get()) return status;
    }
    return object.GetComponent<HitEntity>();
}

// OnTriggerStay comes here as well, so someone already inside the volume when the window opens is
// struck too. The list of victims keeps those repeated calls from landing twice.
void MeleeDamageTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (!isActive) return;
    HitEntity* victim = VictimOf(other);
    HitEntity* attacker = owner.get();
    if (!victim || victim == attacker) return;
    for (const auto& hit : hitedObjectsList)
        if (hit.get() == victim) return;
    if (DebugLog && GameManager::ShowDebugs) Engine::Log::Info("Boom", gameObject().name());
    // Friends are spared without being listed, so they are checked again on each call. With no
    // attacker or no factions manager this filter does not apply.
    if (attacker && FactionsManager::InstanceExists() &&
        FactionsManager::Instance().GetRelations(attacker->Faction, victim->Faction) == Relations::Friendly)
        return;
    MeleeWeapon* weapon = parentWeapon.get();
    if (!weapon) return;
    const Engine::Vector3 here = transform().position();
    const Engine::Vector3 direction =
        Engine::Math::Normalized(victim->transform().position() + victim->NPCShootVectorOffset() - here);
    if (weapon->InflictDamageEvent) weapon->InflictDamageEvent(*weapon, attacker, victim, here, direction, 0.f);
    weapon->PlayHitSound(here);
    hitedObjectsList.emplace_back(victim);
}

} // namespace Game::Weapons
