/*
 * Casts two rays along the body's forward direction, one from each sensor point, and turns their
 * hits into a wall answer and a climb-to-top answer. CheckWall carries its last answer, the time
 * of it and a gap counter from call to call. DisableSensorsForJumpOffTheWall silences both answers
 * until its routine ends.
 */
#include "character/animation/ClimbingSensors.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

namespace Game {

bool ClimbingSensors::Ray(const Engine::Ref<Engine::SceneObject>& from) const {
    const Engine::SceneObject* origin = from.get();
    const Engine::SceneObject* body = playerTransform.get();
    if (!origin || !body) return false;
    return Engine::Physics::Raycast(origin->transform().position(), body->transform().forward(), RaycastLength,
                                    HookLayerMask);
}

void ClimbingSensors::CheckWall(bool& hasWall, bool& shouldClimbToTop) {
    const float now = static_cast<float>(Engine::Time::time());
    if (now - lastCheckTime > kStaleAnswer) prevHasWall = false;
    if (disabled) {
        hasWall = shouldClimbToTop = false;
        prevHasWall = false;
        return;
    }
    const bool top = Ray(TopPoint);
    const bool bottom = Ray(BottomPoint);
    hasWall = top && bottom;
    shouldClimbToTop = bottom && !top;
    // The grace answers are shared by every gap until one gap uses them up.
    if (!hasWall && prevHasWall) {
        // From a count of zero with maxNoWallTick at 10, ten misses in a row still report a wall;
        // the eleventh reports none and resets the count.
        if (timer < maxNoWallTick) {
            ++timer;
            hasWall = true;
        } else {
            timer = 0;
        }
    }
    prevHasWall = hasWall;
    lastCheckTime = now;
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    // The earlier routine is stopped first, or its wake-up would cut the new rest short.
    StopRoutine(enabling);
    enabling = StartRoutine(EnableAfter(disableTime));
}

Engine::Routine ClimbingSensors::EnableAfter(float seconds) {
    co_await Engine::WaitSeconds{seconds};
    EnableSensors();
}

} // namespace Game
