/*
 * Picks a level of detail from the group's height on screen and shows or hides its renderers to
 * match. UpdateLOD measures the height, selects a level, starts or advances a cross-fade, then has
 * Apply write the result into every listed renderer. Disabling the group undoes those marks.
 */
#include "engine/render/LODGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
constexpr float kFadeFloor = 1e-3f; // a fade value of 0 would read as "fading out, all shown"
}

int LODGroup::currentLOD() const {
    return current_ >= 0 && current_ < static_cast<int>(lods.size()) ? current_ : -1;
}

// Clamped to lods.size(), the level that draws nothing: with three levels, 7 is stored as 3.
void LODGroup::ForceLOD(int index) {
    forced_ = index < 0 ? -1 : std::min(index, static_cast<int>(lods.size()));
}

void LODGroup::RecalculateBounds() {
    bool any = false;
    Bounds all;
    for (const LOD& lod : lods)
        for (const Ref<Renderer>& ref : lod.renderers)
            if (const Renderer* r = ref.get()) {
                const Bounds b = r->bounds();
                if (!any)
                    all = b;
                else
                    all.Encapsulate(b);
                any = true;
            }
    // With no live renderer the old size stays, so UpdateLOD tries again on its next call while
    // size is 0.
    if (!any) return;
    const Vector3 scale = glm::abs(transform().lossyScale());
    const float s = std::max({scale.x, scale.y, scale.z, 1e-6f});
    // Dividing by the largest scale stores a local size, which ScreenRelativeHeight multiplies
    // back; the floor of 1e-6 avoids dividing by zero.
    size = 2.f * std::max({all.extents.x, all.extents.y, all.extents.z}) / s;
    localReferencePoint = transform().InverseTransformPoint(all.center);
}

float LODGroup::ScreenRelativeHeight(const Camera& camera, float lodBias) const {
    const Vector3 scale = glm::abs(transform().lossyScale());
    const float worldSize = size * std::max({scale.x, scale.y, scale.z});
    float viewHeight;
    if (camera.orthographic) {
        viewHeight = 2.f * camera.orthographicSize;
    } else {
        const float d =
            Math::Magnitude(transform().TransformPoint(localReferencePoint) - camera.transform().position());
        viewHeight = 2.f * d * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    }
    // A world size of 2 seen from 10 units at 60 degrees gives 2 / 11.55, about 0.17, before the
    // bias. A camera on the reference point sees a view height of 0 and gets a huge value instead
    // of a division by zero.
    return viewHeight > 1e-6f ? worldSize / viewHeight * lodBias : 1e9f;
}

int LODGroup::SelectLevel(const std::vector<LOD>& lods, float height, int current, float hysteresis) {
    const int n = static_cast<int>(lods.size());
    // Returns the first threshold reached, so levels must be listed with falling thresholds.
    auto pick = [&](float h) {
        for (int i = 0; i < n; ++i)
            if (h >= lods[static_cast<size_t>(i)].screenRelativeTransitionHeight) return i;
        return n;
    };
    // No level yet, or one past the end after lods shrank: choose without the band.
    if (current < 0 || current > n) return pick(height);
    // Finer only once clearly above a threshold, coarser only once clearly below.
    const int finer = pick(height / (1.f + hysteresis));
    if (finer < current) return finer;
    const int coarser = pick(height / (1.f - hysteresis));
    if (coarser > current) return coarser;
    return current;
}

void LODGroup::UpdateLOD(const Camera& camera, float lodBias, float dt) {
    if (size <= 0.f) RecalculateBounds();
    lastHeight_ = ScreenRelativeHeight(camera, lodBias);
    const int next = forced_ >= 0 ? forced_ : SelectLevel(lods, lastHeight_, current_, kHysteresis);
    if (next != current_) {
        const bool fade =
            current_ >= 0 && forced_ < 0 && fadeMode == LODFadeMode::CrossFade && fadeDuration > 0.f;
        // Coming from the empty level there is nothing to dissolve, so fading_ is -1 while the new
        // level still fades in. A switch during a fade restarts it and drops the older outgoing
        // level at once.
        fading_ = fade && current_ < static_cast<int>(lods.size()) ? current_ : -1;
        fadeProgress_ = fade ? 0.f : 1.f;
        if (current_ >= 0) ++switches_;
        current_ = next;
    } else if (fadeProgress_ < 1.f) {
        // A dt of 0.05 with a duration of 0.25 adds 0.2 per update.
        fadeProgress_ = fadeDuration > 0.f ? std::min(1.f, fadeProgress_ + dt / fadeDuration) : 1.f;
        if (fadeProgress_ >= 1.f) fading_ = -1;
    }
    Apply();
}

// Hides everything, then reveals the outgoing level with a negative fade and the current one with
// a positive fade. The order matters: a renderer still visible with a negative fade in the last
// pass must belong to both levels.
void LODGroup::Apply() {
    for (const LOD& lod : lods)
        for (const Ref<Renderer>& ref : lod.renderers)
            if (Renderer* r = ref.get()) {
                r->lodHidden_ = true;
                r->lodFade_ = 1.f;
            }
    const int n = static_cast<int>(lods.size());
    const float p = std::max(fadeProgress_, kFadeFloor);
    const bool fadingIn = fadeProgress_ < 1.f;
    if (fading_ >= 0 && fading_ < n)
        for (const Ref<Renderer>& ref : lods[static_cast<size_t>(fading_)].renderers)
            if (Renderer* r = ref.get()) {
                r->lodHidden_ = false;
                r->lodFade_ = -p;
            }
    if (current_ >= 0 && current_ < n)
        for (const Ref<Renderer>& ref : lods[static_cast<size_t>(current_)].renderers)
            if (Renderer* r = ref.get()) {
                // A renderer in both levels stays whole.
                const bool alsoOutgoing = !r->lodHidden_ && r->lodFade_ < 0.f;
                r->lodHidden_ = false;
                r->lodFade_ = fadingIn && !alsoOutgoing ? p : 1.f;
            }
}

void LODGroup::ShowAll() {
    for (const LOD& lod : lods)
        for (const Ref<Renderer>& ref : lod.renderers)
            if (Renderer* r = ref.get()) {
                r->lodHidden_ = false;
                r->lodFade_ = 1.f;
            }
}

void LODGroup::OnEnable() {
    scene().System<RenderSystem>().AddLODGroup(this);
}

void LODGroup::OnDisable() {
    if (auto* s = scene().FindSystem<RenderSystem>()) s->RemoveLODGroup(this);
    // Without its group every renderer draws as it would on its own.
    ShowAll();
    // Back to the unseen state, so the first choice after re-enabling neither fades nor counts as
    // a switch.
    current_ = -1;
    fading_ = -1;
    fadeProgress_ = 1.f;
}

} // namespace Engine
