#pragma once
// A keyframed clip: local bone rotations and positions by bone path, root motion curves and events.
// Data lives in assets/animation/clips/*.json:
//   {"name": "walk", "length": 1.0, "loop": true,
//    "curves": [{"path": "Hips/Spine", "rotation": [[t, x, y, z, w], ...], "position": [[t, x, y, z], ...]}],
//    "rootMotion": {"position": [[t, x, y, z], ...], "rotation": [[t, x, y, z, w], ...]},
//    "events": [{"name": "FootStep", "time": 0.5, "float": 1}]}        (time normalized 0..1; "int"/"string")
// Key times are seconds; root curves give the root's pose relative to the clip's first frame.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "engine/scene/OpArg.h"

namespace Engine {

struct Vec3Key {
    float time;
    Vector3 value;
};
struct QuatKey {
    float time;
    Quaternion value;
};

struct BoneCurve {
    std::string path;
    std::vector<QuatKey> rotation;
    std::vector<Vec3Key> position;
};

struct AnimationEvent {
    std::string name;
    float time = 0; // normalized
    OpArg argument;
};

Vector3 SampleKeys(const std::vector<Vec3Key>& keys, float t);
Quaternion SampleKeys(const std::vector<QuatKey>& keys, float t);

class AnimationClip {
public:
    std::string name;
    float length = 1.f;
    bool loop = false;
    std::vector<BoneCurve> curves;
    std::vector<Vec3Key> rootPosition;
    std::vector<QuatKey> rootRotation;
    std::vector<AnimationEvent> events; // sorted by time

    bool hasRootMotion() const { return !rootPosition.empty() || !rootRotation.empty(); }
    // Root displacement between two unwrapped normalized times (1.5 = halfway through the 2nd loop), in the
    // root's frame at `from`: the position delta and the rotation delta. Backwards when to < from.
    void RootDelta(float from, float to, Vector3& deltaPosition, Quaternion& deltaRotation) const;
    // Seconds into the clip for an unwrapped normalized time: wrapped when looping, clamped otherwise.
    float ClipSeconds(float normalizedTime) const;

    // Throws AssetError naming `file` and the bad field.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& file);
    // Through the Resources cache.
    static std::shared_ptr<const AnimationClip> Load(const std::string& path);

private:
    void RootPose(float seconds, Vector3& p, Quaternion& q) const;
    void RootSegment(float a, float b, Vector3& dp, Quaternion& dq) const; // within one cycle, seconds
};

} // namespace Engine
