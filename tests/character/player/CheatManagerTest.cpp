// The testers' cheats on a hero standing on a ground box: health and stamina, the teleport that goes
// to the ground below the map's mark or, with nothing below it, nowhere, and the marked quest's next task.
#include <gtest/gtest.h>

#include "character/player/CheatManager.h"
#include "core/utils/GameManager.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "tests/character/player/HeroFixture.h"
#include "ui/minimap/MiniMap.h"

namespace PlayerTest {
namespace {

// Puts a map with its mark and a cheat manager beside HeroRig's hero. The physics step comes last,
// once the objects exist, so a test that only moves the mark can teleport without another step.
struct CheatRig : HeroRig {
    Game::CheatManager* cheats = nullptr;
    Engine::SceneObject* mark = nullptr;

    CheatRig() {
        Engine::SceneObject* map = w.Create("Map");
        mark = w.Create("UserMark", map);
        map->AddComponent<Game::MiniMap>()->UserMark = mark;
        cheats = w.Create("Cheats")->AddComponent<Game::CheatManager>();
        cheats->player = hero;
        w.StepPhysics();
    }
};

TEST(Cheats, HealthGetsTheCheatsMaximumAndStaminaItsOwn) {
    CheatRig t;
    // Stamina is drained first, because a full one would pass the last check even if the reset did
    // nothing.
    t.hero->stats.stamina.Set(3.f);
    t.cheats->AddHealth();
    t.cheats->ResetStamina();
    EXPECT_FLOAT_EQ(t.hero->Health.Max, 1000000.f);
    EXPECT_FLOAT_EQ(t.hero->Health.Current, 1000000.f);
    EXPECT_FLOAT_EQ(t.hero->stats.stamina.Current, t.hero->stats.stamina.Max);
}

TEST(Cheats, TheTeleportPutsTheHeroOnTheFirstSurfaceBelowTheMark) {
    CheatRig t;
    Engine::SceneObject* roof = t.w.Create("Roof");
    roof->transform().SetPosition(Vector3(10, 4, -6));
    // The box is centred at height 4 and is 1 high, so its top lies at 4.5, the height expected
    // below. The mark stays at height 0, under the roof, so the search has to begin above the mark
    // and not at it.
    roof->AddComponent<Engine::BoxCollider>()->size = Vector3(4, 1, 4);
    // The roof was added after the rig's own physics step, so it needs one more before the
    // teleport looks for surfaces.
    t.w.StepPhysics();
    t.mark->transform().SetPosition(Vector3(10, 0, -6));
    t.cheats->Teleport();
    EXPECT_TRUE(t.cheats->LastTeleportHit());
    EXPECT_LT(Engine::Math::Distance(t.hero->transform().position(), Vector3(10, 4.5f, -6)), 1e-3f) << "on the roof";
}

TEST(Cheats, TheTeleportLeavesTheHeroWhereHeIsWhenNothingLiesBelowTheMarkOrThereIsNoMark) {
    CheatRig t;
    const Vector3 before = t.hero->transform().position();
    t.mark->transform().SetPosition(Vector3(500, 0, 500)); // off the ground box
    t.cheats->Teleport();
    EXPECT_FALSE(t.cheats->LastTeleportHit());
    EXPECT_EQ(t.hero->transform().position(), before);

    // The mark goes while the map still holds its reference; the step lets the destruction finish
    // before the second teleport.
    t.w.scene().Destroy(t.mark);
    t.w.Step();
    t.cheats->Teleport();
    EXPECT_FALSE(t.cheats->LastTeleportHit());
    EXPECT_EQ(t.hero->transform().position(), before);
}

// A quest of three plain tasks chained in order.
std::unique_ptr<Game::Qwest> ThreeStepQwest() {
    auto qwest = std::make_unique<Game::Qwest>();
    for (int i = 0; i < 3; ++i) {
        qwest->TasksList.push_back(std::make_unique<Game::BaseTask>());
        // The link is a plain pointer to a task that TasksList owns; a growing vector moves the
        // owning pointers, not the tasks, so earlier links stay valid. The last task gets no link,
        // and that ends the quest.
        if (i > 0) qwest->TasksList[i - 1]->NextTask = qwest->TasksList[i].get();
    }
    return qwest;
}

TEST(Cheats, CompleteTaskMovesTheMarkedQuestOnOneTaskAndFinishesItAfterTheLast) {
    CheatRig t;
    auto* bus = t.w.Create("Events")->AddComponent<Game::GameEventManager>();
    auto marked = ThreeStepQwest();
    auto other = ThreeStepQwest();
    // Nothing sets the mark by hand: the quest taken last is the marked one, so the order of these
    // two calls matters.
    bus->TakeQwest(*other);
    bus->TakeQwest(*marked);

    t.cheats->CompleteTask();
    EXPECT_EQ(marked->GetCurrentTask(), marked->TasksList[1].get());
    EXPECT_EQ(other->GetCurrentTask(), other->TasksList[0].get()) << "only the marked quest moves";
    // This call moves from the second task to the third; the next one completes the third, which
    // has no successor, so the quest leaves the active list and the mark passes to the other.
    t.cheats->CompleteTask();
    t.cheats->CompleteTask();
    EXPECT_EQ(bus->ActiveQwests(), (std::vector<Game::Qwest*>{other.get()})) << "done after its last task";
    EXPECT_EQ(bus->MarkedQwest, other.get());
}

TEST(Cheats, CompleteTaskWithoutAMarkedQuestOnlySaysSoWhenDebugLogsAreOn) {
    CheatRig t;
    // The flag is static and outlives the test, so its value is put back at the end.
    const bool debugs = Game::GameManager::ShowDebugs;
    // The first pass has no event bus at all, the second has one without a quest; both must end in
    // the same message.
    for (bool withBus : {false, true}) {
        if (withBus) t.w.Create("Events")->AddComponent<Game::GameEventManager>();
        Game::GameManager::ShowDebugs = true;
        t.w.log.Clear();
        t.cheats->CompleteTask();
        EXPECT_TRUE(t.w.log.Contains("no marked qwest")) << (withBus ? "bus" : "no bus");
        Game::GameManager::ShowDebugs = false;
        // Without this the line logged by the previous call would still be found.
        t.w.log.Clear();
        t.cheats->CompleteTask();
        EXPECT_FALSE(t.w.log.Contains("no marked qwest"));
    }
    Game::GameManager::ShowDebugs = debugs;
}

} // namespace
} // namespace PlayerTest
