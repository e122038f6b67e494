#pragma once
// Fists, bats, knives, axes and blades. A blow is timed by the wielder's animation: when an attack move
// starts, the weapon opens the damage window of that move's trigger volume from a fifth of the move to
// its end, and each victim inside is hit at most once per swing.
#include <vector>

#include "character/body/HumanAttackState.h"
#include "combat/Weapon.h"
#include "engine/time/Routine.h"

namespace Game {
class Player;
}

namespace Game::Weapons {

class MeleeDamageTrigger;

class MeleeWeapon : public Weapon {
    VANTAGE_COMPONENT("MeleeWeapon")
public:
    // Metres of the noise a hero's swing makes.
    static constexpr int AlarmRange = 5;

    struct MeleeAnim {
        MeleeAttackState AnimationState = MeleeAttackState::None;
        Engine::Ref<MeleeDamageTrigger> DamageTrigger;
        float AnimationLength = 1.f;
        template <class B> static void Describe(B& t) {
            t.Field("AnimationState", &MeleeAnim::AnimationState);
            t.Field("DamageTrigger", &MeleeAnim::DamageTrigger);
            t.Field("AnimationLength", &MeleeAnim::AnimationLength);
        }
    };

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;

    void Init() override;
    using Weapon::Init;
    void DeInit() override { DeactivateDamageTriggers(); }
    // Blows come from the animation, not from these.
    void Attack(HitEntity*) override {}
    void Attack(HitEntity*, const Engine::Vector3&) override {}
    void Attack(HitEntity*, HitEntity*) override {}

    void InitUpgrades();
    void UpdateDelay(float attackSpeed);
    // Only a faster attack speed than the one applied counts.
    void UpdateStats(Game::Player* player);
    MeleeAttackState GetMeleeAttackState();
    void MeleeAttack(int attackState);
    void HitAlarm();
    void DeactivateDamageTriggers();
    void SetDamage(float newDamage) { Damage = newDamage; }
    Engine::Routine TriggerController(Engine::Ref<MeleeDamageTrigger> trigger, float timer, bool status);
    int AnimationRandom() const { return animationRandom; }
    float AttackSpeedApplied() const { return meleeWeaponPlayerAttackSpeed; }
    Game::Player* HeroOwner() const;

    template <class B> static void Describe(B& t) {
        Weapon::Describe(t);
        t.Field("MeleeType", &MeleeWeapon::MeleeType);
        t.Field("MeleeAnimations", &MeleeWeapon::MeleeAnimations);
    }

protected:
    void OnWeaponStart() override;

private:
    int animationRandom = 0;
    float meleeWeaponPlayerAttackSpeed = 1.f;
    float baseDelay = 0.f;
    std::vector<float> animationsLength;
    bool upgradesReady = false;
};

// A trigger volume on a limb or a weapon whose window a swing opens.
class MeleeDamageTrigger : public Engine::Component {
    VANTAGE_COMPONENT("MeleeDamageTrigger")
public:
    bool DebugLog = false;

    void Init(MeleeWeapon& weapon);
    // Opening forgets the victims of the last swing.
    void SetAttackStatus(bool status);
    bool IsActive() const { return isActive; }
    const std::vector<Engine::Ref<HitEntity>>& HitedObjects() const { return hitedObjectsList; }
    HitEntity* Owner() const { return owner.get(); }
    // The victim a collider stands for: a bone's receiver hands over to the body it belongs to.
    static HitEntity* VictimOf(Engine::Collider& collider);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override { OnTriggerEnter(other); }

    template <class B> static void Describe(B& t) { t.Field("DebugLog", &MeleeDamageTrigger::DebugLog); }

private:
    Engine::Ref<HitEntity> owner;
    Engine::Ref<MeleeWeapon> parentWeapon;
    bool isActive = false;
    std::vector<Engine::Ref<HitEntity>> hitedObjectsList;
};

} // namespace Game::Weapons
