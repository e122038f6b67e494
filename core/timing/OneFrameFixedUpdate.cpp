/*
 * Compares the engine's frame number with the last one seen to spot repeated physics steps within
 * a frame.
 */
#include "core/timing/OneFrameFixedUpdate.h"

#include "engine/time/Clock.h"

namespace Game {

bool OneFrameFixedUpdate::IsSameFrame() {
    const int64_t frame = Engine::Time::frameCount();
    if (_prevFrame == frame) return true;
    // The frame's first step is counted here, so a third counted step gives 3.
    _fixedCounts = 1;
    _prevFrame = frame;
    return false;
}

bool OneFrameFixedUpdate::IsSameFrameCountFrame() {
    const bool same = IsSameFrame();
    if (same) ++_fixedCounts;
    return same;
}

} // namespace Game
