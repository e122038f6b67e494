#pragma once
// A weapon the weapon controller holds. For now what the aim casts and the shooting rhythm read: reach,
// pace, and for guns the muzzle; shooting and blows come with the combat work.
#include "combat/WeaponTypes.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Weapons {

class Weapon : public Engine::Component {
    VANTAGE_COMPONENT("Weapon")
public:
    // Metres a shot or blow reaches.
    float AttackDistance = 100.f;
    // Seconds between attacks.
    float AttackDelay = 0.5f;

    virtual WeaponArchetype Archetype() const { return WeaponArchetype::None; }

    template <class B> static void Describe(B& t) {
        t.Field("AttackDistance", &Weapon::AttackDistance);
        t.Field("AttackDelay", &Weapon::AttackDelay);
    }
};

class RangedWeapon : public Weapon {
    VANTAGE_COMPONENT("RangedWeapon")
public:
    // Its forward axis is the barrel's direction.
    Engine::Ref<Engine::SceneObject> Muzzle;
    // Shots may leave backwards from the muzzle.
    bool IgnoreMuzzleDirection = false;

    WeaponArchetype Archetype() const override { return WeaponArchetype::Ranged; }

    template <class B> static void Describe(B& t) {
        Weapon::Describe(t);
        t.Field("Muzzle", &RangedWeapon::Muzzle);
        t.Field("IgnoreMuzzleDirection", &RangedWeapon::IgnoreMuzzleDirection);
    }
};

} // namespace Game::Weapons
