#pragma once
// The camera rig's manager, for now only what the quality settings use: the singleton and its camera.
// The modes, transitions and the rest of the rig come with the camera work.
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class CameraManager : public Engine::Component {
    VANTAGE_COMPONENT("CameraManager")
public:
    // The engine camera the rig moves; none: the camera on this object, else the main camera.
    Engine::Ref<Engine::Camera> RigCamera;

    ~CameraManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The cached manager, else the first one in the scene; may be none.
    static CameraManager* Instance() {
        if (!instance_)
            if (Engine::Runtime* rt = Engine::Runtime::Current())
                instance_ = rt->scene().FindObjectOfType<CameraManager>();
        return instance_;
    }

    void OnCreate() override {
        instance_ = this;
        if (!RigCamera) {
            Engine::Camera* own = GetComponent<Engine::Camera>();
            RigCamera = own ? own : Engine::Camera::main();
        }
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class B> static void Describe(B& t) { t.Field("RigCamera", &CameraManager::RigCamera); }

private:
    static inline CameraManager* instance_ = nullptr;
};

} // namespace Game
