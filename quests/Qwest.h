#pragma once
// A quest at run time: a title and a chain of tasks of which one is current while the quest is active.
#include <memory>
#include <string>
#include <vector>

#include "quests/BaseTask.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class Qwest {
public:
    std::string Name;
    std::string QwestTitle;
    float TimerValue = 0.f;
    bool RepeatableQuest = false;
    // The first task starts the quest.
    std::vector<std::unique_ptr<BaseTask>> TasksList;

    bool IsTimeQwest() const { return TimerValue > 0.f; }

    // Taken: every task learns its quest and the first one starts.
    void Init();
    // The current task finishes and `next` starts; with no next task the quest is done and goes back to
    // the registry.
    void MoveToTask(BaseTask* next);
    BaseTask* GetCurrentTask() const { return currentTask; }
    // "<title>: <current task's status>".
    std::string GetQwestStatus() const;
    Engine::SceneObject* GetQwestTarget() const { return currentTask ? currentTask->TaskTarget() : nullptr; }

private:
    BaseTask* currentTask = nullptr;
};

} // namespace Game
