#pragma once
// One step of a quest. Its quest owns it; a task moves its quest on only through the quest's MoveToTask.
// The task kinds derive from it and handle the bus events they care about.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "quests/IEvent.h"

namespace Game {

class Qwest;

class BaseTask : public IEvent {
public:
    std::string TaskText;
    // None: the quest is done when this task is.
    BaseTask* NextTask = nullptr;
    // Where a failed task falls back to; none ends the quest as done.
    BaseTask* PrevTask = nullptr;
    float AdditionalTimer = 0.f;
    std::string DialogData;
    std::string EndDialogData;

    virtual void TaskStart() {}
    virtual void Init(Qwest& qwest) { CurrentQwest = &qwest; }
    virtual void Finished() { Target = nullptr; }
    virtual std::string TaskStatus() const { return TaskText; }
    virtual Engine::SceneObject* TaskTarget() const { return Target.get(); }

    Qwest* Quest() const { return CurrentQwest; }

protected:
    Engine::Ref<Engine::SceneObject> Target;
    Qwest* CurrentQwest = nullptr;
};

} // namespace Game
