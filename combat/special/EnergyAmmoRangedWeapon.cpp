/*
 * Treats the hero's stamina as the magazine: the count is worked out from it on each call, and
 * firing draws it down through ChangeAmmo. The per-frame check compares that count with the last
 * one reported and raises AmmoChangedEvent when they differ. The attack state is decided in a
 * fixed order, with the friendly-aim test ahead of cooldown, recharge and ammo.
 */
#include "combat/special/EnergyAmmoRangedWeapon.h"

#include "character/body/Human.h"
#include "character/factions/FactionsManager.h"
#include "character/interaction/TargetManager.h"
#include "character/player/Player.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/time/Clock.h"

namespace Game::Weapons {

// The layer number and mask are cached in RangedWeapon's statics; a negative number means the
// lookup is tried again on the next call. Layer 8, for example, gives the mask 1 << 8 = 256.
bool AimsAtFriendly(const RangedWeapon& weapon, const HitEntity& owner, bool isHero, float distance) {
    if (RangedWeapon::charactetLayerNumber < 0) {
        RangedWeapon::charactetLayerNumber = Engine::Layers::NameToLayer("Character");
        RangedWeapon::characterLayerMask =
            RangedWeapon::charactetLayerNumber >= 0 ? 1u << RangedWeapon::charactetLayerNumber : 0u;
    }
    if (RangedWeapon::characterLayerMask == 0u || !FactionsManager::InstanceExists()) return false;
    Engine::Ray ray;
    if (isHero) {
        const TargetManager* targets = TargetManager::Instance();
        if (!targets) return false;
        ray = targets->GetCameraScreenPointToRay();
    } else {
        ray = Engine::Ray{weapon.CustomMuzzle().position(), owner.transform().forward()};
    }
    if (Engine::Math::SqrMagnitude(ray.direction) <= 0.f) return false;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit, distance, RangedWeapon::characterLayerMask) || !hit.collider) return false;
    const Human* human = hit.collider->gameObject().GetComponent<Human>();
    // The ray can meet the owner's own body, which must not count as a friend.
    if (!human || human == &owner) return false;
    return FactionsManager::Instance().GetRelations(human->Faction, owner.Faction) == Relations::Friendly;
}

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    // The cast drops the fraction: 10 stamina at 4 per shot gives 2 shots. A cost of zero falls
    // through to the stored count, which avoids dividing by zero.
    if (const Game::Player* hero = HeroOwner(); hero && EnergyPerShot > 0.f)
        return static_cast<int>(hero->stats.stamina.Current / EnergyPerShot);
    return ammoInCartridgeCount;
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    // The amount's sign only tells spending from adding: a spending call takes one EnergyPerShot
    // from the hero and nothing from another owner.
    if (amount < 0 && WeaponOwner()) {
        if (Game::Player* hero = player.get()) hero->stats.stamina.Change(-EnergyPerShot);
    } else {
        SetAmmoInCartridgeCount(AmmoInCartridgeCount() + amount);
    }
    if (AmmoChangedEvent) AmmoChangedEvent(*this);
}

void EnergyAmmoRangedWeapon::OnFrame() {
    RangedWeapon::OnFrame();
    const int count = AmmoInCartridgeCount();
    if (count == shownCount) return;
    shownCount = count;
    if (AmmoChangedEvent) AmmoChangedEvent(*this);
}

RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    const float now = static_cast<float>(Engine::Time::time());
    LastGetStateTime = now;
    if (const HitEntity* owner = WeaponOwner(); owner && AimsAtFriendly(*this, *owner, player != nullptr, AttackDistance))
        return RangedAttackState::ShootInFriendly;
    if (now - lastAttackTime < AttackDelay) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    if (AmmoInCartridgeCount() > 0) return RangedAttackState::Shoot;
    return RangedAttackState::Idle;
}

} // namespace Game::Weapons
