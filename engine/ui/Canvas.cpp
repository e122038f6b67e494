/*
 * Ties a canvas to the screen: it registers with the UiSystem while enabled, works out its scale
 * and places its root rectangle so that canvas units times scale give screen pixels. The group
 * functions at the end walk from an object towards the root to combine the CanvasGroups that
 * affect it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Vector2 Canvas::screenSize() const {
    return scene().System<UiSystem>().screenSize();
}

float Canvas::ResolvedScaleFactor() const {
    float s = scaleFactor;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        s = scaler->ScaleFor(screenSize());
    // PlaceRoot divides by this value, so zero, negative and NaN scales all become 1e-4.
    return s > 1e-4f ? s : 1e-4f;
}

void Canvas::PlaceRoot(RectTransform& rt) const {
    float s = ResolvedScaleFactor();
    Vector2 screen = screenSize();
    // A 1920x1080 screen at scale 2 gives a 960x540 rectangle, which the transform enlarges back
    // to the full screen.
    rt.SetComputed(Rect{0, 0, screen.x / s, screen.y / s}, Affine2::Scale(s));
}

void Canvas::OnCreate() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    scene().System<UiSystem>().AddCanvas(this);
}
void Canvas::OnDisable() {
    scene().System<UiSystem>().RemoveCanvas(this);
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.f;
    // Blending logarithms makes opposite ratios cancel: twice the reference width and half its
    // height at match 0.5 give 2^0 = 1, where a plain average would give 1.25.
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Math::Lerp(logW, logH, Math::Clamp01(matchWidthOrHeight)));
}

bool GroupsAllowInteraction(const SceneObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Tested before ignoreParentGroups, so a group that shuts out its parents can still
            // block input itself.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

float GroupAlpha(const SceneObject& object) {
    float a = 1.f;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            a *= g->alpha;
            // This group's own alpha is already in the product; only what lies further up is
            // skipped.
            if (g->ignoreParentGroups) return a;
        }
    }
    return a;
}

} // namespace Engine
