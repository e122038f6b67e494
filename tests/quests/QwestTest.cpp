// A taken quest: its tasks run one at a time, the bus reaches only the current one, the last one hands the
// quest back to the registry, and the HUD arrow follows the marked quest's target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/profile/BaseProfile.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "tests/support/Harness.h"
#include "ui/marks/UIMarkManager.h"

namespace QuestTest {
namespace {

// Writes down its starts, finishes and the deaths it hears; may point the arrow at a target of its own.
struct StepTask : Game::BaseTask {
    std::string name;
    std::vector<std::string>* heard;
    // Null means the step gives the arrow nothing to point at.
    Engine::SceneObject* target = nullptr;
    StepTask(std::string n, std::vector<std::string>* h) : name(std::move(n)), heard(h) {}
    void TaskStart() override {
        heard->push_back(name + " start");
        // Copied at the start of the task, so a test has to set target before the quest moves to
        // it.
        Target = target;
    }
    void Finished() override {
        heard->push_back(name + " finished");
        // The base version still has to run. The note is written first, so anything the base call
        // sets off is noted after it.
        BaseTask::Finished();
    }
    void PlayerDeadEvent(DethType) override { heard->push_back(name + " death"); }
};

// Tasks write into heard through a pointer, so the rig has to outlive the quests. The tests
// declare it first, which destroys it last.
struct QuestRig {
    Engine::Testing::World w;
    Game::GameEventManager* bus = w.Create("Events")->AddComponent<Game::GameEventManager>();
    std::vector<std::string> heard;

    // A quest of `count` tasks chained in order.
    std::unique_ptr<Game::Qwest> MakeQwest(const std::string& title, int count) {
        // The caller owns the quest. The bus lists it by raw pointer, so it must stay alive as
        // long as it is taken.
        auto qwest = std::make_unique<Game::Qwest>();
        qwest->QwestTitle = title;
        for (int i = 0; i < count; ++i) {
            // Names join title and index: quest "a" with two tasks gives "a0" and "a1".
            qwest->TasksList.push_back(std::make_unique<StepTask>(title + std::to_string(i), &heard));
            if (i > 0) {
                // The links are raw pointers and TasksList owns the tasks. The first task gets no
                // PrevTask here and the last no NextTask.
                qwest->TasksList[i - 1]->NextTask = qwest->TasksList[i].get();
                qwest->TasksList[i]->PrevTask = qwest->TasksList[i - 1].get();
            }
        }
        return qwest;
    }
    // The cast is unchecked, so use it only on quests from MakeQwest, whose tasks are all
    // StepTask.
    StepTask& Task(Game::Qwest& q, int i) { return static_cast<StepTask&>(*q.TasksList[i]); }
};

TEST(Qwest, TasksRunOneAtATimeAndTheLastHandsTheQuestBackWithTheMarkPassingOn) {
    QuestRig t;
    auto first = t.MakeQwest("a", 2);
    auto second = t.MakeQwest("b", 1);
    // Taken in the reverse of their names, so that the mark on first shows that the latest quest
    // gets it, not the earliest.
    t.bus->TakeQwest(*second);
    t.bus->TakeQwest(*first);
    EXPECT_EQ(t.bus->MarkedQwest, first.get()) << "the quest just taken is marked";
    EXPECT_EQ(first->GetCurrentTask(), first->TasksList[0].get());
    EXPECT_EQ(first->TasksList[1]->Quest(), first.get()) << "every task knows its quest once taken";

    // Drops the starts noted while the quests were taken, leaving only what the move adds.
    t.heard.clear();
    first->MoveToTask(first->TasksList[0]->NextTask);
    // The old task finishes before the new one starts, so two tasks of a quest never overlap.
    EXPECT_EQ((std::vector<std::string>{"a0 finished", "a1 start"}), t.heard);
    // The title comes before the colon. StepTask sets no text of its own, so nothing follows it.
    EXPECT_EQ(first->GetQwestStatus(), "a: ");
    ASSERT_EQ(t.bus->ActiveQwests().size(), 2u);

    // Moving to null ends the quest: a1 finishes, no task starts, the quest leaves the active list
    // and the mark moves on.
    first->MoveToTask(nullptr);
    EXPECT_EQ(t.heard.back(), "a1 finished");
    EXPECT_EQ(t.bus->ActiveQwests(), (std::vector<Game::Qwest*>{second.get()}));
    EXPECT_EQ(t.bus->MarkedQwest, second.get()) << "the mark goes to the first quest left";

    second->MoveToTask(nullptr);
    EXPECT_TRUE(t.bus->ActiveQwests().empty());
    // With no quest left to take the mark, it becomes null and does not keep pointing at the
    // finished quest.
    EXPECT_EQ(t.bus->MarkedQwest, nullptr);
}

TEST(Qwest, TheBusReachesOnlyTheCurrentTaskOfEachTakenQuest) {
    QuestRig t;
    auto qwest = t.MakeQwest("a", 3);
    t.bus->TakeQwest(*qwest);
    // Stops at the middle of three, so there is a finished task before the current one and an
    // unstarted one after it; both must stay silent.
    qwest->MoveToTask(qwest->TasksList[1].get());
    t.heard.clear();
    t.bus->Event.PlayerDeadEvent(Game::IEvent::DethType::Falling);
    EXPECT_EQ((std::vector<std::string>{"a1 death"}), t.heard);

    qwest->MoveToTask(nullptr);
    t.heard.clear();
    t.bus->Event.PlayerDeadEvent(Game::IEvent::DethType::Falling);
    EXPECT_TRUE(t.heard.empty()) << "a finished quest hears nothing";
}

TEST(Qwest, TheArrowFollowsTheMarkedQuestsTargetUnlessSwitchedOff) {
    QuestRig t;
    auto* marks = t.w.Create("Marks")->AddComponent<Game::GlobalComponent::UIMarkManager>();
    auto qwest = t.MakeQwest("a", 2);
    Engine::SceneObject* point = t.w.Create("Point");
    t.Task(*qwest, 1).target = point;
    t.bus->TakeQwest(*qwest);
    EXPECT_EQ(marks->TargetStaticMark(), nullptr) << "the first task has no target";

    qwest->MoveToTask(qwest->TasksList[1].get());
    // No refresh is called here: moving to the task is enough to move the arrow.
    EXPECT_EQ(marks->TargetStaticMark(), &point->transform());

    Game::BaseProfile::StoreValue(false, "QwestArrow");
    // Storing the switch is followed by an explicit refresh, which reads it and clears the mark
    // though the task still has its target.
    t.bus->RefreshQwestArrow();
    EXPECT_EQ(marks->TargetStaticMark(), nullptr);
    // Switched on again before the quest ends; otherwise the last check would find null because of
    // the switch and prove nothing about the quest.
    Game::BaseProfile::StoreValue(true, "QwestArrow");

    qwest->MoveToTask(nullptr);
    EXPECT_EQ(marks->TargetStaticMark(), nullptr) << "no quest marked any more";
}

} // namespace
} // namespace QuestTest
