#pragma once
// What a body needs of the entity registry's alarms: telling NPCs around a point who disturbed whom.
// The game's registry answers unless a test puts its own in front.
#include "engine/math/Math.h"

namespace Game {

class HitEntity;

class IOverallAlarm {
public:
    virtual ~IOverallAlarm() = default;
    virtual void OverallAlarm(HitEntity* disturber, HitEntity* victim, const Engine::Vector3& position,
                              float range) = 0;

    static IOverallAlarm* Instance();
    static void SetInstance(IOverallAlarm* alarm) { instance_ = alarm; }
    static void ClearInstance(IOverallAlarm* alarm) {
        if (instance_ == alarm) instance_ = nullptr;
    }

private:
    static inline IOverallAlarm* instance_ = nullptr;
};

} // namespace Game
