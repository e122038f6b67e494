/*
 * Walks the objects under each root canvas, parents before children, placing their rectangles and
 * collecting their graphics into one flat list. Alpha, clipping and raycast blocking travel down
 * the recursion by value, so a change made in one branch does not reach its siblings. Raycast
 * reads the finished list backwards instead of walking the objects again, so it answers from the
 * last UpdateLayout. The list holds plain pointers and does not keep graphics or rectangles alive.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void UiSystem::AddCanvas(Canvas* c) {
    if (std::find(all_.begin(), all_.end(), c) == all_.end()) all_.push_back(c);
}

// Leaves canvasStarts_ without even its end entry, so readers must cope with an empty list until
// the next UpdateLayout.
void UiSystem::RemoveCanvas(Canvas* c) {
    all_.erase(std::remove(all_.begin(), all_.end(), c), all_.end());
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end());
    // Items of the removed canvas must not be hit or drawn before the next pass.
    draw_.clear();
    canvasStarts_.clear();
}

// Root status and order are read afresh on each pass, so changes to either count from the next
// one. Canvases A, B, C with orders 5, 1, 1 end up as B, C, A.
void UiSystem::SortCanvases() {
    canvases_.clear();
    for (Canvas* c : all_)
        if (c->isRootCanvas()) canvases_.push_back(c);
    // Insertion sort: stable, allocation-free, and there are only a few canvases.
    for (size_t i = 1; i < canvases_.size(); ++i)
        for (size_t j = i; j > 0 && canvases_[j - 1]->sortingOrder > canvases_[j]->sortingOrder; --j)
            std::swap(canvases_[j - 1], canvases_[j]);
}

void UiSystem::UpdateLayout() {
    SortCanvases();
    draw_.clear();
    canvasStarts_.clear();
    for (Canvas* canvas : canvases_) {
        // With the end entry added after the loop, canvas i owns the items from canvasStarts_[i]
        // up to canvasStarts_[i + 1]. Two canvases with 3 and 2 items give 0, 3, 5.
        canvasStarts_.push_back(draw_.size());
        Visit(canvas->transform(), Rect{}, Affine2{}, ClipRect{}, false, 1.f, true);
    }
    canvasStarts_.push_back(draw_.size());
}

void UiSystem::Visit(Transform& t, const Rect& parentRect, const Affine2& parentToScreen, ClipRect clip,
                     bool clipped, float alpha, bool raycasts) {
    SceneObject& o = t.gameObject();
    if (!o.activeInHierarchy()) return;
    RectTransform* rt = nullptr;
    Canvas* canvas = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
    bool mask = false;
    // The whole list is read before anything is placed, so the order of components does not matter
    // to the steps below. The rectangle and canvas are picked before the enabled check and count
    // even when disabled.
    for (auto& c : o.components()) {
        Component* comp = c.get();
        if (comp->destroying()) continue;
        if (auto* r = dynamic_cast<RectTransform*>(comp))
            rt = rt ? rt : r;
        else if (auto* cv = dynamic_cast<Canvas*>(comp))
            canvas = cv;
        else if (!comp->enabled())
            continue;
        else if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
            // A group of 0.5 under a parent at 0.5 gives 0.25, or 0.5 when it ignores parent
            // groups.
            alpha = (g->ignoreParentGroups ? 1.f : alpha) * g->alpha;
            raycasts = (g->ignoreParentGroups || raycasts) && g->blocksRaycasts;
        } else if (auto* f = dynamic_cast<ContentSizeFitter*>(comp))
            fitter = f;
        else if (auto* lg = dynamic_cast<LayoutGroup*>(comp))
            group = lg;
        else if (dynamic_cast<RectMask2D*>(comp))
            mask = true;
    }
    // A graphic, mask or layout group here has no effect without a rectangle, but a canvas group's
    // alpha and raycast setting still carry down.
    if (!rt) {
        // A plain object (a grouping node) passes its parent's rectangle on to its children.
        for (Transform* child : t.children())
            Visit(*child, parentRect, parentToScreen, clip, clipped, alpha, raycasts);
        return;
    }
    if (canvas && canvas->isRootCanvas()) {
        canvas->PlaceRoot(*rt);
    } else {
        // The fitter goes before ComputeIn so that its result is part of the computed rectangle.
        // Arrange then needs that finished rectangle, and must run before the children are visited
        // below.
        if (fitter) fitter->Fit(*rt, parentRect);
        rt->ComputeIn(parentRect, parentToScreen);
    }
    if (group) group->Arrange(*rt, rt->cachedRect());
    for (auto& c : o.components()) {
        if (c->destroying() || !c->enabled()) continue;
        // Added before the children, so a parent is painted beneath them. The clip is still the
        // inherited one: an object's own mask limits its children, not its own graphics.
        if (auto* g = dynamic_cast<Graphic*>(c.get()))
            draw_.push_back({g, rt, clip, clipped, alpha, raycasts && g->raycastTarget});
    }
    if (mask) {
        // The outermost mask replaces the unbounded clip; a nested one can only narrow it.
        clip = clipped ? clip.Intersect(rt->ScreenBoundsCached()) : rt->ScreenBoundsCached();
        clipped = true;
    }
    for (Transform* child : t.children())
        Visit(*child, rt->cachedRect(), rt->cachedLocalToScreen(), clip, clipped, alpha, raycasts);
}

Graphic* UiSystem::Raycast(Vector2 screen) const {
    for (size_t i = draw_.size(); i-- > 0;) {
        const UiDrawItem& d = draw_[i];
        if (!d.raycastable) continue;
        if (d.clipped && !d.clip.Contains(screen)) continue;
        // Going back through the inverse lets a rotated or scaled rectangle be tested as a plain
        // one. The clip above is in screen pixels and takes the point as it is.
        Vector2 local = d.rect->cachedLocalToScreen().Inverse().Apply(screen);
        if (d.rect->cachedRect().Contains(local) && d.graphic->HitTest(local)) return d.graphic;
    }
    return nullptr;
}

} // namespace Engine
