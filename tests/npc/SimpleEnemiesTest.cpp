// The demonstration enemies: the corpse limit, bites at the attack distance, the zombie's speed curve,
// and the health bar.
#include "npc/enemies/EnemyAI.h"
#include "engine/ui/RectTransform.h"
#include "tests/npc/NpcWorld.h"

namespace NpcTest {
namespace {

TEST(SimpleEnemies, AZombiesSpeedIsOneAtHalfAndClimbsToFour) {
    struct Case {
        float level, speed;
    };
    for (const Case& c : {Case{0.25f, 0.5f}, Case{0.5f, 1.f}, Case{0.75f, 2.25f}, Case{1.f, 4.f}})
        EXPECT_FLOAT_EQ(Game::Zombie::SpeedForLevel(c.level), c.speed) << c.level;
}

TEST(SimpleEnemies, BeyondTenCorpsesTheOldOnesGo) {
    NpcWorld n;
    // The hero stands far off, so that no enemy comes near enough to bite during the long wait.
    n.Hero(Vector3(100, 0, 100));
    // The counter is static and outlives a world, so corpses from another test would otherwise
    // count towards the limit here.
    Game::EnemyAI::corpseCounter = 0;
    // A reference turns false once its object is destroyed, which is how the loops below count the
    // bodies still there.
    std::vector<Engine::Ref<Engine::SceneObject>> bodies;
    for (int i = 0; i < 11; ++i) {
        Engine::SceneObject* o = n.w.Create("Enemy");
        o->transform().SetPosition(Vector3(static_cast<float>(i), 0, 0));
        bodies.emplace_back(o);
        o->AddComponent<Game::EnemyAI>();
    }
    n.w.Step(1);
    for (int i = 0; i < 10; ++i) bodies[static_cast<size_t>(i)]->GetComponent<Game::EnemyAI>()->Die();
    EXPECT_EQ(Game::EnemyAI::corpseCounter, 10);
    // At 60 frames a second this is over five seconds, enough to show that ten corpses are not
    // cleared away by time alone.
    n.w.Step(320);
    int lying = 0;
    for (auto& b : bodies) lying += b ? 1 : 0;
    EXPECT_EQ(lying, 11) << "ten corpses may lie";
    // The eleventh death exceeds the limit: one body goes, and the counter comes back to 10 rather
    // than staying at 11.
    bodies[10]->GetComponent<Game::EnemyAI>()->Die();
    n.w.Step(2);
    lying = 0;
    for (auto& b : bodies) lying += b ? 1 : 0;
    EXPECT_EQ(lying, 10);
    EXPECT_EQ(Game::EnemyAI::corpseCounter, 10);
}

TEST(SimpleEnemies, ItBitesOnlyInsideItsAttackDistance) {
    // The limit itself is outside: at exactly 2 m nothing happens, at 1.9 m the hero is hurt. Each
    // gap gets a world of its own, so the hero starts with fresh health.
    for (float gap : {2.f, 1.9f}) {
        NpcWorld n;
        n.Hero(Vector3(gap, 0, 0));
        Engine::SceneObject* o = n.w.Create("Enemy");
        o->AddComponent<Game::EnemyAI>();
        const float before = n.hero->Health.Current;
        n.w.Step(70);
        // Compares two truths: health has fallen exactly when the gap is below 2.
        EXPECT_EQ(n.hero->Health.Current < before, gap < 2.f) << gap << " " << n.hero->Health.Current;
    }
}

TEST(SimpleEnemies, TheHealthBarFillsFromTheBottomAndANegativeHealthReadsAsATenth) {
    NpcWorld n;
    auto* bar = n.w.Create("Bar")->AddComponent<Game::HealthBar>();
    bar->PosX = 0.1f;
    bar->PosY = 0.2f;
    Game::HealthBar::Rect empty, full;
    bar->SetHealth(50.f);
    // Positions are fractions of the screen: 0.1 of 1000 and 0.2 of 500 both give 100. The bar is
    // 200 high, so half health starts the full part 100 lower, at 200, and its height is 100 less
    // a cut of 2.5.
    bar->BarRects(1000, 500, empty, full);
    EXPECT_FLOAT_EQ(empty.x, 100.f);
    EXPECT_FLOAT_EQ(empty.y, 100.f);
    EXPECT_FLOAT_EQ(full.y, 200.f);
    EXPECT_FLOAT_EQ(full.height, 97.5f);
    // A health of 0.1 out of 100 is a fraction of 0.001, so the full part is 0.2 high; the cut of
    // 2.5 would make that negative and is not taken.
    bar->SetHealth(-3.f);
    EXPECT_FLOAT_EQ(bar->health, 0.1f);
    bar->BarRects(1000, 500, empty, full);
    EXPECT_FLOAT_EQ(full.height, 200.f * 0.001f) << "no cut";
}

TEST(SimpleEnemies, TheHealthBarsImagesArePlacedOnItsRectangleEachFrame) {
    NpcWorld n;
    Engine::SceneObject* screen = n.w.Create("Screen");
    auto* area = screen->AddComponent<Engine::RectTransform>();
    // The same 1000 by 500 screen as in the rectangle test, so the same numbers come back, with y
    // negated because anchored positions grow upwards.
    area->SetAnchorsAndSize(Engine::Vector2(0.5f), Engine::Vector2(1000, 500));
    auto* empty = n.w.Create("Empty", screen)->AddComponent<Engine::RectTransform>();
    auto* full = n.w.Create("Full", screen)->AddComponent<Engine::RectTransform>();
    auto* bar = screen->AddComponent<Game::HealthBar>();
    bar->PosX = 0.1f;
    bar->PosY = 0.2f;
    bar->HealthBarEmpty = empty;
    bar->HealthBarFull = full;
    bar->SetHealth(50.f);
    n.w.Step(1);
    EXPECT_EQ(empty->anchoredPosition, Engine::Vector2(100, -100)) << "from the top-left corner, downwards";
    EXPECT_EQ(empty->sizeDelta, Engine::Vector2(50, 200));
    EXPECT_EQ(full->anchoredPosition, Engine::Vector2(100, -200));
    EXPECT_EQ(full->sizeDelta, Engine::Vector2(50, 97.5f));
    EXPECT_TRUE(full->gameObject().activeSelf());
    // Zero is not treated like a negative value: the full image is switched off altogether.
    bar->SetHealth(0.f);
    n.w.Step(1);
    EXPECT_FALSE(full->gameObject().activeSelf()) << "an empty bar shows no full part";
}

} // namespace
} // namespace NpcTest
