/*
 * Sums hits and logs them per time window; OnHit starts the clock and OnPhysicsStep advances it.
 */
#include "combat/effects/DPSMeter.h"

#include <sstream>

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace Game {

void DPSMeter::OnHit(DamageType, HitEntity*, float damage, const Engine::Vector3&, const Engine::Vector3&, float, bool) {
    curDmg += damage;
    TimerStarted = true;
}

void DPSMeter::OnPhysicsStep() {
    if (!TimerStarted) return;
    if (timer < time) {
        timer += Engine::Time::fixedDeltaTime();
        if (timer < time) return;
    }
    std::ostringstream line;
    // 250 damage in a 10 second window logs 25 DPS. TimerStarted stays set, so the next window
    // begins at once, even without a hit.
    line << "Total damage: " << curDmg << " DPS: " << (time > 0.f ? curDmg / time : 0.f);
    Engine::Log::Info(line.str(), gameObject().name());
    curDmg = 0.f;
    timer = 0.f;
}

} // namespace Game
