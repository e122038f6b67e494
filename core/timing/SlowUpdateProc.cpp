#include "core/timing/SlowUpdateProc.h"

#include <utility>

#include "engine/time/Clock.h"

namespace Game {

SlowUpdateProc::SlowUpdateProc(SlowUpdateDelegate slowUpdate, float updateTime)
    : slowUpdate(std::move(slowUpdate)), updateTime(updateTime) {}

void SlowUpdateProc::ProceedOnFixedUpdate() {
    if (updateCurrentTime <= 0.f) {
        if (slowUpdate) slowUpdate();
        // Read after the callback: an interval it sets is the one that starts now.
        updateCurrentTime += updateTime;
    }
    updateCurrentTime -= Engine::Time::deltaTime();
}

} // namespace Game
