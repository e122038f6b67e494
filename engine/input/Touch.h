#pragma once
#include "engine/math/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // Small and stable for the life of the touch: the lowest id no other current touch has.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Screen pixels, origin bottom-left.
    Vector2 position;
    // Movement since the last frame.
    Vector2 deltaPosition;
};

} // namespace Engine
