// Blows: the damage window of a swing opens at a fifth of the move and closes at its end, a victim is hit
// once per swing, the wielder and friends never, and a faster hero swings in less time.
#include "combat/MeleeWeapon.h"
#include "engine/physics/Colliders.h"
#include "tests/combat/CombatFixture.h"

namespace CombatTest {
namespace {

using Game::MeleeAttackState;
using Game::Weapons::MeleeDamageTrigger;
using Game::Weapons::MeleeWeapon;

// Swing builds one armed wielder and lets a test play a blow by hand: Start begins the move,
// stepping the world moves its clock, and Touch stands in for the physics callback that reports a
// victim inside the trigger. Damage comes back through the weapon's event, where hits counts the
// blows and the victim loses a fixed 20. That handler captures this, so a Swing has to stay where
// it was constructed.
struct Swing {
    CombatWorld t;
    Game::HitEntity* wielder = nullptr;
    MeleeWeapon* fists = nullptr;
    MeleeDamageTrigger* trigger = nullptr;
    int hits = 0;

    explicit Swing(Faction faction = Faction::Player) {
        wielder = t.Owner(faction);
        // The weapon is put together switched off and turned on once its trigger and move list are
        // in place, so nothing that runs on activation meets a half-filled weapon.
        Engine::SceneObject* w = t.w.Create("Fists", &wielder->gameObject());
        w->SetActive(false);
        fists = w->AddComponent<MeleeWeapon>();
        fists->Archetype = Game::Weapons::WeaponArchetype::Melee;
        fists->AttackDelay = 0.5f;
        fists->Damage = 20.f;
        Engine::SceneObject* hit = t.w.Create("Hit", w);
        hit->AddComponent<Engine::SphereCollider>()->isTrigger = true;
        trigger = hit->AddComponent<MeleeDamageTrigger>();
        fists->MeleeAnimations = {{MeleeAttackState::PunchRight1, trigger, 1.f}};
        w->SetActive(true);
        fists->Init();
        fists->InflictDamageEvent = [this](Game::Weapons::Weapon&, Game::HitEntity* owner, Game::HitEntity* victim,
                                           const Vector3& at, const Vector3& dir, float) {
            ++hits;
            victim->OnHit(Game::DamageType::MeleeHit, owner, 20.f, at, dir);
        };
    }
    // The victim's collider, as the trigger sees it in every physics step.
    void Touch(Game::HitEntity* victim) { trigger->OnTriggerStay(*victim->GetComponent<Engine::Collider>()); }
    void Start() { fists->MeleeAttack(static_cast<int>(MeleeAttackState::PunchRight1)); }
};

TEST(MeleeWeapon, AVictimInsideTheWholeSwingIsHitOnceAndAgainNextSwing) {
    Swing s;
    Game::HitEntity* gang = s.t.Body("Gang", {0, 0, 0.5f}, Faction::Gang);
    s.Start();
    s.Touch(gang);
    EXPECT_EQ(s.hits, 0) << "before a fifth of the move";
    // At 60 frames a second 18 steps are 0.3 s, past the opening at 0.2 s of this 1 s move.
    s.t.w.Step(18); // 0.3 s
    s.Touch(gang);
    s.Touch(gang);
    EXPECT_EQ(s.hits, 1);
    // 18 + 48 = 66 steps, or 1.1 s.
    s.t.w.Step(48); // past 1 s: closed
    s.Touch(gang);
    EXPECT_EQ(s.hits, 1);
    s.Start();
    s.t.w.Step(18);
    s.Touch(gang);
    EXPECT_EQ(s.hits, 2) << "the next swing hits again";
    EXPECT_FLOAT_EQ(gang->Health.Current, gang->Health.Max - 40.f);
}

TEST(MeleeWeapon, NeitherTheWielderNorAFriendIsHit) {
    Swing s(Faction::Police);
    Game::HitEntity* civilian = s.t.Body("Civilian", {0, 0, 0.5f}, Faction::Civilian);
    s.Start();
    s.t.w.Step(18);
    s.Touch(civilian);
    s.trigger->OnTriggerStay(*s.wielder->gameObject().AddComponent<Engine::BoxCollider>());
    EXPECT_EQ(s.hits, 0);
    EXPECT_TRUE(s.trigger->HitedObjects().empty()) << "a friend is not even recorded";
}

TEST(MeleeWeapon, TwiceTheAttackSpeedHalvesTheDelayAndTheWindow) {
    Swing s;
    Game::HitEntity* gang = s.t.Body("Gang", {0, 0, 0.5f}, Faction::Gang);
    // Both times are divided by the speed: 0.5 / 2 = 0.25 and 1 / 2 = 0.5. The window therefore
    // runs from 0.1 s to 0.5 s.
    s.fists->UpdateDelay(2.f);
    EXPECT_FLOAT_EQ(s.fists->AttackDelay, 0.25f);
    EXPECT_FLOAT_EQ(s.fists->MeleeAnimations[0].AnimationLength, 0.5f);
    s.Start();
    s.t.w.Step(4); // 0.067 s: not yet open
    s.Touch(gang);
    EXPECT_EQ(s.hits, 0);
    s.t.w.Step(14); // 0.3 s
    s.Touch(gang);
    EXPECT_EQ(s.hits, 1);
    s.Start();
    // No touch falls inside this second window, so the count stays at 1 although the victim could
    // have been hit afresh.
    s.t.w.Step(36); // 0.6 s: closed again
    s.Touch(gang);
    EXPECT_EQ(s.hits, 1);
}

TEST(MeleeWeapon, InsideTheCooldownNoMoveIsChosen) {
    Swing s;
    // 0.6 s outlasts the 0.5 s delay.
    s.t.Pass(0.6f);
    EXPECT_EQ(s.fists->GetMeleeAttackState(), MeleeAttackState::PunchRight1);
    s.Start();
    EXPECT_EQ(s.fists->GetMeleeAttackState(), MeleeAttackState::Idle);
    // With the cooldown over and no moves listed the answer is None, distinct from the Idle given
    // while cooling down.
    s.fists->MeleeAnimations.clear();
    s.t.Pass(0.6f);
    EXPECT_EQ(s.fists->GetMeleeAttackState(), MeleeAttackState::None);
}

} // namespace
} // namespace CombatTest
