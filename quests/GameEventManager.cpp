#include "quests/GameEventManager.h"

#include <algorithm>

#include "core/NotInitializedError.h"
#include "ui/marks/UIMarkManager.h"

namespace Game {

namespace {

void AddOnce(std::vector<IEvent*>& list, IEvent& listener) {
    if (std::find(list.begin(), list.end(), &listener) == list.end()) list.push_back(&listener);
}

void Drop(std::vector<IEvent*>& list, const IEvent& listener) {
    std::erase(list, &listener);
}

// A pass walks a copy, so a listener may join or leave while it runs; one that left meanwhile is not
// called any more.
template <class Call> void Pass(const std::vector<IEvent*>& live, Call call) {
    const std::vector<IEvent*> snapshot = live;
    for (IEvent* listener : snapshot)
        if (std::find(live.begin(), live.end(), listener) != live.end()) call(*listener);
}

} // namespace

// --- the bus ----------------------------------------------------------------------------------------------

void GameEvent::PlayerDeadEvent(DethType type) {
    Pass(manager_.ActiveQwestTasks(), [](IEvent& task) { task.PlayerDeadEvent(DethType::None); });
    Pass(manager_.ActiveAchievements(), [type](IEvent& achievement) { achievement.PlayerDeadEvent(type); });
}

void GameEvent::NpcKilledEvent(const Engine::Vector3& position, Faction npcFaction, HitEntity* victim,
                               HitEntity* killer) {
    Pass(manager_.ActiveQwestTasks(),
         [&](IEvent& task) { task.NpcKilledEvent(position, npcFaction, victim, killer); });
    Pass(manager_.ActiveAchievements(),
         [&](IEvent& achievement) { achievement.NpcKilledEvent(position, npcFaction, victim, killer); });
}

// --- the manager ------------------------------------------------------------------------------------------

GameEventManager::~GameEventManager() {
    if (instance_ == this) instance_ = nullptr;
    IKillEvents::ClearInstance(&Event);
    IQwestArrow::ClearInstance(this);
}

GameEventManager& GameEventManager::Instance() {
    if (!instance_) throw NotInitializedError("GameEventManager");
    return *instance_;
}

void GameEventManager::OnCreate() {
    if (instance_) return;
    instance_ = this;
    IKillEvents::SetInstance(&Event);
    IQwestArrow::SetInstance(this);
}

void GameEventManager::OnDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    IKillEvents::ClearInstance(&Event);
    IQwestArrow::ClearInstance(this);
}

void GameEventManager::AddActiveQwestTask(IEvent& task) {
    AddOnce(activeQwestTasks, task);
}

void GameEventManager::RemoveActiveQwestTask(const IEvent& task) {
    Drop(activeQwestTasks, task);
}

void GameEventManager::AddActiveAchievement(IEvent& achievement) {
    AddOnce(activeAchievements, achievement);
}

void GameEventManager::RemoveActiveAchievement(const IEvent& achievement) {
    Drop(activeAchievements, achievement);
}

void GameEventManager::RefreshQwestArrow() {
    GlobalComponent::UIMarkManager* marks = GlobalComponent::UIMarkManager::Instance();
    if (!marks) return;
    // No quest is marked before quests can be taken.
    marks->SetTargetStaticMark(nullptr);
    marks->ActivateStaticMark(false);
}

} // namespace Game
