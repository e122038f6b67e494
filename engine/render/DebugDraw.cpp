/*
 * Drawing calls record shapes in shapes_, and AppendSegments later turns a shape into line
 * vertices. Each drawing call does nothing unless debug drawing is active; otherwise it fills in a
 * DebugShape and passes it to Add, which stamps the expiry time. EndOfFrame must run once a frame:
 * it copies the shapes to lastFrame_ for CountInLastFrame and then drops the expired ones.
 */
#include "engine/render/DebugDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Clock.h"

namespace Engine {

namespace {

// Each ellipse takes 64 vertices, so a wire sphere takes 192.
constexpr int kCircleSegments = 32;

void Segment(std::vector<DebugLineVertex>& out, const Vector3& a, const Vector3& b, const Color& c) {
    out.push_back({a, c});
    out.push_back({b, c});
}

// An ellipse around `centre` with radius rx along `x` and rz along `z`.
void Ellipse(std::vector<DebugLineVertex>& out, const Vector3& centre, const Vector3& x, const Vector3& z,
             float rx, float rz, const Color& c) {
    // Starts at angle 0. Step 8 of 32 reaches a quarter turn, on the z axis, and the last step
    // returns to the start and closes the loop.
    Vector3 previous = centre + x * rx;
    for (int i = 1; i <= kCircleSegments; ++i) {
        const float t = static_cast<float>(i) / kCircleSegments * 2.f * Math::PI;
        const Vector3 p = centre + x * (std::cos(t) * rx) + z * (std::sin(t) * rz);
        Segment(out, previous, p, c);
        previous = p;
    }
}

} // namespace

void DebugDraw::Add(DebugShape shape, float duration) {
    // A negative duration counts as 0. Such a shape is already due, yet stays until EndOfFrame, so
    // it is still drawn once.
    shape.expires = scene_.clock().time() + static_cast<double>(std::max(duration, 0.f));
    shapes_.push_back(shape);
}

void DebugDraw::Line(const Vector3& from, const Vector3& to, const Color& color, float duration,
                     bool depthTest) {
    if (!active()) return;
    DebugShape s;
    s.kind = DebugShapeKind::Line;
    s.a = from;
    s.b = to;
    s.color = color;
    s.depthTest = depthTest;
    Add(s, duration);
}

void DebugDraw::Ray(const Vector3& origin, const Vector3& direction, const Color& color, float duration,
                    bool depthTest) {
    if (!active()) return;
    DebugShape s;
    s.kind = DebugShapeKind::Ray;
    s.a = origin;
    // Kept as an offset, not an end point; AppendSegments adds it to the origin.
    s.b = direction;
    s.color = color;
    s.depthTest = depthTest;
    Add(s, duration);
}

void DebugDraw::WireSphere(const Vector3& centre, float radius, const Color& color, float duration,
                           bool depthTest) {
    if (!active()) return;
    DebugShape s;
    s.kind = DebugShapeKind::WireSphere;
    s.a = centre;
    s.radius = radius;
    s.color = color;
    s.depthTest = depthTest;
    Add(s, duration);
}

void DebugDraw::WireBox(const Vector3& centre, const Vector3& size, const Quaternion& rotation,
                        const Color& color, float duration, bool depthTest) {
    if (!active()) return;
    DebugShape s;
    s.kind = DebugShapeKind::WireBox;
    s.a = centre;
    // Full edge lengths, halved only when the outline is built.
    s.b = size;
    s.rotation = rotation;
    s.color = color;
    s.depthTest = depthTest;
    Add(s, duration);
}

void DebugDraw::Ring(const Vector3& centre, const Quaternion& rotation, float radiusA, float radiusB,
                     const Color& color, float duration, bool depthTest) {
    if (!active()) return;
    DebugShape s;
    s.kind = DebugShapeKind::Ring;
    s.a = centre;
    // The two radii travel in x and z, matching the plane the ring lies in; y is unused.
    s.b = Vector3(radiusA, 0.f, radiusB);
    s.rotation = rotation;
    s.color = color;
    s.depthTest = depthTest;
    Add(s, duration);
}

// Includes shapes from earlier frames that were still within their duration, not just those newly
// drawn.
int DebugDraw::CountInLastFrame(DebugShapeKind kind) const {
    return static_cast<int>(std::count_if(lastFrame_.begin(), lastFrame_.end(),
                                          [kind](const DebugShape& s) { return s.kind == kind; }));
}

// Appends without clearing out, so one buffer can collect many shapes.
void DebugDraw::AppendSegments(const DebugShape& s, std::vector<DebugLineVertex>& out) {
    switch (s.kind) {
    case DebugShapeKind::Line:
        Segment(out, s.a, s.b, s.color);
        break;
    case DebugShapeKind::Ray:
        Segment(out, s.a, s.a + s.b, s.color);
        break;
    case DebugShapeKind::WireSphere:
        // Three circles, one in each world axis plane; a sphere ignores the shape's rotation.
        Ellipse(out, s.a, Math::Right, Math::Up, s.radius, s.radius, s.color);
        Ellipse(out, s.a, Math::Right, Math::Forward, s.radius, s.radius, s.color);
        Ellipse(out, s.a, Math::Up, Math::Forward, s.radius, s.radius, s.color);
        break;
    case DebugShapeKind::WireBox: {
        const Vector3 h = s.b * 0.5f;
        Vector3 corner[8];
        // Bits 0, 1 and 2 of the index choose the positive side in x, y and z, so corner 5 is +x,
        // -y, +z. The edge loop starts only from corners where the bit is clear, giving each of
        // the 12 edges once.
        for (int i = 0; i < 8; ++i) {
            const Vector3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
            corner[i] = s.a + s.rotation * local;
        }
        // Corners differing in one bit share an edge.
        for (int i = 0; i < 8; ++i)
            for (int bit = 1; bit < 8; bit <<= 1)
                if (!(i & bit)) Segment(out, corner[i], corner[i | bit], s.color);
        break;
    }
    case DebugShapeKind::Ring:
        Ellipse(out, s.a, s.rotation * Math::Right, s.rotation * Math::Forward, s.b.x, s.b.z, s.color);
        break;
    }
}

void DebugDraw::EndOfFrame() {
    // Copied before anything is removed, so shapes ending with this frame are still on record.
    lastFrame_ = shapes_;
    // Turning debug drawing off drops even shapes with time left, so they do not reappear when it
    // is turned on again.
    if (!active()) {
        shapes_.clear();
        return;
    }
    const double now = scene_.clock().time();
    // A shape drawn at time 10 for 1 second goes at the end of the first frame whose time is 11 or
    // more.
    shapes_.erase(std::remove_if(shapes_.begin(), shapes_.end(),
                                 [now](const DebugShape& s) { return s.expires <= now; }),
                  shapes_.end());
}

} // namespace Engine
