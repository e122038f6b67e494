/*
 * Reads a rectangle's pivot as a screen point, and places the pivot on one by solving for the
 * anchored position from the parent's area and the anchors.
 */
#include "ui/hud/ScreenPlacement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Game {

Engine::Vector2 ScreenPointOf(Engine::RectTransform& rect) {
    return rect.localToScreen().Apply(Engine::Vector2(0.f));
}

void PlaceAtScreenPoint(Engine::RectTransform& rect, const Engine::Vector2& screen) {
    Engine::RectTransform* parent = nullptr;
    for (Engine::Transform* p = rect.transform().parent(); p && !parent; p = p->parent())
        parent = p->gameObject().GetComponent<Engine::RectTransform>();
    Engine::Vector2 local = screen;
    Engine::Rect area{};
    if (parent) {
        local = parent->ScreenToLocal(screen);
        area = parent->rect();
    }
    // Where the anchors put the pivot before the anchored position moves it.
    const Engine::Vector2 origin(area.x, area.y), size(area.width, area.height);
    const Engine::Vector2 aMin = origin + rect.anchorMin * size;
    const Engine::Vector2 aMax = origin + rect.anchorMax * size;
    // In a parent with x -400 and width 800, anchors at 1 give 400, so local x 100 needs -300.
    // Without a parent the area is zero and the screen point is used directly.
    rect.anchoredPosition = local - (aMin + (aMax - aMin) * rect.pivot);
}

} // namespace Game
