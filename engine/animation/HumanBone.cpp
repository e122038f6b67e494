/*
 * Holds the standard humanoid skeleton as one table and answers name lookups, path queries and
 * skeleton building from it. The row number doubles as the enum value, and a parent's row always
 * comes before its children's; lookups by role and the single-pass builder depend on this. Avatar
 * takes its default names from the same table, so it finds the bones that the builder creates.
 */
#include "engine/animation/HumanBone.h"

#include "engine/scene/Scene.h"

namespace Engine {

namespace {
struct BoneLayout {
    HumanBone bone;
    const char* name;
    int parent; // index into the table, -1 for the body
    // Metres from the parent bone, in the parent's space.
    Vector3 offset;
};

// T-pose, X right, Y up, Z forward. Left is -X.
const BoneLayout kLayout[kHumanBoneCount] = {
    {HumanBone::Hips, "Hips", -1, {0, 0.95f, 0}},
    {HumanBone::Spine, "Spine", 0, {0, 0.12f, 0}},
    {HumanBone::Chest, "Chest", 1, {0, 0.2f, 0}},
    {HumanBone::Neck, "Neck", 2, {0, 0.23f, 0}},
    {HumanBone::Head, "Head", 3, {0, 0.1f, 0}},
    {HumanBone::LeftShoulder, "LeftShoulder", 2, {-0.05f, 0.18f, 0}},
    {HumanBone::LeftUpperArm, "LeftUpperArm", 5, {-0.13f, 0, 0}},
    {HumanBone::LeftLowerArm, "LeftLowerArm", 6, {-0.28f, 0, 0}},
    {HumanBone::LeftHand, "LeftHand", 7, {-0.26f, 0, 0}},
    {HumanBone::RightShoulder, "RightShoulder", 2, {0.05f, 0.18f, 0}},
    {HumanBone::RightUpperArm, "RightUpperArm", 9, {0.13f, 0, 0}},
    {HumanBone::RightLowerArm, "RightLowerArm", 10, {0.28f, 0, 0}},
    {HumanBone::RightHand, "RightHand", 11, {0.26f, 0, 0}},
    {HumanBone::LeftUpperLeg, "LeftUpperLeg", 0, {-0.1f, -0.05f, 0}},
    {HumanBone::LeftLowerLeg, "LeftLowerLeg", 13, {0, -0.43f, 0}},
    {HumanBone::LeftFoot, "LeftFoot", 14, {0, -0.42f, 0}},
    {HumanBone::LeftToes, "LeftToes", 15, {0, -0.05f, 0.13f}},
    {HumanBone::RightUpperLeg, "RightUpperLeg", 0, {0.1f, -0.05f, 0}},
    {HumanBone::RightLowerLeg, "RightLowerLeg", 17, {0, -0.43f, 0}},
    {HumanBone::RightFoot, "RightFoot", 18, {0, -0.42f, 0}},
    {HumanBone::RightToes, "RightToes", 19, {0, -0.05f, 0.13f}},
};
} // namespace

const char* HumanBoneName(HumanBone bone) {
    int i = static_cast<int>(bone);
    return i >= 0 && i < kHumanBoneCount ? kLayout[i].name : "";
}

// The match is exact, including case; an unknown name gives an empty optional.
std::optional<HumanBone> HumanBoneFromName(std::string_view name) {
    for (const BoneLayout& b : kLayout)
        if (name == b.name) return b.bone;
    return std::nullopt;
}

std::shared_ptr<const Avatar> Avatar::Humanoid() {
    // Made once on first call and then shared as const by all callers.
    static const std::shared_ptr<const Avatar> humanoid = [] {
        auto a = std::make_shared<Avatar>();
        for (int i = 0; i < kHumanBoneCount; ++i)
            a->boneNames[i] = kLayout[i].name;
        return a;
    }();
    return humanoid;
}

Transform* Avatar::Find(Transform& root, HumanBone bone) const {
    int i = static_cast<int>(bone);
    // An empty entry means the avatar has no bone for that role.
    if (i < 0 || i >= kHumanBoneCount || boneNames[i].empty()) return nullptr;
    return root.FindDeep(boneNames[i]);
}

std::string HumanoidBonePath(HumanBone bone) {
    std::string path;
    // Walks from the bone up to the hips, putting each parent in front: "Chest", then
    // "Spine/Chest", then "Hips/Spine/Chest".
    for (int i = static_cast<int>(bone); i >= 0; i = kLayout[i].parent)
        path = path.empty() ? std::string(kLayout[i].name) : std::string(kLayout[i].name) + "/" + path;
    return path;
}

void BuildHumanoidSkeleton(SceneObject& body) {
    SceneObject* made[kHumanBoneCount] = {};
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const BoneLayout& b = kLayout[i];
        // The parent already exists, because its row came earlier.
        SceneObject* parent = b.parent < 0 ? &body : made[b.parent];
        SceneObject* bone = body.scene().CreateObject(b.name, parent);
        // The offsets add up down the chain. For the toes the height is 0.95 - 0.05 - 0.43 - 0.42
        // - 0.05 = 0, which puts them level with the body's origin.
        bone->transform().SetLocalPosition(b.offset);
        bone->transform().SetLocalRotation(Math::Identity());
        made[i] = bone;
    }
}

} // namespace Engine
