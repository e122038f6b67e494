/*
 * Implements the scalar, vector, quaternion and matrix helpers, together with the out-of-line
 * methods of the colour, box and plane types. Everything here is stateless: results depend only on
 * the arguments, and the box methods that grow a box write back to that box alone. Vector code
 * rests on Dot, Magnitude and Normalized, and angle code on Repeat through DeltaAngle. Degenerate
 * input is mostly turned into a defined result, such as a zero vector or the identity rotation,
 * before a division or an arc cosine could yield NaN. Public angles are in degrees, and conversion
 * to radians happens where glm or the standard trigonometry is called.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/gtx/quaternion.hpp>

namespace Engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Faces count as inside, so a box with zero extents still contains its own centre.
bool Bounds::Contains(const Vector3& p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

// The boxes overlap only if their ranges overlap on all three axes. Touching faces count as an
// intersection.
bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// Growth starts from the current box, and a default one is the single point at the origin. Adding
// (5, 0, 0) to it gives centre (2.5, 0, 0) and extents (2.5, 0, 0), so the origin stays included.
void Bounds::Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }

void Bounds::Encapsulate(const Bounds& o) {
    *this = FromMinMax(glm::min(min(), o.min()), glm::max(max(), o.max()));
}

Plane Plane::FromPointNormal(const Vector3& point, const Vector3& n) {
    Vector3 nn = Math::Normalized(n);
    // Stored so that Dot(normal, p) + distance is 0 on the plane. For the point (0, 2, 0) and an
    // upward normal the distance is -2, and (0, 5, 0) then measures 5 - 2 = 3 above it.
    return {nn, -Math::Dot(nn, point)};
}

float Plane::GetDistanceToPoint(const Vector3& p) const { return Math::Dot(normal, p) + distance; }

// Solves Dot(normal, origin + direction * enter) + distance = 0 for enter, which is therefore in
// multiples of the direction's length. A plane behind the ray returns false but leaves the
// negative value in enter. A parallel ray sets it to 0, and a ray starting on the plane also
// returns false.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Math::Dot(ray.direction, normal);
    float ndot = -Math::Dot(ray.origin, normal) - distance;
    if (std::abs(vdot) < 1e-6f) {
        enter = 0;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0;
}

namespace Math {

// NaN fails both comparisons and is returned unchanged.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Works for descending ranges too: a = 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75. Equal ends
// would divide by zero, so they give 0.
float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }

// Using floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
// catches rounding that lands just outside the range, so the result can equal length. A zero
// length gives NaN.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }

// Folds a sawtooth of twice the length into a triangle wave: PingPong(7, 5) is 5 - |7 - 5| = 3.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    return length - std::abs(t - length);
}

// Shortest signed turn, in (-180, 180]. From 350 to 10 the difference -340 wraps to 20; from 10 to
// 350 it wraps to 340 and becomes -20. An exact half turn comes out positive.
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot and jitter around it. A negative maxDelta
    // fails this test and moves the value away from the target.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    // Within reach, the target is returned as the caller wrote it; otherwise the step continues
    // from current without wrapping. From 350 towards 10, a limit of 30 gives 10, while a limit of
    // 15 gives 365.
    if (-maxDelta < d && d < maxDelta) return target;
    return MoveTowards(current, current + d, maxDelta);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t² - 2t³ has zero slope at both ends, so motion eases in and out: t = 0.25
    // becomes 0.15625.
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1.f - t);
}

float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }

// The tolerance is a millionth of the larger magnitude, so 1000 and 1000.0005 match. The tiny
// floor is needed near zero, where the relative part vanishes and the strict comparison would
// reject even two zeros.
bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.1754944e-38f * 8.f);
}

namespace {
// A whole float to int without undefined behaviour: beyond int's range it saturates, NaN gives 0.
int SaturatedInt(float whole) {
    // Only NaN differs from itself. This must come first, because NaN would pass both range tests
    // and reach the cast.
    if (!(whole == whole)) return 0;
    // The bound is 2^31 because float cannot hold 2147483647 exactly. The lower test is strict
    // since -2^31 is itself a valid int.
    if (whole >= 2147483648.f) return std::numeric_limits<int>::max();
    if (whole < -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}
} // namespace

// nearbyint follows the current floating-point rounding mode; in the default one 2.5 gives 2 and
// 3.5 gives 4.
int RoundToInt(float v) { return SaturatedInt(std::nearbyint(v)); }
float Round(float v) { return std::nearbyint(v); }
int FloorToInt(float v) { return SaturatedInt(std::floor(v)); }
int CeilToInt(float v) { return SaturatedInt(std::ceil(v)); }

float Magnitude(const Vector3& v) { return std::sqrt(Dot(v, v)); }
float SqrMagnitude(const Vector3& v) { return Dot(v, v); }

// The exact zero result doubles as a signal: AngleAxis, LookRotation and FromToRotation compare
// against it to detect input without a direction.
Vector3 Normalized(const Vector3& v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector3(0);
}

Vector2 Normalized(const Vector2& v) {
    float m = std::sqrt(v.x * v.x + v.y * v.y);
    return m > 1e-5f ? v / m : Vector2(0);
}

float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
float Distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Clamp01(t); }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float m = Magnitude(d);
    // The zero test matters when maxDistance is negative and both points coincide, where the
    // division would be 0 / 0.
    if (m <= maxDistance || m == 0.f) return target;
    return current + d / m * maxDistance;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    // Comparing squares spares vectors already within the limit a square root.
    float sq = SqrMagnitude(v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

// Dividing by the squared length lets n have any length: v = (3, 4, 0) on n = (0, 2, 0) gives n *
// (8 / 4) = (0, 4, 0). A near-zero n yields zero, so ProjectOnPlane then returns v unchanged.
Vector3 Project(const Vector3& v, const Vector3& n) {
    float sq = Dot(n, n);
    if (sq < 1e-12f) return Vector3(0);
    return n * (Dot(v, n) / sq);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) { return v - Project(v, n); }

// Expects a unit normal; n is not normalised here.
Vector3 Reflect(const Vector3& d, const Vector3& n) { return d - 2.f * Dot(d, n) * n; }
Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }

float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0.f;
    // Rounding can push the cosine of parallel vectors slightly past 1, for which acos returns
    // NaN, hence the clamp.
    return std::acos(Clamp(Dot(from, to) / denom, -1.f, 1.f)) * Rad2Deg;
}

float Angle(const Vector2& from, const Vector2& to) { return Angle(Vector3(from, 0), Vector3(to, 0)); }

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float a = Angle(from, to);
    // The cross product's side relative to axis decides the sign: Forward to Right about Up
    // crosses to (0, 1, 0) and gives +90. Parallel and opposite vectors give s = 0 and keep the
    // positive angle.
    float s = Dot(axis, Cross(from, to));
    return s < 0.f ? -a : a;
}

float SignedAngle(const Vector2& from, const Vector2& to) {
    float a = Angle(from, to);
    return (from.x * to.y - from.y * to.x) < 0.f ? -a : a;
}

// Direction and length are interpolated separately. Halfway from (2, 0, 0) to (0, 4, 0) the
// direction has turned 45 degrees and the length is 3.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Clamp01(t);
    float ma = Magnitude(a), mb = Magnitude(b);
    if (ma < 1e-6f || mb < 1e-6f) return Lerp(a, b, t);
    Vector3 na = a / ma, nb = b / mb;
    float angle = std::acos(Clamp(Dot(na, nb), -1.f, 1.f));
    float m = LerpUnclamped(ma, mb, t);
    if (angle < 1e-5f) return Lerp(na, nb, t) * m;
    Vector3 axis = Cross(na, nb);
    // Opposite directions have no unique turning axis, so a perpendicular one is picked. Right
    // serves unless na lies nearly along it, in which case Up keeps the cross product from
    // vanishing.
    if (SqrMagnitude(axis) < 1e-12f) axis = std::abs(na.x) < 0.9f ? Cross(na, Right) : Cross(na, Up);
    return Rotate(glm::angleAxis(angle * t, glm::normalize(axis)), na) * m;
}

// Turns the direction by at most maxRadians and changes the length by at most maxMagnitude,
// independently. If either vector is too short to have a direction, it becomes a straight-line
// move instead.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxMagnitude) {
    float mc = Magnitude(current), mt = Magnitude(target);
    if (mc < 1e-6f || mt < 1e-6f) return MoveTowards(current, target, maxMagnitude);
    Vector3 nc = current / mc, nt = target / mt;
    float angle = std::acos(Clamp(Dot(nc, nt), -1.f, 1.f));
    float m = MoveTowards(mc, mt, maxMagnitude);
    if (angle <= maxRadians || angle < 1e-6f) return nt * m;
    Vector3 axis = Cross(nc, nt);
    if (SqrMagnitude(axis) < 1e-12f) axis = std::abs(nc.x) < 0.9f ? Cross(nc, Right) : Cross(nc, Up);
    return Rotate(glm::angleAxis(maxRadians, glm::normalize(axis)), nc) * m;
}

float YawRadians(const Vector3& d) { return std::atan2(d.x, d.z); }

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Normalized(axis);
    if (n == Vector3(0)) return Identity();
    return glm::angleAxis(degrees * Deg2Rad, n);
}

// Z first, then X, then Y: q = qy * qx * qz acting on column vectors.
Quaternion Euler(float x, float y, float z) {
    Quaternion qx = glm::angleAxis(x * Deg2Rad, Right);
    Quaternion qy = glm::angleAxis(y * Deg2Rad, Up);
    Quaternion qz = glm::angleAxis(z * Deg2Rad, Forward);
    return qy * qx * qz;
}

Quaternion Euler(const Vector3& d) { return Euler(d.x, d.y, d.z); }

static float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.f);
    if (w < 0.f) w += 360.f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which would break the
    // half-open range.
    if (w >= 360.f) w -= 360.f;
    return w;
}

Vector3 EulerAngles(const Quaternion& qIn) {
    // mat3_cast assumes a unit quaternion. For the order used by Euler, m[2][1] equals -sin(x),
    // which is why the pitch is read from it.
    glm::mat3 m = glm::mat3_cast(glm::normalize(qIn)); // m[column][row]
    float r12 = m[2][1];
    float x = std::asin(Clamp(-r12, -1.f, 1.f));
    float y, z;
    if (std::abs(r12) < 0.99999f) {
        // Both arguments of each atan2 carry the same positive factor cos(x), which cancels out.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all the turn about the vertical into yaw.
        float sx = -r12 > 0 ? 1.f : -1.f;
        // Here yaw and roll turn about the same axis, so only their combination can be recovered:
        // Euler(90, 30, 10) reads back as (90, 20, 0), the same rotation.
        y = std::atan2(sx * m[1][0], m[0][0]);
        z = 0.f;
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

// Builds an orthonormal basis with f kept exact. The up vector is only a hint: u is derived again
// from f and r, so upIn need not be perpendicular to the forward direction.
Quaternion LookRotation(const Vector3& forwardIn, const Vector3& upIn) {
    Vector3 f = Normalized(forwardIn);
    if (f == Vector3(0)) return Identity();
    Vector3 up = Normalized(upIn);
    if (up == Vector3(0)) up = Up;
    Vector3 r = Cross(up, f);
    if (SqrMagnitude(r) < 1e-10f) {
        // Forward along up: any right-hand side works, keep it stable.
        r = Cross(std::abs(f.y) < 0.999f ? Up : Back, f);
    }
    // The cross product's length is the sine of the angle between its inputs, so without this the
    // matrix would not be a pure rotation.
    r = Normalized(r);
    Vector3 u = Cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalized(from), b = Normalized(to);
    if (a == Vector3(0) || b == Vector3(0)) return Identity();
    return glm::rotation(a, b);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation. Flipping b when the dot product is negative blends along the
    // shorter arc and keeps opposite signs from cancelling to nearly zero before the
    // normalisation.
    Quaternion bb = glm::dot(a, b) < 0.f ? -b : b;
    return glm::normalize(a * (1.f - t) + bb * t);
}

float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }

// The dot product of unit quaternions is the cosine of half the angle, hence the doubling; abs
// treats q and -q as equal. Angles under about 0.16 degrees are reported as exactly 0, which
// RotateTowards relies on before dividing.
float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::abs(Dot(a, b)), 1.f);
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.f) return to;
    // With 90 degrees to go and a limit of 30, the fraction is 1/3. The cap at 1 stops the turn at
    // the target.
    return glm::slerp(from, to, std::min(1.f, maxDegreesDelta / angle));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

// Applies scale first, then rotation, then translation: each column is a rotated axis times its
// own scale. The rotation should be a unit quaternion, since it is not normalised here.
Matrix4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    glm::mat3 rm = glm::mat3_cast(r);
    Matrix4 m(1.f);
    m[0] = Vector4(rm[0] * s.x, 0);
    m[1] = Vector4(rm[1] * s.y, 0);
    m[2] = Vector4(rm[2] * s.z, 0);
    m[3] = Vector4(t, 1);
    return m;
}

// The w component of 1 brings in the translation. The resulting w is dropped, so this suits affine
// matrices and not perspective ones.
Vector3 MultiplyPoint(const Matrix4& m, const Vector3& p) { return Vector3(m * Vector4(p, 1.f)); }
// The upper 3x3 part leaves translation out, but scale still applies.
Vector3 MultiplyVector(const Matrix4& m, const Vector3& v) { return glm::mat3(m) * v; }

} // namespace Math
} // namespace Engine
