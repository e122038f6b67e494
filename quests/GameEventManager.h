#pragma once
// The game scene's event bus and the registry of what listens to it: the current tasks of the active
// quests and the active achievements. For now the bus, its listener lists, the taken and marked quests
// and the quest arrow; the quest list, start points and achievements come with the quest work.
#include <vector>

#include "engine/scene/ComponentType.h"
#include "quests/GameEvent.h"
#include "quests/QwestArrow.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class Qwest;

class GameEventManager : public Engine::Component, public IQwestArrow {
    VANTAGE_COMPONENT("GameEventManager")
public:
    GameEvent Event{*this};
    // A massacre quest task is running: the hero's interactions are refused meanwhile.
    bool MassacreTaskActive = false;
    // The quest whose target the HUD points at: none or one of the active quests.
    Qwest* MarkedQwest = nullptr;

    ~GameEventManager() override;

    // Throws NotInitializedError ("GameEventManager is not initialized") before a manager exists.
    static GameEventManager& Instance();
    static bool InstanceExists() { return instance_ != nullptr; }

    bool QwestSelectionAvailable() const { return !MassacreTaskActive; }

    // Listeners join and leave; one that goes away leaves first. Joining twice keeps one entry.
    void AddActiveQwestTask(IEvent& task);
    void RemoveActiveQwestTask(const IEvent& task);
    void AddActiveAchievement(IEvent& achievement);
    void RemoveActiveAchievement(const IEvent& achievement);
    const std::vector<IEvent*>& ActiveQwestTasks() const { return activeQwestTasks; }
    const std::vector<IEvent*>& ActiveAchievements() const { return activeAchievements; }

    // Taken quests, in the order taken; their current tasks hear the quest events.
    const std::vector<Qwest*>& ActiveQwests() const { return activeQwests; }
    // The quest goes on the active list, starts its first task and becomes the marked one. The quest
    // outlives its time on the list.
    void TakeQwest(Qwest& qwest);
    // Its last task is done: off the active list; a marked one hands the mark to the first quest left.
    void QwestResolved(Qwest& qwest);

    // Points the HUD's static marker at the marked quest's target, or switches it off when no quest is
    // marked; nothing without a marker manager.
    void RefreshQwestArrow() override;

    void OnCreate() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("MassacreTaskActive", &GameEventManager::MassacreTaskActive);
        t.Operation("RefreshQwestArrow", &GameEventManager::RefreshQwestArrow);
    }

private:
    static inline GameEventManager* instance_ = nullptr;

    std::vector<IEvent*> activeQwestTasks;
    std::vector<IEvent*> activeAchievements;
    std::vector<Qwest*> activeQwests;
};

} // namespace Game
