#pragma once
// The base of every camera mode: one situation's camera pose (on foot, driving, flying, dead, ...).
#include <string>

#include "camera/config/Config.h"
#include "camera/input/InputManager.h"
#include "camera/modes/CameraCollision.h"
#include "camera/modes/CameraModeInterface.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class CameraMode : public CameraModeInterface {
public:
    static constexpr float kCrouchHeadHeight = 1.2f;

    Engine::Ref<Engine::SceneObject> Target;
    bool ShowTargetDummy = false;
    bool EnableLiveGUI = false;
    std::string DefaultConfiguration = "Default";
    Engine::Ref<CameraCollision> collision;
    Game::InputManager* InputManager = nullptr;
    Engine::Ref<Engine::Camera> RigCamera;
    Engine::Ref<Game::Config> config;
    Engine::Vector3 cameraTarget{0.f};
    float targetDistance = 0.f;
    bool disableInput = false;
    Engine::Ref<Engine::SceneObject> targetDummy;

    // Concrete modes call this first.
    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void SetCameraTarget(Engine::SceneObject* target) override;
    // Unknown names and the current name change nothing.
    void SetCameraConfigMode(const std::string& modeName) override;
    void Reset() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;
    // Camera to cameraTarget in red; the camera's up (green) and right (yellow) from cameraTarget.
    void DebugDraw() override;
    CameraMode* AsMode() final { return this; }

    Game::Config* Configuration() const { return config.get(); }
    void EnableCollision(bool status);
    void EnableOrthoCamera(bool status);
    bool IsOrthoCamera() const;
    // The debug sphere at the look-at point, under this mode's object; shown per ShowTargetDummy.
    void CreateTargetDummy();
    void UpdateTargetDummy();
    Engine::Vector3 GetTargetHeadPos() const;
    float GetZoomFactor() const;

    template <class B> static void Describe(B& t) {
        t.Field("Target", &CameraMode::Target);
        t.Field("ShowTargetDummy", &CameraMode::ShowTargetDummy);
        t.Field("EnableLiveGUI", &CameraMode::EnableLiveGUI);
        t.Field("DefaultConfiguration", &CameraMode::DefaultConfiguration);
    }

protected:
    // The configured head height above the target; 0 without the collision service.
    virtual float HeadOffset() const;

private:
    void FrameStep() final;
};

} // namespace Game
