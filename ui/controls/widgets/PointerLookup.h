#pragma once
// The live position of a pointer that went down on a widget.
#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Game {

// None once the pointer is gone.
std::optional<Engine::Vector2> PointerPosition(const Engine::Component& widget, int pointerId);
// The larger side of the UI's screen in pixels.
float MaxScreenSide(const Engine::Component& widget);
Engine::Vector2 ScreenSize(const Engine::Component& widget);

} // namespace Game
