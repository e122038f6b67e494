#pragma once
// Combo buffs that change the hero's or the weapon's values per stack and put back, when they stop, the
// values they read when they started.
#include "character/body/Defence.h"
#include "combat/combos/BaseComboEffect.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace Game {

class AnimationController;
class Human;
class Player;
namespace Weapons {
class Weapon;
}

// The hero of the scene's player manager, none without one.
Player* ComboHero();

class SpeedBurstCombo : public BaseComboEffect {
    VANTAGE_COMPONENT("SpeedBurstCombo")
public:
    float SpeedPercentPerStack = 10.f;

    void OnStart() override;

    template <class B> static void Describe(B& t) {
        DescribeComboEffect(t);
        t.Field("SpeedPercentPerStack", &SpeedBurstCombo::SpeedPercentPerStack);
    }

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    bool Capture();

    Engine::Ref<AnimationController> animationController;
    Engine::Vector2 originalSpeedMults{1.f, 1.f};
    float originalAirSpeed = 0.f;
    float originalClimbeSpeed = 0.f;
};

class DamageBurstCombo : public BaseComboEffect {
    VANTAGE_COMPONENT("DamageBurstCombo")
public:
    float DamagePercentPerStack = 10.f;

    void OnStart() override;

    template <class B> static void Describe(B& t) {
        DescribeComboEffect(t);
        t.Field("DamagePercentPerStack", &DamageBurstCombo::DamagePercentPerStack);
    }

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    bool Capture();
    void Apply(float damage);

    Engine::Ref<Weapons::Weapon> linkedWeapon;
    float originalDamage = 0.f;
};

class DefenceBurstCombo : public BaseComboEffect {
    VANTAGE_COMPONENT("DefenceBurstCombo")
public:
    Defence DefencePerStack;

    void OnStart() override;

    template <class B> static void Describe(B& t) {
        DescribeComboEffect(t);
        t.Field("DefencePerStack", &DefenceBurstCombo::DefencePerStack);
    }

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    bool Capture();

    Engine::Ref<Player> player;
    Defence originalDefence;
};

// Keeps the hero on his feet: no knock-down by collisions, by explosions, or both.
class ImuneToFallCombo : public BaseComboEffect {
    VANTAGE_COMPONENT("ImuneToFallCombo")
public:
    bool CollisionInvul = false;
    bool ExplosionInvul = false;

    void OnStart() override;

    template <class B> static void Describe(B& t) {
        DescribeComboEffect(t);
        t.Field("CollisionInvul", &ImuneToFallCombo::CollisionInvul);
        t.Field("ExplosionInvul", &ImuneToFallCombo::ExplosionInvul);
    }

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    Engine::Ref<Player> player;
    // The hero's immunity is a count other sources hold too: the buff gives back only what it took.
    bool holdsCollision = false;
    bool holdsExplosion = false;
};

} // namespace Game
