/*
 * Lays one flat quad on the ground under the object, turned to the object's heading, with bounds
 * that cover the quad whatever that heading is.
 */
#include "engine/render/Projector.h"

#include "engine/render/DynamicGeometry.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
constexpr float kLift = 0.01f; // above the ground so depth testing does not hide it
}

bool Projector::reachesGround() const {
    const float drop = transform().position().y - groundHeight;
    return drop >= nearClipPlane && drop <= farClipPlane;
}

Bounds Projector::bounds() const {
    const Vector3 p = transform().position();
    // The corner of a square of half size 2 lies 2.83 from its centre, so the factor 1.5 (giving
    // 3) covers any turn.
    const float r = orthographicSize * std::max(1.f, aspectRatio) * 1.5f;
    return {{p.x, groundHeight + kLift, p.z}, {r, kLift, r}};
}

void Projector::BuildGeometry(const Camera&, DynamicGeometry& out) {
    if (!reachesGround()) return;
    const Vector3 p = transform().position();
    Vector3 f = transform().forward();
    f.y = 0;
    f = Math::Normalized(f);
    // Looking straight down leaves no horizontal forward, so the up vector gives the heading
    // instead.
    if (f == Vector3(0)) f = Math::Normalized(Vector3(transform().up().x, 0, transform().up().z));
    if (f == Vector3(0)) f = Math::Forward;
    const Vector3 r = Vector3(f.z, 0, -f.x) * (orthographicSize * aspectRatio);
    const Vector3 fwd = f * orthographicSize;
    const Vector3 c(p.x, groundHeight + kLift, p.z);
    const Color w = Color::White();
    out.AddQuad(c - r - fwd, c + r - fwd, c + r + fwd, c - r + fwd, w, w, w, w);
}

} // namespace Engine
