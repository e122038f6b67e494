// Sounds, swimming, drowning, hits, drops on death and the attack snapshot.
#include "core/pool/PoolManager.h"
#include "engine/time/Clock.h"
#include "tests/character/human/HumanFixture.h"

namespace HumanTest {
namespace {

// A silent mono clip at 8000 samples per second: 10 s makes 80000 samples and 0.5 s makes 4000.
// Just the name and the length matter to these tests.
std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float seconds = 10.f) {
    return Engine::AudioClip::Create(name, static_cast<int>(seconds * 8000.f), 1, 8000);
}

// Footsteps run once per physics step of 0.02 s; calls here reuse the last step's time.
int CallsUntilNextPlay(HumanRig& r, int limit) {
    // Compares with the count at entry, so earlier plays need not be cleared. The result counts
    // from 1, and -1 means the limit ran out without a new play.
    const size_t before = r.body->plays.size();
    for (int i = 1; i <= limit; ++i) {
        r.body->Footsteps();
        if (r.body->plays.size() > before) return i;
    }
    return -1;
}

// Checks when one clip gives way to the next, counted in calls instead of real time.
TEST(HumanFootstepsTest, ThePaceFollowsTheInput) {
    struct Case {
        float input;
        int calls; // until the next clip; 0: no footsteps at all
    };
    // A 10 s clip at pace 2 turns after 5 s; at input 0.25 the pace is 0.125: after 80 s.
    const Case cases[] = {{1.f, 250}, {0.25f, 4000}, {0.05f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "input " << c.input);
        HumanRig r;
        r.body->footsteps = {Clip("step0"), Clip("step1")};
        // Negative and sideways on purpose: the size of the input must count, not its sign.
        r.anim->strafeAmount = -c.input;
        // Without ground below there would be no footsteps, and the case with zero calls would
        // pass for the wrong reason.
        ASSERT_TRUE(r.sensor->AboveGround());
        r.body->Footsteps();
        if (c.calls == 0) {
            EXPECT_FALSE(r.body->AudioSource->isPlaying());
            continue;
        }
        ASSERT_TRUE(r.body->AudioSource->isPlaying());
        EXPECT_EQ(r.body->AudioSource->clip->name(), "step0");
        // Allows twice the expected number, so a late change still reports its count instead of
        // -1.
        const int calls = CallsUntilNextPlay(r, 2 * c.calls);
        // The first call above already used one step, hence one less: 249 or 3999. The margin of 2
        // absorbs rounding in the summed times.
        EXPECT_NEAR(calls, c.calls - 1, 2);
        // The opening "step0" was seen on the audio source and is not in the list; the change to
        // "step1" is what goes through PlayStepSound.
        EXPECT_EQ(r.body->plays, std::vector<std::string>{"step1"});
    }
}

// Covers the choice between the two clip lists, the wrap at the end of a list and what happens
// when the list in use is empty.
TEST(HumanFootstepsTest, InWaterSplashesTakeTurnsAndEmptyListsPlayNothing) {
    HumanRig r;
    r.anim->forwardAmount = 1.f;
    r.body->footsteps = {Clip("step0", 0.5f), Clip("step1", 0.5f)};
    r.body->SwimSplashes = {Clip("splash0", 0.5f), Clip("splash1", 0.5f), Clip("splash2", 0.5f)};
    // Set by hand, with no physics step afterwards, so the sensor gets no chance to overrule it.
    r.body->IsInWater = true;
    r.body->Footsteps();
    // At the pace of 2 seen above, a 0.5 s clip turns after 0.25 s, about 13 calls, which fits in
    // the limit of 20.
    for (int i = 0; i < 3; ++i)
        CallsUntilNextPlay(r, 20);
    // "splash0" opened the round unrecorded, so the list begins with "splash1" and the third
    // change wraps back to the start.
    EXPECT_EQ(r.body->plays, (std::vector<std::string>{"splash1", "splash2", "splash0"}));

    r.body->SwimSplashes.clear();
    r.body->plays.clear();
    // The footsteps list still has its clips, so -1 also shows that they do not replace missing
    // splashes.
    EXPECT_EQ(CallsUntilNextPlay(r, 40), -1);

    HumanRig silent;
    silent.anim->forwardAmount = 1.f;
    silent.body->Footsteps();
    EXPECT_FALSE(silent.body->AudioSource->isPlaying());
    EXPECT_EQ(CallsUntilNextPlay(silent, 40), -1);
}

TEST(HumanFootstepsTest, NoStepsWithoutGroundOrWaterBelow) {
    HumanRig r;
    r.body->footsteps = {Clip("step0")};
    r.anim->forwardAmount = 1.f;
    // An empty mask matches no layer. The sensor found ground during the rig's own step, so
    // another step is needed before it notices the change.
    r.sensor->SurfaceLayerMask = 0;
    r.w.StepPhysics(1);
    r.body->Footsteps();
    EXPECT_FALSE(r.body->AudioSource->isPlaying());
}

TEST(HumanSwimTest, PullsTowardTheSwimHeightAndPutsTheWeaponAway) {
    HumanRig r;
    r.weapons->name = "Bat";
    r.w.StepPhysics(1);
    // No water seen yet: the surface reads -1000, so pull with a known surface instead.
    r.body->transform().SetPosition(Vector3(0, 0, 0));
    // The box reaches from y = -3 to 7, yet the surface height expected below is 2: it follows the
    // lake object's own position, not the top of its collider.
    Engine::SceneObject* lake = r.w.Create("Lake");
    lake->SetLayer(Engine::Layers::NameToLayer("Water"));
    lake->transform().SetPosition(Vector3(0, 2, 0));
    auto* box = lake->AddComponent<Engine::BoxCollider>();
    box->size = Vector3(10, 10, 10);
    // A trigger reports the overlap without pushing anything out of the water.
    box->isTrigger = true;
    // Gives the sensor object a shape that can overlap the water.
    r.sensor->gameObject().AddComponent<Engine::SphereCollider>()->radius = 0.2f;
    r.w.StepPhysics(2);
    ASSERT_FLOAT_EQ(r.sensor->CurrWaterSurfaceHeight(), 2.f);
    // Sets a known start right before the call. An x of 1 reveals a pull that would also drag the
    // body sideways.
    r.body->transform().SetPosition(Vector3(1, 0, 0));
    r.body->Swim();
    // One step of 0.02 s at 5 per second: a tenth of the way to 2 - 1.6.
    EXPECT_NEAR(r.body->transform().position().y, 0.04f, 1e-4f);
    EXPECT_FLOAT_EQ(r.body->transform().position().x, 1.f);
    // The weapon was a bat, so the first call switches to fists. The fake then answers "Fists",
    // and the second call must not switch again.
    EXPECT_EQ(r.weapons->fistsActivations, 1);
    r.body->Swim();
    EXPECT_EQ(r.weapons->fistsActivations, 1);
}

TEST(HumanDamageTest, DrowningHurtsPerSecondWhileAlive) {
    HumanRig r;
    r.body->Drowning(0.f, 2.f);
    // The rate of 10 per second is scaled by the second argument: a step of 0.02 s costs 10 * 2 *
    // 0.02 = 0.4.
    EXPECT_NEAR(r.body->Health.Current, 100.f - 10.f * 2.f * Engine::Time::deltaTime(), 1e-4f);
    EXPECT_EQ(r.body->LastDamageType, Game::DamageType::Water);
}

TEST(HumanDamageTest, HitsAreNeverCriticalAndAnAttackerRaisesTheAlarm) {
    HumanRig r;
    // Both hits ask for a critical one through the last argument, and the effect lines must still
    // lack the suffix. The first has no attacker and so raises no alarm.
    r.body->OnHit(Game::DamageType::Bullet, nullptr, 5.f, Vector3(0.f), Vector3(0, 0, 1), 0.f, true);
    r.body->OnHit(Game::DamageType::Bullet, r.hero, 5.f, Vector3(0.f), Vector3(0, 0, 1), 0.f, true);
    EXPECT_EQ(r.journal.lines,
              (std::vector<std::string>{"effect Hit_Effect/Blood", "effect Hit_Effect/Blood", "alarm 20"}));
    EXPECT_FLOAT_EQ(r.body->Health.Current, 90.f);
}

TEST(HumanDeathTest, DropsMoneyBehindAndAHealthPackOrAmmunitionAhead) {
    struct Case {
        const char* name;
        float heroHealth;
        bool ranged;
        const char* ahead; // none: only money
    };
    // The hero's health decides, with 50 still low enough for a health pack. The first case also
    // holds a gun, which shows that the pack takes precedence over ammunition.
    const Case cases[] = {
        {"hero at 50", 50.f, true, "health -1"},
        {"hero at 51 with a gun in hand", 51.f, true, "ammo 3"},
        {"hero at 51 with fists", 51.f, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HumanRig r;
        r.hero->Health.Current = c.heroHealth;
        if (c.ranged) {
            r.weapons->archetype = Game::Weapons::WeaponArchetype::Ranged;
            r.weapons->ammoType = Game::Weapons::AmmoTypes::mm762;
        }
        // Taken before the death, because the drops are measured from where the body stood.
        const Vector3 at = r.body->transform().position();
        r.body->Die();
        // Drops come from inside the death, before the hit's effect.
        ASSERT_GE(r.journal.lines.size(), 2u);
        EXPECT_EQ(r.journal.lines[0], "money");
        EXPECT_EQ(r.journal.lines.back(), "effect Hit_Effect/Blood");
        // The body is not rotated and faces +z. From (0, 1, 0) the money lands at (0, 1, -1) and
        // the other drop at (0, 1, 1).
        EXPECT_NEAR(Engine::Math::Distance(r.journal.points[0], at - Vector3(0, 0, 1)), 0.f, 1e-4f);
        if (c.ahead) {
            ASSERT_EQ(r.journal.lines.size(), 3u);
            EXPECT_EQ(r.journal.lines[1], c.ahead);
            EXPECT_NEAR(Engine::Math::Distance(r.journal.points[1], at + Vector3(0, 0, 1)), 0.f, 1e-4f);
        } else {
            EXPECT_EQ(r.journal.lines.size(), 2u);
        }
        // Death always leaves a ragdoll.
        EXPECT_TRUE(r.KnockedDown());
    }
}

TEST(HumanDeathTest, ABodyUnderThePoolsObjectDropsNothing) {
    HumanRig r;
    // Being a child of the pool's object is what suppresses both the drops and the ragdoll; the
    // death itself and its effect still happen.
    r.body->transform().SetParent(&r.pool->transform());
    r.body->Die();
    EXPECT_TRUE(r.body->IsDead());
    EXPECT_EQ(r.journal.lines, std::vector<std::string>{"effect Hit_Effect/Blood"});
    EXPECT_EQ(r.Ragdoll(), nullptr);
}

// Each row sets up a weapon and lists the snapshot that UpdateAttackState must build from it.
// Aiming and being able to attack are separate: a reloading gun or fists cooling down still aim.
TEST(HumanAttackStateTest, TheSnapshotFollowsTheWeaponInHand) {
    using Game::MeleeAttackState;
    using Game::RangedAttackState;
    using Game::Weapons::WeaponArchetype;
    struct Case {
        const char* name;
        WeaponArchetype archetype;
        bool attack, cooldown;
        RangedAttackState ranged;
        MeleeAttackState nextBlow;
        MeleeAttackState expectMelee;
        RangedAttackState expectRanged;
        bool aim, canAttack;
    };
    const Case cases[] = {
        {"gun, no attack", WeaponArchetype::Ranged, false, false, RangedAttackState::Shoot,
         MeleeAttackState::None, MeleeAttackState::None, RangedAttackState::None, false, false},
        {"gun that can shoot", WeaponArchetype::Ranged, true, false, RangedAttackState::Shoot,
         MeleeAttackState::None, MeleeAttackState::None, RangedAttackState::Shoot, true, true},
        {"gun reloading", WeaponArchetype::Ranged, true, false, RangedAttackState::Recharge,
         MeleeAttackState::None, MeleeAttackState::None, RangedAttackState::Recharge, true, false},
        {"fists cooling down", WeaponArchetype::Melee, true, true, RangedAttackState::Idle,
         MeleeAttackState::PunchLeft1, MeleeAttackState::Idle, RangedAttackState::None, true, false},
        {"fists with a blow", WeaponArchetype::Melee, true, false, RangedAttackState::Idle,
         MeleeAttackState::PunchRight2, MeleeAttackState::PunchRight2, RangedAttackState::None, true, true},
        {"fists with no blow", WeaponArchetype::Melee, true, false, RangedAttackState::Idle,
         MeleeAttackState::Idle, MeleeAttackState::Idle, RangedAttackState::None, false, false},
    };
    // One rig serves all rows, so a value left over from the previous snapshot would show up as a
    // mismatch.
    HumanRig r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.weapons->archetype = c.archetype;
        r.weapons->cooldown = c.cooldown;
        r.weapons->rangedState = c.ranged;
        // Both weapon kinds get a distinctive type whatever the archetype, so a snapshot that
        // reads the wrong kind is caught.
        r.weapons->rangedType = Game::Weapons::RangedWeaponType::Shotgun;
        r.weapons->meleeState = c.nextBlow;
        r.weapons->meleeType = Game::Weapons::MeleeWeaponType::Knife;
        const Game::AttackState& s = r.body->UpdateAttackState(c.attack);
        const bool ranged = c.archetype == WeaponArchetype::Ranged;
        EXPECT_EQ(s.MeleeAttackState, c.expectMelee);
        EXPECT_EQ(s.RangedAttackState, c.expectRanged);
        // The gun's type is reported even without an attack, whereas the melee type below falls
        // back to Hand unless a melee attack is asked for.
        EXPECT_EQ(s.RangedWeaponType,
                  ranged ? Game::Weapons::RangedWeaponType::Shotgun : Game::Weapons::RangedWeaponType::None);
        EXPECT_EQ(s.MeleeWeaponType, !ranged && c.attack ? Game::Weapons::MeleeWeaponType::Knife
                                                         : Game::Weapons::MeleeWeaponType::Hand);
        EXPECT_EQ(s.Aim, c.aim);
        EXPECT_EQ(s.CanAttack, c.canAttack);
    }
    r.weapons->archetype = WeaponArchetype::Ranged;
    // Zero rounds matter to a gun alone; with a melee weapon the same count is ignored.
    r.weapons->ammo = 0;
    EXPECT_FALSE(r.body->CheckWeaponAmmoExist());
    r.weapons->archetype = WeaponArchetype::Melee;
    EXPECT_TRUE(r.body->CheckWeaponAmmoExist());
}

} // namespace
} // namespace HumanTest
