/*
 * Checks the helper's three operations, damage, ragdoll and the ads timer, along with the target
 * it picks and the errors it raises. HelperWorld builds the scene, and its AddHelper method
 * configures an inactive helper before activating it, because the target is settled at that
 * moment. Heroes, managers and entities must therefore exist before AddHelper is called. Results
 * are read from the target's health, the probe hero's call list, the caught exception text or the
 * world's log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/PlayerManager.h"
#include "character/tools/TestsHelper.h"
#include "progression/HelpfullAdsManager.h"
#include "tests/character/tools/ProbePlayer.h"
#include "tests/support/Harness.h"

namespace {

using CharacterToolsTest::ProbePlayer;
using Game::HitEntity;
using Game::Tools::TestsHelper;

struct HelperWorld {
    Engine::Testing::World w;

    // Created inactive so fields set by the caller are in place when creation runs.
    TestsHelper* AddHelper(const std::function<void(TestsHelper&)>& setUp = {}) {
        Engine::SceneObject* o = w.Create("TestsHelper");
        o->SetActive(false);
        auto* helper = o->AddComponent<TestsHelper>();
        // setUp defaults to an empty function, and calling an empty std::function throws
        // std::bad_function_call.
        if (setUp) setUp(*helper);
        o->SetActive(true);
        return helper;
    }
    // Both managers are created here: PlayerManager knows the hero, and without
    // PlayerInteractionsManager the helper ends up with no target.
    ProbePlayer* AddHeroWithManagers() {
        auto* hero = w.Create("Hero")->AddComponent<ProbePlayer>();
        w.Create("Players")->AddComponent<Game::PlayerManager>()->Player = hero;
        w.Create("Interactions")->AddComponent<Game::PlayerInteractionsManager>();
        return hero;
    }
};

TEST(TestsHelper, TargetsTheHeroUnlessGivenAnEntity) {
    HelperWorld t;
    ProbePlayer* hero = t.AddHeroWithManagers();
    auto* other = t.w.Create("Other")->AddComponent<HitEntity>();
    EXPECT_EQ(t.AddHelper()->CurrentHitEntity.get(), hero);
    // An entity assigned during setup wins over the hero, although the hero is available in the
    // same world.
    EXPECT_EQ(t.AddHelper([&](TestsHelper& h) { h.CurrentHitEntity = other; })->CurrentHitEntity.get(),
              other);
}

TEST(TestsHelper, WithoutInteractionsManagerHasNoTarget) {
    HelperWorld t;
    EXPECT_EQ(t.AddHelper()->CurrentHitEntity.get(), nullptr);
}

TEST(TestsHelper, SetDamageHitsWithInstantDamageFromNobody) {
    HelperWorld t;
    auto* target = t.w.Create("Target")->AddComponent<HitEntity>();
    target->Initialization(true);
    target->Health.Current = 80.f;
    TestsHelper* helper = t.AddHelper([&](TestsHelper& h) {
        h.CurrentHitEntity = target;
        h.dmg = 40.f;
    });
    HitEntity* owner = nullptr;
    target->DamageEvent.Add([&](float, HitEntity* o) { owner = o; });
    // Starts from a different damage type, so finding Instant afterwards proves that this hit
    // wrote it.
    target->LastDamageType = Game::DamageType::Bullet;
    helper->SetDamage();
    // 80 health minus 40 damage leaves 40, so the hit arrives in full and the target survives.
    EXPECT_FLOAT_EQ(target->Health.Current, 40.f);
    EXPECT_EQ(target->LastDamageType, Game::DamageType::Instant);
    EXPECT_EQ(owner, nullptr);
    EXPECT_FALSE(target->IsDead());
}

TEST(TestsHelper, DefaultDamageOfAHundredKillsAFreshEntity) {
    HelperWorld t;
    auto* target = t.w.Create("Target")->AddComponent<HitEntity>();
    target->Initialization(true);
    // Each AddHelper call makes a separate helper: this one only shows the default amount, and the
    // next one deals it.
    EXPECT_FLOAT_EQ(t.AddHelper([&](TestsHelper& h) { h.CurrentHitEntity = target; })->dmg, 100.f);
    t.AddHelper([&](TestsHelper& h) { h.CurrentHitEntity = target; })->SetDamage();
    EXPECT_TRUE(target->IsDead());
}

TEST(TestsHelper, RaisesWhenNothingFitsTheOperation) {
    enum class Target { None, PlainEntity };
    struct Case {
        const char* name;
        Target target;
        // A pointer to member lets one loop run different operations, so each row pairs an
        // operation with the exact error text it must raise.
        void (TestsHelper::*op)();
        const char* text;
    } cases[] = {
        {"damage without entity", Target::None, &TestsHelper::SetDamage,
         "Don't have hit entity for set damage"},
        {"ragdoll without entity", Target::None, &TestsHelper::ChangeOnRagdoll,
         "Don't have hit entity for change on ragdoll"},
        {"ragdoll of a non-human", Target::PlainEntity, &TestsHelper::ChangeOnRagdoll,
         "Can't change on ragdoll"},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps an entity of one row from being found by the next.
        HelperWorld t;
        HitEntity* entity =
            c.target == Target::PlainEntity ? t.w.Create("Box")->AddComponent<HitEntity>() : nullptr;
        TestsHelper* helper = t.AddHelper([&](TestsHelper& h) { h.CurrentHitEntity = entity; });
        try {
            (helper->*c.op)();
            // Reached only when the operation returned normally. ADD_FAILURE does not leave the
            // test, so the remaining rows still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.text) << c.name;
        }
    }
}

// No entity is given, so the helper falls back to the hero, whose probe records the request as
// text. With CanWakeUp true the entry reads "Ragdoll wake 1 drown 0".
TEST(TestsHelper, ChangeOnRagdollPassesWakeUpAndNeverDrowning) {
    for (bool canWakeUp : {true, false}) {
        HelperWorld t;
        ProbePlayer* hero = t.AddHeroWithManagers();
        t.AddHelper([&](TestsHelper& h) { h.CanWakeUp = canWakeUp; })->ChangeOnRagdoll();
        // ASSERT stops the test here if nothing was recorded, since indexing an empty vector below
        // would be undefined.
        ASSERT_EQ(hero->calls.size(), 1u);
        EXPECT_EQ(hero->calls[0], std::string("Ragdoll wake ") + (canWakeUp ? "1" : "0") + " drown 0");
    }
}

TEST(TestsHelper, HelpfulAdsZeroesTheHelpTimer) {
    HelperWorld t;
    auto* ads = t.w.Create("Ads")->AddComponent<Game::HelpfullAdsManager>();
    // A non-zero start makes the reset visible: 45 has to become 0.
    ads->HelpTimerLength = 45.f;
    t.AddHelper()->HelpfulAds();
    EXPECT_FLOAT_EQ(ads->HelpTimerLength, 0.f);
}

TEST(TestsHelper, HelpfulAdsWithoutManagerOnlyLogs) {
    HelperWorld t;
    t.AddHelper()->HelpfulAds();
    EXPECT_TRUE(t.w.log.Contains("HelpfullAdsManager is not initialized", Engine::LogLevel::Error));
}

} // namespace
