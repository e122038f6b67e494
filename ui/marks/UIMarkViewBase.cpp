/*
 * Finds the view's canvas group and rect transform on first use and keeps them. Showing and hiding
 * go through the group's alpha, and placing converts a screen point into the parent's space and
 * then into an anchored offset. With no image set, the icon setters do nothing and the colour
 * reads as white.
 */
#include "ui/marks/UIMarkViewBase.h"

#include "engine/scene/SceneObject.h"

namespace Game::GlobalComponent {

Engine::CanvasGroup* UIMarkViewBase::Group() {
    // Hide writes through the result without a null test, so a missing group is added rather than
    // reported.
    if (!m_CanvasGroup) {
        Engine::CanvasGroup* g = GetComponent<Engine::CanvasGroup>();
        m_CanvasGroup = g ? g : gameObject().AddComponent<Engine::CanvasGroup>();
    }
    return m_CanvasGroup.get();
}

void UIMarkViewBase::Hide(bool value) {
    Group()->alpha = value ? 0.f : 1.f;
}

bool UIMarkViewBase::IsHidden() const {
    // Asks the reference directly instead of Group(), so a query does not add a component; no
    // group counts as visible.
    const Engine::CanvasGroup* g = m_CanvasGroup.get();
    return g && g->alpha == 0.f;
}

void UIMarkViewBase::SetIconSprite(const std::string& spritePath) {
    Engine::Image* image = m_Image.get();
    if (!image || spritePath.empty()) return;
    // Cleared first so the new path loads on the next draw even if the old sprite came from it.
    image->spritePath.clear();
    image->SetSprite(nullptr);
    image->spritePath = spritePath;
}

Engine::Color UIMarkViewBase::IconColor() const {
    const Engine::Image* image = m_Image.get();
    return image ? image->color : Engine::Color::White();
}

void UIMarkViewBase::SetIconColor(const Engine::Color& color) {
    if (Engine::Image* image = m_Image.get()) image->color = color;
}

Engine::RectTransform* UIMarkViewBase::Rect() {
    if (!m_Rect) m_Rect = GetComponent<Engine::RectTransform>();
    return m_Rect.get();
}

void UIMarkViewBase::SetScreenPosition(const Engine::Vector2& screen) {
    Engine::RectTransform* rt = Rect();
    if (!rt) return;
    Engine::RectTransform* parent = nullptr;
    // Stops at the nearest ancestor that has a rect transform, passing over plain transforms in
    // between.
    for (Engine::Transform* p = transform().parent(); p && !parent; p = p->parent())
        parent = p->gameObject().GetComponent<Engine::RectTransform>();
    Engine::Vector2 local = screen;
    Engine::Rect pr{};
    if (parent) {
        local = parent->ScreenToLocal(screen);
        pr = parent->rect();
    }
    // Where the anchors put the pivot before anchoredPosition moves it.
    Engine::Vector2 parentMin(pr.x, pr.y), parentSize(pr.width, pr.height);
    Engine::Vector2 aMin = parentMin + rt->anchorMin * parentSize;
    Engine::Vector2 aMax = parentMin + rt->anchorMax * parentSize;
    // With a parent spanning x -400 to 400, local x 100 and both anchors at 0.5, the result is
    // 100; with both anchors at 0 it is 500.
    rt->anchoredPosition = local - (aMin + (aMax - aMin) * rt->pivot);
}

Engine::Vector2 UIMarkViewBase::ScreenPosition() {
    Engine::RectTransform* rt = Rect();
    return rt ? rt->localToScreen().Apply(Engine::Vector2(0.f)) : Engine::Vector2(0.f);
}

} // namespace Game::GlobalComponent
