/*
 * Records where the object has been as ageing points, oldest first, and turns them into a
 * camera-facing ribbon that starts at the object.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void TrailRenderer::Simulate(float dt) {
    for (Point& p : points_)
        p.age += dt;
    // Points age together and new ones join at the back, so the expired ones are always at the
    // front.
    const auto alive =
        std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age <= time; });
    points_.erase(points_.begin(), alive);
    // A trail that stops emitting still ages and fades out.
    if (!emitting) return;
    const Vector3 here = transform().position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, 0.f});
}

Bounds TrailRenderer::bounds() const {
    Bounds b{transform().position(), Vector3(0)};
    for (const Point& p : points_)
        b.Encapsulate(p.position);
    b.extents += Vector3(std::max(startWidth, endWidth) * 0.5f);
    return b;
}

void TrailRenderer::BuildGeometry(const Camera& camera, DynamicGeometry& out) {
    // From the object back to the oldest point, so "start" is at the object.
    scratch_.clear();
    scratch_.push_back(transform().position());
    // Skips repeats, such as a point just recorded at the object's own position, which would give
    // a segment without direction.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        if (glm::distance(scratch_.back(), it->position) > 1e-5f) scratch_.push_back(it->position);
    AppendRibbon(scratch_.data(), scratch_.size(), {startWidth, endWidth, startColor, endColor},
                 camera.transform().position(), out);
}

} // namespace Engine
