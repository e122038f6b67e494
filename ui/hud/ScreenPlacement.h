#pragma once
// HUD rectangles placed by screen points (pixels, origin at the bottom-left), as world points seen by a
// camera come out.
#include "engine/math/Math.h"

namespace Engine {
class RectTransform;
}

namespace Game {

// Where the rectangle's pivot sits on the screen.
Engine::Vector2 ScreenPointOf(Engine::RectTransform& rect);
// Moves the rectangle so that its pivot sits on the screen point, whatever its anchors.
void PlaceAtScreenPoint(Engine::RectTransform& rect, const Engine::Vector2& screen);

} // namespace Game
