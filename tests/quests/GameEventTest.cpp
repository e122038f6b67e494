// The game-event bus: the hero's death and every kill go to the active quests' tasks, then to the
// active achievements; listeners may come and go while an event is delivered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/body/HitEntity.h"
#include "core/NotInitializedError.h"
#include "quests/GameEventManager.h"
#include "tests/support/Harness.h"
#include "ui/marks/UIMarkManager.h"

namespace QuestTest {
namespace {

using DethType = Game::SuicideAchievment::DethType;

// Writes down what it hears, tagged with its name.
struct Listener : Game::IEvent {
    // Each listener writes to the one vector passed in, so the order of its entries is the order
    // of delivery.
    std::string name;
    std::vector<std::string>* heard;
    // Runs after the entry is written and still inside the delivery, so a test can change the
    // bus's lists mid-event. Left empty, it does nothing.
    std::function<void()> onDeath;
    Listener(std::string n, std::vector<std::string>* h) : name(std::move(n)), heard(h) {}
    void PlayerDeadEvent(DethType type) override {
        heard->push_back(name + " death " + std::to_string(static_cast<int>(type)));
        if (onDeath) onDeath();
    }
    // Only the whole part of x is kept, and the two entities only as present or not, which keeps
    // the expected strings short.
    void NpcKilledEvent(const Engine::Vector3& position, Game::Faction faction, Game::HitEntity* victim,
                        Game::HitEntity* killer) override {
        heard->push_back(name + " kill " + std::to_string(static_cast<int>(faction)) + " at " +
                         std::to_string(static_cast<int>(position.x)) + (victim ? " victim" : "") +
                         (killer ? " killer" : ""));
    }
};

class Bus : public ::testing::Test {
protected:
    Engine::Testing::World w;
    // Built from w, so w must stay declared above it.
    Game::GameEventManager* bus = w.Create("Events")->AddComponent<Game::GameEventManager>();
    std::vector<std::string> heard;
    Listener task{"task", &heard}, achievement{"achievement", &heard};

    void SetUp() override {
        bus->AddActiveQwestTask(task);
        bus->AddActiveAchievement(achievement);
    }
};

// A plain TEST with its own world, since the Bus fixture would already have created the manager.
TEST(BusSingleton, AskedForBeforeItExistsNamesItself) {
    Engine::Testing::World w;
    try {
        Game::GameEventManager::Instance();
        FAIL() << "no error";
    } catch (const Game::NotInitializedError& e) {
        EXPECT_STREQ(e.what(), "GameEventManager is not initialized");
    }
}

TEST_F(Bus, QuestsHearOfTheDeathWithoutItsKindAchievementsWithIt) {
    // The same event reaches both listeners: the achievement gets Drowing as 1, while the task
    // gets 0 in its place.
    bus->Event.PlayerDeadEvent(DethType::Drowing);
    EXPECT_EQ(heard, (std::vector<std::string>{"task death 0", "achievement death 1"}));
}

TEST_F(Bus, EveryDeathOfAnEntityIsReportedAsAKill) {
    Engine::SceneObject* v = w.Create("Victim");
    v->transform().SetPosition({7, 0, 0});
    auto* victim = v->AddComponent<Game::HitEntity>();
    victim->Faction = Game::Faction::Gang;
    auto* killer = w.Create("Killer")->AddComponent<Game::HitEntity>();
    // The test never calls the bus itself. The hit of 1000 kills the victim, whose death sends the
    // event: Gang shows as 3 and the victim's x as 7.
    victim->OnHit(Game::DamageType::Bullet, killer, 1000.f, {0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"task kill 3 at 7 victim killer", "achievement kill 3 at 7 victim killer"}));

    heard.clear();
    // The step lets the removal take effect before the next entity dies, so that death happens
    // with no bus in the world.
    w.scene().Destroy(&bus->gameObject());
    w.Step(1);
    auto* other = w.Create("Other")->AddComponent<Game::HitEntity>();
    other->Die();
    EXPECT_TRUE(heard.empty()) << "without the bus a death reaches nobody";
}

TEST_F(Bus, ListenersMayLeaveOrJoinWhileAnEventIsDelivered) {
    Listener late{"late", &heard}, second{"second", &heard};
    bus->AddActiveAchievement(second);
    // Were the task listed twice, "task death 0" would stand twice in each expected list below.
    bus->AddActiveQwestTask(task); // twice is once
    // The first achievement completes on the death: it leaves, takes the second with it and lets a
    // new one in, which hears only the next event.
    achievement.onDeath = [&] {
        // Runs while the bus is walking its achievements. The second is still waiting for its turn
        // here, so taking it out must also silence it for the event under way.
        bus->RemoveActiveAchievement(achievement);
        bus->RemoveActiveAchievement(second);
        bus->AddActiveAchievement(late);
    };
    bus->Event.PlayerDeadEvent(DethType::Falling);
    // Neither "second death 2" nor "late death 2" may appear: one left before its turn, the other
    // joined too late.
    EXPECT_EQ(heard, (std::vector<std::string>{"task death 0", "achievement death 2"}));
    heard.clear();
    bus->Event.PlayerDeadEvent(DethType::Shooting);
    // The removals last and the late listener is now in, while the task was never touched.
    EXPECT_EQ(heard, (std::vector<std::string>{"task death 0", "late death 5"}));
}

TEST_F(Bus, TheQuestArrowIsOffWhileNoQuestIsMarked) {
    auto* marks = w.Create("Marks")->AddComponent<Game::GlobalComponent::UIMarkManager>();
    Engine::SceneObject* target = w.Create("Target");
    // Set by hand first, so that the null below shows the refresh cleared the mark and not that
    // there never was one.
    marks->SetTargetStaticMark(&target->transform());
    // Called through the IQwestArrow interface, not through bus, so this also checks that the
    // interface's instance is available once the bus exists.
    Game::IQwestArrow::Instance()->RefreshQwestArrow();
    EXPECT_EQ(marks->TargetStaticMark(), nullptr);
}

} // namespace
} // namespace QuestTest
