#pragma once
// The camera rig: the engine camera, one registered mode per mode type, the current mode and the
// blend from the pose at a mode change into the new mode's pose.
// Core includes this header but cannot link the camera library: the engine hooks and whatever they
// call stay inline here and reach the modes only through CameraModeInterface; the rest of the
// operations live in CameraManager.cpp.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "camera/effects/EffectManager.h"
#include "camera/modes/CameraModeInterface.h"
#include "camera/modes/CameraTransform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace Game {

using OnTransitionFinished = std::function<void()>;

class CameraManager : public Engine::Component {
    VANTAGE_COMPONENT("CameraManager")
public:
    // The engine camera the rig moves; none: the camera on this object, else the main camera.
    Engine::Ref<Engine::Camera> RigCamera;
    float NormalTransitionSpeed = 0.5f;   // smooth time at the start of a normal blend
    float NormalTransitionTimeMax = 1.0f; // until the smooth time reaches 0
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;
    bool FastTranslation = false;
    Engine::Ref<CameraModeInterface> ActivateModeOnStart;
    Engine::Ref<Engine::SceneObject> CameraTarget;
    static inline const Engine::Vector3 PointBounds{0.1f, 0.1f, 0.1f};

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

    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const {
        return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax;
    }

    // Throws std::invalid_argument for a second mode of the same type.
    void RegisterMode(CameraModeInterface& mode) {
        const CameraModes::Type type = mode.Type();
        if (!cameraModes.emplace(type, Engine::Ref<CameraModeInterface>(&mode)).second)
            throw std::invalid_argument(std::string("Camera Manager already contains a mode for '") +
                                        CameraModes::ToString(type) + "' mode type.");
        mode.gameObject().SetActive(false);
    }

    // Any mode object, registered or not; returns the current mode after the call.
    CameraMode* SetMode(CameraModeInterface* mode, bool fastTranslation) {
        if (mode == currMode.get()) return GetCurrentCameraMode();
        FastTranslation = fastTranslation;
        if (CameraModeInterface* old = currMode.get()) {
            old->OnDeactivate();
            old->gameObject().SetActive(false);
            if (Engine::Camera* cam = RigCamera.get()) oldModeTransform = CameraTransform(*cam);
            transition = true;
        }
        currMode = mode;
        if (mode) {
            mode->SetCameraTarget(CameraTarget.get());
            mode->Init();
            mode->gameObject().SetActive(true);
            mode->OnActivate();
            mode->Reset();
        }
        return GetCurrentCameraMode();
    }
    CameraMode* SetMode(CameraModes::Type type, bool fastTranslation);
    // Throws std::out_of_range for a type without a registered mode.
    CameraMode& GetCameraModeByType(CameraModes::Type type) const;

    void ResetCameraMode() { SetMode(ActivateModeOnStart.get(), false); }
    void SetCameraStatus(bool status);
    void SetDefaultConfiguration(CameraModes::Type type, const std::string& configuration);
    void SetCameraTarget(Engine::SceneObject* target) {
        CameraTarget = target;
        if (CameraModeInterface* mode = currMode.get()) mode->SetCameraTarget(target);
    }
    CameraMode* GetCurrentCameraMode() const {
        CameraModeInterface* mode = currMode.get();
        return mode ? mode->AsMode() : nullptr;
    }
    bool InTransition() const { return transition; }

    [[nodiscard]] Engine::Subscription RegisterTransitionCallback(OnTransitionFinished cb) {
        return finishedCallbak.Subscribe(std::move(cb));
    }
    void UnregisterTransitionCallback(Engine::Subscription& subscription) { subscription.Unsubscribe(); }

    void Initialize() {}

    // Strictly inside the screen and in front of the camera.
    bool IsInCameraFrustrum(const Engine::Vector3& point) const;

    void OnCreate() override {
        if (!CameraTarget) {
            Engine::Log::Warning("Empty CameraTarget! Creating dummy one...", gameObject().name());
            CameraTarget = scene().CreateObject("DummyTarget");
        }
        instance_ = this;
        cameraModes.clear();
        currMode = nullptr;
        if (!RigCamera) {
            Engine::Camera* own = GetComponent<Engine::Camera>();
            RigCamera = own ? own : Engine::Camera::main();
        }
        if (Engine::Transform* parent = transform().parent()) {
            for (Engine::Transform* child : parent->children())
                if (auto* mode = child->gameObject().GetComponent<CameraModeInterface>()) RegisterMode(*mode);
        } else {
            Engine::Log::Error("CameraManager needs a parent object holding the camera modes",
                               gameObject().name());
        }
        SetMode(ActivateModeOnStart.get(), false);
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    void OnFrame() override {
        if (CameraModeInterface* mode = currMode.get()) mode->FrameStep();
    }
    void OnPhysicsStep() override {
        if (CameraModeInterface* mode = currMode.get()) mode->FixedStepUpdate();
    }
    void OnAfterFrame() override {
        CameraModeInterface* mode = currMode.get();
        if (!mode) return;
        const float dt = Engine::Time::deltaTime();
        if (dt > 0.f) mode->PostUpdate();
        Engine::Camera* cam = RigCamera.get();
        if (transition && cam) {
            transition = oldModeTransform.Interpolate(*cam, TransitionSpeed(), TransitionTimeMax(), dt);
            if (!transition) finishedCallbak();
        }
        if (EffectManager* effects = EffectManager::Instance()) effects->PostUpdate();
        // Drawn from where the camera ended up.
        if (dt > 0.f) mode->DebugDraw();
    }

    template <class B> static void Describe(B& t) {
        t.Field("RigCamera", &CameraManager::RigCamera);
        t.Field("NormalTransitionSpeed", &CameraManager::NormalTransitionSpeed);
        t.Field("NormalTransitionTimeMax", &CameraManager::NormalTransitionTimeMax);
        t.Field("FastTransitionSpeed", &CameraManager::FastTransitionSpeed);
        t.Field("FastTransitionTimeMax", &CameraManager::FastTransitionTimeMax);
        t.Field("ActivateModeOnStart", &CameraManager::ActivateModeOnStart);
        t.Field("CameraTarget", &CameraManager::CameraTarget);
    }

private:
    std::map<CameraModes::Type, Engine::Ref<CameraModeInterface>> cameraModes;
    bool transition = false;
    Engine::Ref<CameraModeInterface> currMode;
    CameraTransform oldModeTransform;
    Engine::Event<> finishedCallbak;

    static inline CameraManager* instance_ = nullptr;
};

inline void CameraEffect::Init() {
    Playing = false;
    CameraManager* rig = CameraManager::Instance();
    rigCamera = rig ? rig->RigCamera.get() : nullptr;
}

// Marks an object for the camera rig; no fields, no behaviour.
class CameraTrigger : public Engine::Component {
    VANTAGE_COMPONENT("CameraTrigger")
public:
    template <class B> static void Describe(B&) {}
};

} // namespace Game
