/*
 * Turns a list of points into a ribbon facing the camera. Both bounds and BuildGeometry first
 * refill the scratch list world_ through WorldPoints, so neither depends on the other having run.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void LineRenderer::SetPosition(int i, const Vector3& p) {
    if (i >= 0 && i < positionCount()) positions[static_cast<size_t>(i)] = p;
}
Vector3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? positions[static_cast<size_t>(i)] : Vector3(0);
}

void LineRenderer::WorldPoints() const {
    world_.clear();
    const Matrix4& m = transform().localToWorldMatrix();
    for (const Vector3& p : positions)
        world_.push_back(useWorldSpace ? p : Vector3(m * Vector4(p, 1.f)));
    // Repeating the first point closes the line; with two points it would only run back over
    // itself.
    if (loop && world_.size() > 2) world_.push_back(world_.front());
}

Bounds LineRenderer::bounds() const {
    WorldPoints();
    if (world_.empty()) return {transform().position(), Vector3(0)};
    Bounds b{world_[0], Vector3(0)};
    for (const Vector3& p : world_)
        b.Encapsulate(p);
    // Half the wider end, since the ribbon reaches that far to either side of its centre line.
    b.extents += Vector3(std::max(startWidth, endWidth) * 0.5f);
    return b;
}

void LineRenderer::BuildGeometry(const Camera& camera, DynamicGeometry& out) {
    WorldPoints();
    const Material& m = drawMaterial();
    RibbonStyle style{startWidth, endWidth, startColor, endColor};
    // GetFloat gives 0 for a missing name, so the style's own default is kept unless the property
    // was set.
    if (m.HasProperty("_Progress")) style.progress = m.GetFloat("_Progress");
    AppendRibbon(world_.data(), world_.size(), style, camera.transform().position(), out);
}

} // namespace Engine
