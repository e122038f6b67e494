#pragma once
// The camera rig's root object "GameCamera" and the services that live under it.
#include <string>
#include <string_view>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class CameraInstance {
public:
    static constexpr std::string_view RootName = "GameCamera";

    // The scene's root, made when missing; none without a running scene.
    static Engine::SceneObject* GetCameraRoot() {
        Engine::Runtime* rt = Engine::Runtime::Current();
        if (!rt) return nullptr;
        Engine::Scene& scene = rt->scene();
        if (Engine::SceneObject* root = scene.Find(RootName)) return root;
        return scene.CreateObject(std::string(RootName));
    }

    // The first active T on the root or below it, else a new object `name` under the root with a T.
    template <class T> static T* CreateInstance(const std::string& name) {
        Engine::SceneObject* root = GetCameraRoot();
        if (!root) return nullptr;
        if (T* found = root->GetComponentInChildren<T>()) return found;
        Engine::SceneObject* holder = root->scene().CreateObject(name, root);
        return holder->AddComponent<T>();
    }
};

} // namespace Game
