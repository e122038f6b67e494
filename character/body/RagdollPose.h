#pragma once
// Laying a ragdoll into a model's pose, for every body that falls into one.
#include <functional>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Game {

// What a body does to each ragdoll node as the pose reaches it (its layer, its start velocity).
using RagdollNodeStep = std::function<void(Engine::SceneObject& node)>;

// The ragdoll's nodes take the pose of the model's bones of the same name, or else of the bone playing
// the same role in the two skeletons; a node matching neither keeps its place on its parent, and its
// children are matched on. Every node of the ragdoll, the root too, gets the step once.
void CopyPoseOntoRagdoll(const Engine::Transform& model, Engine::SceneObject& ragdoll,
                         const RagdollNodeStep& takeNode);

} // namespace Game
