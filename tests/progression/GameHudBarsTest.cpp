// The real game scene in-process: the hero's health and stamina on the HUD's bars, and the player's
// values in the scene that the game starts into.
#include <gtest/gtest.h>

#include "character/body/DamageType.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "progression/StatBar.h"
#include "tests/progression/ValuesFixture.h"
#include "tests/support/ProjectScene.h"

namespace {

using Game::PlayerInfoManager;
using Game::StatBar;

// Loads the project's Game scene for each test and takes the hero from PlayerManager and the two
// bars by their path in the canvas. The plain pointers point into the world, so they are good only
// until TearDown resets it.
class GameHudBars : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the load, because the scene's value manager reads the profile: the 250
        // expected in the last test only holds when money starts from 0.
        ProgressionTest::ForgetProfile();
        ASSERT_NO_FATAL_FAILURE(Vantage::Testing::LoadProjectScene(world, "Game", 2));
        Game::PlayerManager* players = Game::PlayerManager::Instance();
        ASSERT_NE(players, nullptr);
        hero = players->Player.get();
        ASSERT_NE(hero, nullptr);
        Engine::SceneObject* h = world->scene().Find("Canvas/Game/PlayerBars/HealthBar");
        Engine::SceneObject* s = world->scene().Find("Canvas/Game/PlayerBars/StaminaBar");
        ASSERT_NE(h, nullptr);
        ASSERT_NE(s, nullptr);
        health = h->GetComponent<StatBar>();
        stamina = s->GetComponent<StatBar>();
    }
    void TearDown() override {
        // The background writer has to finish before the world goes and the profile is forgotten,
        // or a late write could reach the next test.
        Game::BaseProfile::WaitForWriter();
        world.reset();
        ProgressionTest::ForgetProfile();
    }
    // Counts 60 steps to the second and drops the fraction: 4 seconds are 240 steps, 0.01 second
    // is none.
    void Wait(float seconds) { world->Step(static_cast<int>(seconds * 60.f)); }
    static float Shown(StatBar* bar) { return bar->GetComponent<Engine::Slider>()->value; }

    std::unique_ptr<Engine::Testing::World> world;
    Game::Player* hero = nullptr;
    StatBar* health = nullptr;
    StatBar* stamina = nullptr;
};

TEST_F(GameHudBars, TheHerosHealthAndStaminaAreBoundToTheirBarsAndShownFull) {
    EXPECT_EQ(hero->Health.StatDisplay.get(), health);
    EXPECT_EQ(hero->stats.stamina.StatDisplay.get(), stamina);
    EXPECT_FLOAT_EQ(Shown(health), 1.f);
    EXPECT_FLOAT_EQ(Shown(stamina), 1.f);
    EXPECT_NE(health->fillImage->color, stamina->fillImage->color);
    EXPECT_EQ(world->log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(GameHudBars, AHitBlinksTheHealthBarAndHealthRegeneratesWithinItsMaximumOnTheBar) {
    hero->OnHit(Game::DamageType::Instant, nullptr, 40.f, hero->transform().position(), Engine::Vector3(0.f));
    EXPECT_NEAR(Shown(health), 0.6f, 1e-3f);
    Wait(0.1f);
    EXPECT_TRUE(health->BlinkingAnimator->GetCurrentAnimatorStateInfo(0).IsName("Blink"));

    Wait(4.f); // 0.5 a second
    // The hit leaves 60 of 100, and 4.1 seconds have passed since: 60 + 4.1 * 0.5 = 62.05.
    EXPECT_NEAR(hero->Health.Current, 62.05f, 0.1f);
    EXPECT_NEAR(Shown(health), 0.62f, 0.006f) << "the bar follows within a second";
    // Written straight to the field, so the bar learns of it only by its own refresh. The missing
    // 0.1 takes 0.2 seconds; without a stop at Max, two seconds would lead to 100.9.
    hero->Health.Current = 99.9f;
    Wait(2.f);
    EXPECT_FLOAT_EQ(hero->Health.Current, hero->Health.Max);
    EXPECT_FLOAT_EQ(Shown(health), 1.f);
}

TEST_F(GameHudBars, SpentStaminaShowsAndRefillsToFullWhileTheHeroRests) {
    // The amount is signed and added: 100 - 50 leaves half, and the bar shows it without a step in
    // between.
    hero->stats.stamina.SetAmount(-50.f);
    EXPECT_NEAR(Shown(stamina), 0.5f, 1e-3f);
    Wait(1.f);
    EXPECT_NEAR(Shown(stamina), 0.5f, 1e-3f) << "a pause before the refill";
    Wait(2.f);
    EXPECT_GT(Shown(stamina), 0.5f);
    Wait(12.f);
    EXPECT_FLOAT_EQ(hero->stats.stamina.Current, hero->stats.stamina.Max);
    EXPECT_FLOAT_EQ(Shown(stamina), 1.f);
}

TEST_F(GameHudBars, TheGameSceneHoldsThePlayersValuesAndQuittingWritesThemAtOnce) {
    PlayerInfoManager* values = PlayerInfoManager::Instance();
    ASSERT_NE(values, nullptr);
    EXPECT_TRUE(world->runtime().scenes().IsKept(&values->gameObject()));
    values->ChangeInfoValue(Game::PlayerInfoType::Money, 250);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 250);
    // 250 is below the 1000 that money must move before a change is written, so only the quit can
    // store it. Nothing is stepped or waited for before the reads, so the write must be finished
    // when this call returns.
    world->runtime().SendApplicationQuit();
    EXPECT_EQ(ProgressionTest::ValuesWorld::Stored(Game::PlayerInfoType::Money), "250");
    EXPECT_EQ(ProgressionTest::ValuesWorld::Stored(Game::PlayerInfoType::TotalReceivedMoney), "250");
}

} // namespace
