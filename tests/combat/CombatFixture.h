#pragma once
// The targeting world of the character tests with a pool, a shop ledger read afresh, and helpers that
// make guns, ammunition items and containers.
#include "combat/AmmoManager.h"
#include "combat/RangedWeapon.h"
#include "core/pool/PoolManager.h"
#include "items/GameItem.h"
#include "shop/ShopManager.h"
#include "shop/ShopTypes.h"
#include "tests/character/interaction/TargetFixture.h"

namespace CombatTest {

using Engine::Vector3;
using Game::Faction;
using Game::Weapons::AmmoTypes;
using Game::Weapons::RangedWeapon;

class CombatWorld : public TargetTest::TargetWorld {
public:
    CombatWorld() {
        Game::Shop::ShopManager::ResetLoaded();
        w.Create("Pool")->AddComponent<Game::PoolManager>();
    }
    ~CombatWorld() { Game::Shop::ShopManager::ResetLoaded(); }

    // A gun at the origin, its muzzle along +z, held by the owner; taken in hand, it loaded from the reserve.
    RangedWeapon* Gun(Game::HitEntity* owner, int capacity, int reserve) {
        Engine::SceneObject* o = w.Create("Gun");
        auto* gun = o->AddComponent<RangedWeapon>();
        gun->Archetype = Game::Weapons::WeaponArchetype::Ranged;
        Engine::SceneObject* muzzle = w.Create("Muzzle", o);
        gun->Muzzle = muzzle;
        gun->AttackDelay = 0.01f;
        gun->AmmoCartridgeCapacity = capacity;
        gun->AmmoOutOfCartridgeCount = reserve;
        gun->TracerType = "None";
        gun->MuzzleFireType = "None";
        if (owner) owner->transform().SetForward({0, 0, 1});
        gun->Init(owner);
        return gun;
    }
    Game::Items::GameItemAmmo* AmmoItem(int id, AmmoTypes type, int stack) {
        Engine::SceneObject* o = w.Create("AmmoItem");
        o->SetActive(false);
        auto* item = o->AddComponent<Game::Items::GameItemAmmo>();
        item->ID = id;
        item->AmmoType = type;
        item->ShopVariables.PerStackAmount = stack;
        return item;
    }
    Game::Weapons::AmmoManager* Ammo() {
        if (!ammo) ammo = w.Create("Ammo")->AddComponent<Game::Weapons::AmmoManager>();
        return ammo;
    }
    // Lets game time pass beyond the guns' cooldowns.
    void Pass(float seconds) { w.Step(static_cast<int>(seconds * 60.f) + 1); }

    Game::Weapons::AmmoManager* ammo = nullptr;
};

} // namespace CombatTest
