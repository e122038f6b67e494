/*
 * Delivers game events to quest tasks and then achievements, and keeps the lists that decide who
 * hears them. GameEvent reads those lists through its manager, and both passes run inside the
 * raiser's call. The manager also tracks the taken quests and the marked one, and refreshes the
 * HUD arrow whenever it sets the mark. The lists hold plain pointers and own nothing, so a
 * listener or quest has to be taken off before it is destroyed.
 */
#include "quests/GameEventManager.h"

#include <algorithm>

#include "core/NotInitializedError.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/ProfileKeyNames.h"
#include "engine/scene/SceneObject.h"
#include "quests/Qwest.h"
#include "quests/QwestProfileList.h"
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
    // The live list has to be passed by reference for the check below to see changes. If A's
    // handler removes B, B is skipped; if it adds C, C first hears the next pass.
    const std::vector<IEvent*> snapshot = live;
    for (IEvent* listener : snapshot)
        if (std::find(live.begin(), live.end(), listener) != live.end()) call(*listener);
}

// The registered task listeners, then the current task of each taken quest; a quest that left the list
// meanwhile is skipped.
template <class Call> void QuestPass(const GameEventManager& manager, Call call) {
    Pass(manager.ActiveQwestTasks(), call);
    const std::vector<Qwest*> snapshot = manager.ActiveQwests();
    for (Qwest* qwest : snapshot) {
        const auto& live = manager.ActiveQwests();
        if (std::find(live.begin(), live.end(), qwest) == live.end()) continue;
        // The task is asked for when the quest's turn comes, so a quest that an earlier listener
        // moved on has its new task called.
        if (BaseTask* task = qwest->GetCurrentTask()) call(*task);
    }
}

bool QwestArrowOn() {
    // The enum value is the index into the name table, so the two must keep the same order.
    const std::string key(ProfileKeys::QwestProfileListNames[static_cast<int>(QwestProfileList::QwestArrow)]);
    return BaseProfile::ResolveValue<bool>(key, true);
}

} // namespace

// --- the bus ----------------------------------------------------------------------------------------------

void GameEvent::PlayerDeadEvent(DethType type) {
    QuestPass(manager_, [](IEvent& task) { task.PlayerDeadEvent(DethType::None); });
    // This copy is taken after the quest pass, so an achievement that a task has just added hears
    // this same event.
    Pass(manager_.ActiveAchievements(), [type](IEvent& achievement) { achievement.PlayerDeadEvent(type); });
}

void GameEvent::NpcKilledEvent(const Engine::Vector3& position, Faction npcFaction, HitEntity* victim,
                               HitEntity* killer) {
    QuestPass(manager_, [&](IEvent& task) { task.NpcKilledEvent(position, npcFaction, victim, killer); });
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
    // A later manager registers nothing, and the bus and arrow stay with the first.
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

void GameEventManager::TakeQwest(Qwest& qwest) {
    if (std::find(activeQwests.begin(), activeQwests.end(), &qwest) == activeQwests.end())
        activeQwests.push_back(&qwest);
    // Runs for a quest already on the list too: it keeps its place and single entry but is
    // initialised again. Being listed first, it can already hear events raised during Init.
    qwest.Init();
    // Marked after Init, so the refresh asks for the target of a quest that has been initialised.
    MarkedQwest = &qwest;
    RefreshQwestArrow();
}

void GameEventManager::QwestResolved(Qwest& qwest) {
    // Erased before the mark moves, so the front of the list cannot be the quest just resolved.
    // With A, B and C taken and B marked, resolving B marks A; resolving C leaves the mark on B.
    std::erase(activeQwests, &qwest);
    if (MarkedQwest != &qwest) return;
    MarkedQwest = activeQwests.empty() ? nullptr : activeQwests.front();
    RefreshQwestArrow();
}

void GameEventManager::RefreshQwestArrow() {
    GlobalComponent::UIMarkManager* marks = GlobalComponent::UIMarkManager::Instance();
    if (!marks) return;
    Engine::SceneObject* target = MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
    // The arrow setting is read at each refresh and counts as on when nothing is stored, so a
    // changed setting shows only after the next refresh. A marked quest without a target hides the
    // marker as well.
    const bool shown = target && QwestArrowOn();
    marks->SetTargetStaticMark(shown ? &target->transform() : nullptr);
    marks->ActivateStaticMark(shown);
}

} // namespace Game
