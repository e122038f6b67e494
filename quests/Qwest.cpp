/*
 * Starts a quest, moves it along its task chain and hands it to the event bus when the chain ends.
 * The log and the bus are skipped when absent.
 */
#include "quests/Qwest.h"

#include "quests/GameEventManager.h"
#include "ui/log/InGameLogManager.h"

namespace Game {

namespace {

void LogLine(GlobalComponent::MessageType type, const std::string& text) {
    if (GlobalComponent::InGameLogManager::InstanceExists())
        GlobalComponent::InGameLogManager::Instance().RegisterNewMessage(type, text);
}

} // namespace

void Qwest::Init() {
    for (const auto& task : TasksList) task->Init(*this);
    LogLine(GlobalComponent::MessageType::QuestStart, QwestTitle);
    // With no tasks the quest start is still logged, but nothing runs.
    currentTask = TasksList.empty() ? nullptr : TasksList.front().get();
    if (currentTask) currentTask->TaskStart();
}

void Qwest::MoveToTask(BaseTask* next) {
    if (currentTask) currentTask->Finished();
    if (next) {
        // Set before the start, because a task completing inside TaskStart re-enters MoveToTask,
        // which finishes whatever currentTask holds.
        currentTask = next;
        next->TaskStart();
        // A task that completes inside its own start has already moved on; nothing below reads the task.
        if (GameEventManager::InstanceExists()) GameEventManager::Instance().RefreshQwestArrow();
        return;
    }
    LogLine(GlobalComponent::MessageType::QuestFinished, QwestTitle);
    if (GameEventManager::InstanceExists()) GameEventManager::Instance().QwestResolved(*this);
}

std::string Qwest::GetQwestStatus() const {
    return QwestTitle + ": " + (currentTask ? currentTask->TaskStatus() : std::string());
}

} // namespace Game
