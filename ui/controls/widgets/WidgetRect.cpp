/*
 * Converts between a rectangle's screen position and its parent's layout space, and moves it by
 * correcting the anchored position.
 */
#include "ui/controls/widgets/WidgetRect.h"

#include "engine/scene/SceneObject.h"

namespace Game::WidgetRect {

Engine::RectTransform* ParentRect(Engine::RectTransform& rt) {
    // The search starts above rt, so rt never counts as its own parent.
    for (Engine::Transform* p = rt.transform().parent(); p; p = p->parent())
        if (auto* prt = p->gameObject().GetComponent<Engine::RectTransform>()) return prt;
    return nullptr;
}

Engine::Vector2 ScreenPosition(Engine::RectTransform& rt) {
    return rt.localToScreen().Apply({0.f, 0.f});
}

Engine::Vector2 ScreenToParent(Engine::RectTransform& rt, Engine::Vector2 screen) {
    Engine::RectTransform* parent = ParentRect(rt);
    return parent ? parent->ScreenToLocal(screen) : screen;
}

Engine::Vector2 LocalPosition(Engine::RectTransform& rt) {
    return ScreenToParent(rt, ScreenPosition(rt));
}

void SetLocalPosition(Engine::RectTransform& rt, Engine::Vector2 local) {
    // Adding the difference avoids working with anchors: a pivot at x 30 that should be at 50
    // moves by 20.
    rt.anchoredPosition += local - LocalPosition(rt);
}

void SetScreenPosition(Engine::RectTransform& rt, Engine::Vector2 screen) {
    SetLocalPosition(rt, ScreenToParent(rt, screen));
}

} // namespace Game::WidgetRect
