/*
 * Advances real and game time frame by frame, moves physics time on in fixed steps, and forwards
 * the static Time calls to whichever clock is current.
 */
#include "engine/time/Clock.h"

#include <algorithm>

namespace Engine {

float Clock::BeginFrame(float realSeconds) {
    unscaledDeltaTime_ = std::max(0.f, realSeconds);
    unscaledTime_ += unscaledDeltaTime_;
    // The cap comes before the scale: a stall of 1 second at scale 0.5 adds 1 to real time but
    // about 0.167 to game time.
    deltaTime_ = std::min(unscaledDeltaTime_, kMaximumFrameStep) * timeScale_;
    time_ += deltaTime_;
    return deltaTime_;
}

void Clock::EndPhysicsStep() {
    // Advances at the end, so during a step time() reads the moment the step began.
    fixedTime_ += fixedStep_;
    inPhysicsStep_ = false;
}

namespace {
Clock*& CurrentClock() {
    static Clock* clock = nullptr;
    return clock;
}
Clock& Fallback() {
    static Clock clock;
    return clock;
}
// Without a current clock, calls land on one shared default clock instead of dereferencing null.
Clock& C() { return CurrentClock() ? *CurrentClock() : Fallback(); }
} // namespace

Clock* Time::Current() { return CurrentClock(); }
// The pointer is not owned; the clock must stay alive until it is replaced or reset to null.
void Time::SetCurrent(Clock* clock) { CurrentClock() = clock; }
float Time::deltaTime() { return C().deltaTime(); }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime(); }
float Time::fixedDeltaTime() { return C().fixedDeltaTime(); }
double Time::time() { return C().time(); }
double Time::fixedTime() { return C().fixedTime(); }
double Time::unscaledTime() { return C().unscaledTime(); }
double Time::realtimeSinceStartup() { return C().realtimeSinceStartup(); }
double Time::timeSinceLevelLoad() { return C().timeSinceLevelLoad(); }
float Time::timeScale() { return C().timeScale(); }
void Time::SetTimeScale(float scale) { C().SetTimeScale(scale); }
int64_t Time::frameCount() { return C().frameCount(); }
bool Time::inPhysicsStep() { return C().inPhysicsStep(); }

} // namespace Engine
