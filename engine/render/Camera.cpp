/*
 * Builds a camera's view and projection matrices and uses them to convert points and rays between
 * world, viewport and screen space. The target size and rect give pixelRect, which gives the
 * aspect for the projection; screen conversions are viewport conversions with pixelRect applied.
 * Nothing is cached, so each call reflects the current transform, fields and target size. Enabled
 * cameras sit in one list shared by all scenes, which OnEnable and OnDisable maintain alongside
 * the scene's RenderSystem.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
constexpr int kFallbackWidth = 1280, kFallbackHeight = 720;

// Kept in the order of enabling, which decides what main() picks when several cameras qualify.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

// glm indexes by column first, so r0 to r3 gather the matrix rows. A point is inside when -w <= x
// <= w in clip space, and -w <= x is the same as (r3 + r0) dot p >= 0; the other planes follow
// likewise. The planes are not normalized, so their values give a side, not a distance.
Frustum Frustum::FromMatrix(const Matrix4& m) {
    Frustum f;
    const Vector4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vector4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vector4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vector4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    f.planes[0] = r3 + r0;
    f.planes[1] = r3 - r0;
    f.planes[2] = r3 + r1;
    f.planes[3] = r3 - r1;
    // The near plane is r3 + r2 because clip z starts at -w. It has to change along with
    // projectionMatrix if the depth range does.
    f.planes[4] = r3 + r2;
    f.planes[5] = r3 - r2;
    return f;
}

// May accept a box that lies outside near a frustum corner, since it rejects only a box wholly
// behind a single plane. For normal (1,0,0) and w 1, a box at x = -3 with extent 1 gives -1 and is
// out; with extent 2 it gives 0 and counts as touching.
bool Frustum::Intersects(const Bounds& b) const {
    for (const Vector4& p : planes) {
        const Vector3 n(p);
        // The box corner furthest along the plane normal.
        const float r = glm::dot(b.extents, glm::abs(n));
        if (glm::dot(n, b.center) + p.w + r < 0) return false;
    }
    return true;
}

Camera* Camera::main() {
    const auto& all = EnabledCameras();
    for (Camera* c : all)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}

const std::vector<Camera*>& Camera::allCameras() {
    // This is the live list, so enabling or disabling a camera while iterating over it invalidates
    // the iteration.
    return EnabledCameras();
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
    scene().System<RenderSystem>().AddCamera(this);
}

void Camera::OnDisable() {
    auto& all = EnabledCameras();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // The scene may have no RenderSystem at this point, so the result is tested first.
    if (auto* s = scene().FindSystem<RenderSystem>()) s->RemoveCamera(this);
}

int Camera::targetWidth() const {
    if (targetTexture) return targetTexture->width();
    const Display* d = Display::Current();
    return d ? d->width() : kFallbackWidth;
}
int Camera::targetHeight() const {
    if (targetTexture) return targetTexture->height();
    const Display* d = Display::Current();
    return d ? d->height() : kFallbackHeight;
}

// Clamps the edges rather than the size, so a rect partly off the target keeps just its visible
// part. With x = -0.25 and width 1 on 1280 pixels, it starts at 0 and is 960 wide.
Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    const float x0 = Math::Clamp01(rect.x), y0 = Math::Clamp01(rect.y);
    const float x1 = Math::Clamp01(rect.x + rect.width), y1 = Math::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}
int Camera::pixelWidth() const {
    return Math::RoundToInt(pixelRect().width);
}
int Camera::pixelHeight() const {
    return Math::RoundToInt(pixelRect().height);
}
float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty rect gives 1, so the projection never divides by a zero height.
    return r.height > 0 ? r.width / r.height : 1.f;
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Scale is left out, so a scaled object or parent does not distort the view.
    const Matrix4 cameraToWorld = glm::translate(Matrix4(1.f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(cameraToWorld);
}

Matrix4 Camera::projectionMatrix() const {
    // The project forces glm's zero-to-one depth; GL's default clip range is -1..1, so say so explicitly.
    if (orthographic) {
        // A size of 5 at aspect 16:9 shows 10 units in height and about 17.8 in width.
        const float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.f);
    Vector4 clip = projectionMatrix() * view;
    // Avoids dividing by zero for points level with the camera. Under perspective, points behind
    // it have negative w and come out mirrored, so callers should check that z is positive.
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    return {(clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}
Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.f, r.height > 0 ? (s.y - r.y) / r.height : 0.f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Unprojects the same viewport point on the near and far planes and joins them, which works for
// both projections. The ray therefore starts on the near plane, not at the camera, and v.z is
// ignored.
Ray Camera::ViewportPointToRay(const Vector3& v) const {
    const Matrix4 inv = glm::inverse(viewProjectionMatrix());
    const float x = v.x * 2.f - 1.f, y = v.y * 2.f - 1.f;
    Vector4 nearP = inv * Vector4(x, y, -1.f, 1.f);
    Vector4 farP = inv * Vector4(x, y, 1.f, 1.f);
    // The inverse projection leaves a w other than 1, so both points need the divide.
    const Vector3 a = Vector3(nearP) / nearP.w, b = Vector3(farP) / farP.w;
    return {a, Math::Normalized(b - a)};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    // The point on the ray through v whose depth along the camera's forward axis is v.z.
    const Ray ray = ViewportPointToRay(v);
    const Vector3 forward = transform().forward();
    const float nearDepth = glm::dot(ray.origin - transform().position(), forward);
    const float along = glm::dot(ray.direction, forward);
    // The ray starts at nearDepth and may slant, so the remaining depth is divided by the slant to
    // get a length. For depth 10.3, near 0.3 and along 0.8, t is 12.5. A depth short of the near
    // plane gives a negative t and steps back.
    const float t = along > 1e-7f ? (v.z - nearDepth) / along : 0.f;
    return ray.GetPoint(t);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}
Ray Camera::ScreenPointToRay(const Vector3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

} // namespace Engine
