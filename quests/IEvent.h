#pragma once
// The game events the bus carries and every listener (quest tasks, achievements) may handle; a listener
// leaves the ones it does not care about empty. For now the events that are raised today.
#include "character/body/Faction.h"
#include "engine/math/Math.h"
#include "progression/SuicideAchievment.h"

namespace Game {

class HitEntity;

class IEvent {
public:
    using DethType = SuicideAchievment::DethType;

    virtual ~IEvent() = default;
    virtual void PlayerDeadEvent(DethType /*type*/) {}
    virtual void NpcKilledEvent(const Engine::Vector3& /*position*/, Faction /*npcFaction*/, HitEntity* /*victim*/,
                                HitEntity* /*killer*/) {}
};

} // namespace Game
