#pragma once
// The kill report of the game-event bus, which forwards it to quests and achievements.
// The bus registers itself here while it lives.
#include "character/body/Faction.h"
#include "engine/math/Math.h"

namespace Game {

class HitEntity;

class IKillEvents {
public:
    virtual ~IKillEvents() = default;
    virtual void NpcKilledEvent(const Engine::Vector3& position, Faction faction, HitEntity* victim,
                                HitEntity* killer) = 0;

    static IKillEvents* Instance() { return instance_; }
    static void SetInstance(IKillEvents* events) { instance_ = events; }
    static void ClearInstance(IKillEvents* events) {
        if (instance_ == events) instance_ = nullptr;
    }

private:
    static inline IKillEvents* instance_ = nullptr;
};

} // namespace Game
