#pragma once
// How a pad turns finger movement into axis values, shared by the look pad and the aim joypad.
#include "engine/math/Math.h"
#include "ui/controls/widgets/WidgetOptions.h"

namespace Game {

struct PadTrack {
    Engine::Vector3 onDownPosition{0.f};
    Engine::Vector3 previousTouchPos{0.f};
    Engine::Vector3 pointerDelta{0.f};
};

// The delta for the pointer at p; updates the track's reference points. maxScreenSide is only read by Look.
inline Engine::Vector3 StepPad(PadTrack& track, WidgetControlStyle style, Engine::Vector3 p, float maxScreenSide) {
    Engine::Vector3 delta{0.f};
    switch (style) {
    case WidgetControlStyle::Swipe:
        track.onDownPosition = track.previousTouchPos;
        delta = Engine::Math::Normalized(p - track.previousTouchPos);
        break;
    case WidgetControlStyle::Look:
        track.onDownPosition = track.previousTouchPos;
        // A zero screen would divide by zero; such a pad gives nothing.
        delta = maxScreenSide > 0.f ? (p - track.previousTouchPos) / maxScreenSide : Engine::Vector3(0.f);
        break;
    case WidgetControlStyle::Absolute:
    case WidgetControlStyle::Relative:
        delta = Engine::Math::Normalized(p - track.onDownPosition);
        break;
    }
    track.pointerDelta = delta;
    track.previousTouchPos = p;
    return delta;
}

} // namespace Game
