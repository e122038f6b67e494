/*
 * Reaches the pointer table and the screen size through the scene that owns the widget, so callers
 * pass themselves and need no system reference.
 */
#include "ui/controls/widgets/PointerLookup.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace Game {

std::optional<Engine::Vector2> PointerPosition(const Engine::Component& widget, int pointerId) {
    const Engine::PointerEventData* p = widget.gameObject().scene().System<Engine::EventSystem>().pointer(pointerId);
    // Callers choose their own fallback for a missing pointer; the look pad, for one, keeps its
    // last position.
    if (!p) return std::nullopt;
    return p->position;
}

Engine::Vector2 ScreenSize(const Engine::Component& widget) {
    return widget.gameObject().scene().System<Engine::UiSystem>().screenSize();
}

float MaxScreenSide(const Engine::Component& widget) {
    const Engine::Vector2 size = ScreenSize(widget);
    return std::max(size.x, size.y);
}

} // namespace Game
