#pragma once
// Copies of objects and templates: every component with its authored fields, every child, and
// references inside the copy pointing into the copy.
#include "engine/scene/Scene.h"

namespace Engine {

struct CopyOptions {
    Transform* parent = nullptr;
    bool keepWorldPose = false; // with a parent: keep the original's world pose instead of its local one
    const Vector3* position = nullptr;   // world position of the copy
    const Quaternion* rotation = nullptr; // world rotation of the copy
    bool cloneSuffix = true;              // name the copy "<name>(Clone)"
};

// The copy's creation hooks have run when it returns (if the original is active).
SceneObject* Instantiate(Scene& target, const SceneObject& original, const CopyOptions& options = {});
SceneObject* Instantiate(Scene& target, const SceneObject& original, const Vector3& position,
                         const Quaternion& rotation, Transform* parent = nullptr);

// The copy without its activation: the root is left inactive, for callers that place it first.
SceneObject* CopyInactive(Scene& target, const SceneObject& original, const CopyOptions& options = {});

} // namespace Engine
