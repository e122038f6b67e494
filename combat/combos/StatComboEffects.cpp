/*
 * Four stackable buffs for the hero or a weapon. The speed, damage and defence buffs share one
 * pattern: Capture finds the target and reads its starting values once, AddStackEffect writes a
 * value worked out from those originals and the current stack count, and ClearStacksEffects writes
 * the originals back. The fall immunity has no value to scale, so it remembers instead which
 * immunities it has taken.
 */
#include "combat/combos/StatComboEffects.h"

#include "character/animation/AnimationController.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "combat/MeleeWeapon.h"
#include "combat/Weapon.h"
#include "combat/combos/SpecialWeaponComboController.h"

namespace Game {

Player* ComboHero() {
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->Player.get() : nullptr;
}

// --- speed ------------------------------------------------------------------------------------------------

void SpeedBurstCombo::OnStart() { Capture(); }

// Returns at once when a target is already held. Reading again while stacks are active would take
// the boosted values for originals, and clearing would then leave the boost in place.
bool SpeedBurstCombo::Capture() {
    if (animationController) return true;
    Player* hero = ComboHero();
    AnimationController* anim = hero ? hero->GetComponent<AnimationController>() : nullptr;
    if (!anim) return false;
    animationController = anim;
    originalSpeedMults = anim->SpeedMults();
    originalAirSpeed = anim->AirSpeed();
    originalClimbeSpeed = anim->ClimbingSpeed;
    return true;
}

// Capture is tried again here because the hero may not have been there at OnStart. Working from
// the originals keeps stacks additive: with 10 percent per stack and 3 stacks k is 0.3, so a
// multiplier of 1 becomes 1.3, not 1.331.
void SpeedBurstCombo::AddStackEffect() {
    if (!Capture()) return;
    AnimationController& anim = *animationController;
    const float k = SpeedPercentPerStack * static_cast<float>(currStacks) / 100.f;
    anim.SetSpeedMults(originalSpeedMults + k * originalSpeedMults);
    anim.SetAirSpeed(originalAirSpeed + k * originalAirSpeed);
    anim.ClimbingSpeed = originalClimbeSpeed + k * originalClimbeSpeed;
}

void SpeedBurstCombo::ClearStacksEffects() {
    AnimationController* anim = animationController.get();
    if (!anim) return;
    anim->SetSpeedMults(originalSpeedMults);
    anim->SetAirSpeed(originalAirSpeed);
    anim->ClimbingSpeed = originalClimbeSpeed;
}

// --- damage -----------------------------------------------------------------------------------------------

void DamageBurstCombo::OnStart() { Capture(); }

bool DamageBurstCombo::Capture() {
    if (linkedWeapon) return true;
    Weapons::Weapon* weapon = nullptr;
    // The weapon linked to a parent combo controller comes first; a weapon among the parents is
    // only the fallback.
    if (auto* controller = GetComponentInParent<SpecialWeaponComboController>()) weapon = controller->LinkedWeapon.get();
    if (!weapon) weapon = GetComponentInParent<Weapons::Weapon>();
    if (!weapon) return false;
    linkedWeapon = weapon;
    originalDamage = weapon->Damage;
    return true;
}

void DamageBurstCombo::Apply(float damage) {
    Weapons::Weapon* weapon = linkedWeapon.get();
    if (!weapon) return;
    // Melee weapons take the new damage through their setter, other weapons through the plain
    // field.
    if (auto* melee = dynamic_cast<Weapons::MeleeWeapon*>(weapon))
        melee->SetDamage(damage);
    else
        weapon->Damage = damage;
}

void DamageBurstCombo::AddStackEffect() {
    if (!Capture()) return;
    // With damage 50, 10 percent per stack and 2 stacks this gives 50 + 10 * 100 / 100 = 60.
    Apply(originalDamage + DamagePercentPerStack * (originalDamage * static_cast<float>(currStacks)) / 100.f);
}

void DamageBurstCombo::ClearStacksEffects() {
    if (linkedWeapon) Apply(originalDamage);
}

// --- defence ----------------------------------------------------------------------------------------------

void DefenceBurstCombo::OnStart() { Capture(); }

bool DefenceBurstCombo::Capture() {
    if (player) return true;
    Player* hero = ComboHero();
    if (!hero) return false;
    player = hero;
    originalDefence = hero->Defence;
    return true;
}

// Adds a flat amount per stack, not a share of the original, so a hero with no defence gains as
// well.
void DefenceBurstCombo::AddStackEffect() {
    if (!Capture()) return;
    player->Defence = originalDefence + DefencePerStack * static_cast<float>(currStacks);
}

void DefenceBurstCombo::ClearStacksEffects() {
    if (Player* hero = player.get()) hero->Defence = originalDefence;
}

// --- knock-down immunity ----------------------------------------------------------------------------------

void ImuneToFallCombo::OnStart() { player = ComboHero(); }

void ImuneToFallCombo::AddStackEffect() {
    if (!player) player = ComboHero();
    Player* hero = player.get();
    if (!hero) return;
    // Taken once however many stacks arrive: three stacks still make one call with true, which the
    // one call with false in ClearStacksEffects balances.
    if (CollisionInvul && !holdsCollision) {
        hero->SetRDCollInvul(true);
        holdsCollision = true;
    }
    if (ExplosionInvul && !holdsExplosion) {
        hero->SetRDExpInvul(true);
        holdsExplosion = true;
    }
}

void ImuneToFallCombo::ClearStacksEffects() {
    Player* hero = player.get();
    if (hero && holdsCollision) hero->SetRDCollInvul(false);
    if (hero && holdsExplosion) hero->SetRDExpInvul(false);
    // Dropped even when the hero is gone, so that the next burst can take the immunity again from
    // a newly found hero.
    holdsCollision = holdsExplosion = false;
}

} // namespace Game
