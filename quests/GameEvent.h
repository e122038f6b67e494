#pragma once
// The bus itself: each event goes, inside the raiser's call, first to the current tasks of the active
// quests and then to the active achievements. It is also the kill report the bodies send.
#include "quests/IEvent.h"
#include "quests/KillEvents.h"

namespace Game {

class GameEventManager;

class GameEvent : public IEvent, public IKillEvents {
public:
    explicit GameEvent(GameEventManager& manager) : manager_(manager) {}

    // Quests hear of a death without its kind; achievements hear the kind.
    void PlayerDeadEvent(DethType type) override;
    void NpcKilledEvent(const Engine::Vector3& position, Faction npcFaction, HitEntity* victim,
                        HitEntity* killer) override;

private:
    GameEventManager& manager_;
};

} // namespace Game
