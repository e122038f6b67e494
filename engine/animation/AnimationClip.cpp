/*
 * Loads animation clips from JSON and samples their keys. FromJson checks key order and event
 * times, and sampling relies on that order for its binary search. Root motion between two
 * normalized times is built in RootDelta from segments within one cycle, each taken as the
 * difference of two sampled root poses and chained by Compose. Load goes through the shared
 * resource loader.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/JsonRead.h"
#include "engine/persist/JsonLimits.h"
#include "engine/persist/Resources.h"

namespace Engine {

namespace {
// Index of the first key later than t: 0 before the first key, the size from the last key on. Keys
// must be sorted. With key times 0, 1, 1, 2 and t = 1 the result is 3, so the later of two equal
// keys wins.
template <class K> size_t KeyAfter(const std::vector<K>& keys, float t) {
    return static_cast<size_t>(
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const K& k) { return v < k.time; }) -
        keys.begin());
}

// Appends a motion given in the frame reached so far. The position has to be updated first because
// it needs the old rotation.
void Compose(Vector3& dp, Quaternion& dq, const Vector3& p2, const Quaternion& q2) {
    dp += dq * p2;
    dq = glm::normalize(dq * q2);
}

// The width counts the time as well as the value, so it is 4 for vectors and 5 for quaternions;
// the buffer below holds no more than 5.
template <class K, class Parse>
std::vector<K> ReadKeys(const AnimationData::Reader& r, size_t width, Parse parse) {
    std::vector<K> keys;
    size_t n = r.Size();
    keys.reserve(n);
    float last = -1e30f;
    for (size_t i = 0; i < n; ++i) {
        AnimationData::Reader k = r.At(i);
        if (!k.json().is_array() || k.json().size() != width)
            k.Fail("expected [time, " + std::string(width == 4 ? "x, y, z]" : "x, y, z, w]"));
        float v[5];
        for (size_t c = 0; c < width; ++c)
            v[c] = k.At(c).AsFloat();
        // Equal times are allowed and make the value jump at that moment.
        if (v[0] < last) k.Fail("key times must not decrease");
        last = v[0];
        keys.push_back(parse(v));
    }
    return keys;
}

std::vector<Vec3Key> ReadVec3Keys(const AnimationData::Reader& r) {
    return ReadKeys<Vec3Key>(r, 4, [](const float* v) { return Vec3Key{v[0], Vector3(v[1], v[2], v[3])}; });
}
std::vector<QuatKey> ReadQuatKeys(const AnimationData::Reader& r) {
    return ReadKeys<QuatKey>(r, 5, [](const float* v) {
        Quaternion q = Math::Quat(v[1], v[2], v[3], v[4]);
        // A quaternion of almost no length has no direction to normalize, so it becomes the
        // identity and avoids a division by zero.
        float len = glm::length(q);
        return QuatKey{v[0], len > 1e-6f ? q / len : Math::Identity()};
    });
}
} // namespace

Vector3 SampleKeys(const std::vector<Vec3Key>& keys, float t) {
    if (keys.empty()) return Vector3(0);
    size_t i = KeyAfter(keys, t);
    if (i == 0) return keys.front().value;
    if (i == keys.size()) return keys.back().value;
    const Vec3Key& a = keys[i - 1];
    const Vec3Key& b = keys[i];
    float span = b.time - a.time;
    // Keys at 1 and 3 sampled at 1.5 give u = 0.25.
    float u = span > 0 ? (t - a.time) / span : 1.f;
    return a.value + (b.value - a.value) * u;
}

Quaternion SampleKeys(const std::vector<QuatKey>& keys, float t) {
    if (keys.empty()) return Math::Identity();
    size_t i = KeyAfter(keys, t);
    if (i == 0) return keys.front().value;
    if (i == keys.size()) return keys.back().value;
    const QuatKey& a = keys[i - 1];
    const QuatKey& b = keys[i];
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1.f;
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way round. The weighted sum is shorter than unit length, hence the normalize.
    Quaternion bq = glm::dot(a.value, b.value) < 0 ? -b.value : b.value;
    return glm::normalize(a.value * (1.f - u) + bq * u);
}

float AnimationClip::ClipSeconds(float normalizedTime) const {
    // Looping keeps only the fraction: 2.25 gives a quarter of the length and -0.25 three
    // quarters. A time of exactly 1 gives 0, not the end, so code that needs the end must pass
    // length itself.
    if (loop) return (normalizedTime - std::floor(normalizedTime)) * length;
    return std::clamp(normalizedTime, 0.f, 1.f) * length;
}

void AnimationClip::RootPose(float seconds, Vector3& p, Quaternion& q) const {
    p = SampleKeys(rootPosition, seconds);
    q = SampleKeys(rootRotation, seconds);
}

void AnimationClip::RootSegment(float a, float b, Vector3& dp, Quaternion& dq) const {
    Vector3 pa, pb;
    Quaternion qa, qb;
    RootPose(a, pa, qa);
    RootPose(b, pb, qb);
    // Undoing the starting rotation expresses the motion relative to the pose at a, so segments
    // can be chained whatever way the root faced.
    Quaternion inv = glm::inverse(qa);
    dp = inv * (pb - pa);
    dq = glm::normalize(inv * qb);
}

void AnimationClip::RootDelta(float from, float to, Vector3& dp, Quaternion& dq) const {
    dp = Vector3(0);
    dq = Math::Identity();
    if (!hasRootMotion() || from == to) return;
    // Playing backwards is the inverse of the forward motion: the rotation is inverted, then the
    // offset is negated and turned by that inverse.
    if (to < from) {
        Vector3 p;
        Quaternion q;
        RootDelta(to, from, p, q);
        dq = glm::inverse(q);
        dp = -(dq * p);
        return;
    }
    // Times are clamped here, so a step past the end of a clip that does not loop adds no motion.
    if (!loop) {
        RootSegment(ClipSeconds(from), ClipSeconds(to), dp, dq);
        return;
    }
    float cycleA = std::floor(from), cycleB = std::floor(to);
    if (cycleA == cycleB) {
        RootSegment(ClipSeconds(from), ClipSeconds(to), dp, dq);
        return;
    }
    Vector3 p;
    Quaternion q;
    // The step crosses at least one loop point. From 0.75 to 2.25 it is the tail from 0.75 to the
    // end, one whole cycle, then the start up to 0.25.
    RootSegment(ClipSeconds(from), length, dp, dq);
    // Whole cycles skipped by a long step; a handful is plenty, the rest would be a stall anyway.
    // Counted in float: the step may be huge or not finite, and only a count below 8 is cast.
    const float skipped = cycleB - cycleA - 1;
    // A count that is not a number fails both comparisons and becomes 0.
    const int whole = skipped >= 8 ? 8 : (skipped > 0 ? static_cast<int>(skipped) : 0);
    if (whole > 0) {
        // One full cycle is sampled once and appended repeatedly, as every cycle moves the root by
        // the same relative amount.
        RootSegment(0, length, p, q);
        for (int i = 0; i < whole; ++i)
            Compose(dp, dq, p, q);
    }
    RootSegment(0, ClipSeconds(to), p, q);
    Compose(dp, dq, p, q);
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& file) {
    CheckJsonDepth(j, file);
    AnimationData::Reader r(j, file);
    if (!r.IsObject()) r.Fail("expected a clip object");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = r.String("name", file);
    clip->length = r.Float("length");
    if (!(clip->length > 0)) r.At("length").Fail("must be greater than 0");
    clip->loop = r.Bool("loop", false);
    if (r.Has("curves")) {
        AnimationData::Reader curves = r.At("curves");
        for (size_t i = 0; i < curves.Size(); ++i) {
            AnimationData::Reader c = curves.At(i);
            BoneCurve curve;
            curve.path = c.String("path");
            if (c.Has("rotation")) curve.rotation = ReadQuatKeys(c.At("rotation"));
            if (c.Has("position")) curve.position = ReadVec3Keys(c.At("position"));
            clip->curves.push_back(std::move(curve));
        }
    }
    if (r.Has("rootMotion")) {
        AnimationData::Reader root = r.At("rootMotion");
        if (root.Has("position")) clip->rootPosition = ReadVec3Keys(root.At("position"));
        if (root.Has("rotation")) clip->rootRotation = ReadQuatKeys(root.At("rotation"));
    }
    if (r.Has("events")) {
        AnimationData::Reader events = r.At("events");
        for (size_t i = 0; i < events.Size(); ++i) {
            AnimationData::Reader e = events.At(i);
            AnimationEvent ev;
            ev.name = e.String("name");
            ev.time = e.Float("time");
            if (ev.time < 0 || ev.time > 1) e.At("time").Fail("must be a normalized time in 0..1");
            // The first of float, int and string that is present wins; with none the argument
            // keeps its default.
            if (e.Has("float"))
                ev.argument = OpArg(e.Float("float"));
            else if (e.Has("int"))
                ev.argument = OpArg(e.Int("int", 0));
            else if (e.Has("string"))
                ev.argument = OpArg(e.String("string"));
            clip->events.push_back(std::move(ev));
        }
        // The stable sort keeps events with the same time in file order.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path) {
    // The static initializer registers the loader once, on the first call, and must run before the
    // Load below so that the type is known there.
    static const bool registered = [] {
        Resources::RegisterLoader<AnimationClip>(
            [](const std::string& p) { return FromJson(Resources::LoadJson(p), p); });
        return true;
    }();
    (void)registered;
    return Resources::Load<AnimationClip>(path);
}

} // namespace Engine
