#pragma once
// The humanoid bone roles, the avatar that names the bone playing each role, and a builder for the
// standard humanoid skeleton (about 1.8 m tall, T-pose, bones as child objects named after their roles).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;
class Transform;

enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    Count
};
inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::Count);

const char* HumanBoneName(HumanBone bone);
std::optional<HumanBone> HumanBoneFromName(std::string_view name);

// Which object name plays each bone role. Shared between animators (it can move from one to another).
struct Avatar {
    std::array<std::string, kHumanBoneCount> boneNames;
    // Bone names equal to the role names, as BuildHumanoidSkeleton makes them.
    static std::shared_ptr<const Avatar> Humanoid();
    // The bone playing `bone` under `root` (searched depth-first by name), or null.
    Transform* Find(Transform& root, HumanBone bone) const;
};

// Builds the standard skeleton under `body`: Hips/Spine/Chest/Neck/Head, arms under Chest, legs under Hips.
// The feet rest on the body's origin.
void BuildHumanoidSkeleton(SceneObject& body);
// The path of a bone of the standard skeleton, relative to the body ("Hips/Spine/Chest").
std::string HumanoidBonePath(HumanBone bone);

} // namespace Engine
