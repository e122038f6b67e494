#include "character/body/RagdollPose.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/HumanBone.h"
#include "engine/scene/SceneObject.h"

namespace Game {

namespace {

// The skeleton description of a model or ragdoll: its animator's, else the body's above it, else the
// standard one.
std::shared_ptr<const Engine::Avatar> AvatarOf(const Engine::SceneObject& root) {
    const Engine::Animator* animator = root.GetComponentInChildren<Engine::Animator>(true);
    if (!animator) animator = root.GetComponentInParent<Engine::Animator>();
    return animator && animator->avatar() ? animator->avatar() : Engine::Avatar::Humanoid();
}

// The model's and the ragdoll's rigs may name their bones differently: a bone without a namesake is
// matched by the role the ragdoll's skeleton gives it.
struct PoseCopy {
    Engine::Transform* sourceRoot;
    std::shared_ptr<const Engine::Avatar> sourceAvatar;
    std::shared_ptr<const Engine::Avatar> ragdollAvatar;
    const RagdollNodeStep& takeNode;

    Engine::Transform* ByRole(const std::string& name) const {
        for (int i = 0; i < Engine::kHumanBoneCount; ++i)
            if (ragdollAvatar->boneNames[static_cast<size_t>(i)] == name)
                return sourceAvatar->Find(*sourceRoot, static_cast<Engine::HumanBone>(i));
        return nullptr;
    }

    void CopyPose(const Engine::Transform& source, Engine::SceneObject& node) const {
        Engine::Transform& t = node.transform();
        t.SetPositionAndRotation(source.position(), source.rotation());
        t.SetLocalScale(source.localScale());
        takeNode(node);
        MatchChildren(source, node);
    }

    void MatchChildren(const Engine::Transform& source, Engine::SceneObject& node) const {
        for (Engine::Transform* child : node.transform().children()) {
            const std::string& name = child->gameObject().name();
            const Engine::Transform* match = nullptr;
            for (const Engine::Transform* candidate : source.children())
                if (candidate->gameObject().name() == name) {
                    match = candidate;
                    break;
                }
            if (!match) match = ByRole(name);
            if (match) {
                CopyPose(*match, child->gameObject());
            } else {
                // A node of the ragdoll's own rig ("metarig") stays on its parent; its bones still match.
                takeNode(child->gameObject());
                MatchChildren(source, child->gameObject());
            }
        }
    }
};

} // namespace

void CopyPoseOntoRagdoll(const Engine::Transform& model, Engine::SceneObject& ragdoll,
                         const RagdollNodeStep& takeNode) {
    // Searching does not change the model; Find only needs a mutable root to hand back its bones.
    auto& root = const_cast<Engine::Transform&>(model);
    const PoseCopy copy{&root, AvatarOf(root.gameObject()), AvatarOf(ragdoll), takeNode};
    copy.CopyPose(model, ragdoll);
}

} // namespace Game
