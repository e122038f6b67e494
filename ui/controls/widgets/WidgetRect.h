#pragma once
// Placing widget parts by screen point or by position in their parent's layout space.
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace Game::WidgetRect {

// The parent's rectangle, through objects without one; none for a root.
Engine::RectTransform* ParentRect(Engine::RectTransform& rt);
// The pivot's position in screen pixels.
Engine::Vector2 ScreenPosition(Engine::RectTransform& rt);
// A screen point in the layout space of rt's parent (pixels when there is no parent rectangle).
Engine::Vector2 ScreenToParent(Engine::RectTransform& rt, Engine::Vector2 screen);
// The pivot's position in the parent's layout space.
Engine::Vector2 LocalPosition(Engine::RectTransform& rt);
void SetLocalPosition(Engine::RectTransform& rt, Engine::Vector2 local);
void SetScreenPosition(Engine::RectTransform& rt, Engine::Vector2 screen);

} // namespace Game::WidgetRect
