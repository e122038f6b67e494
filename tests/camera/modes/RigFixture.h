#pragma once
// The camera rig under "GameCamera" with the on-foot mode as its default, a scripted input preset,
// the hero at the origin facing +z, and helpers for static walls.
#include <string>

#include "camera/CameraManager.h"
#include "camera/config/ThirdPersonConfigBIG.h"
#include "camera/input/GameInput.h"
#include "camera/input/InputManager.h"
#include "camera/modes/CameraCollision.h"
#include "camera/modes/CameraModeTypes.h"
#include "camera/modes/ThirdPersonCameraModeBIG.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "tests/camera/CameraTestSupport.h"

namespace Game::Testing {

// Feeds the input table with whatever the test sets.
class ScriptedInput : public GameInput {
public:
    Engine::Vector2 rotate{0.f}, move{0.f};
    bool reset = false, aim = false;

    Game::InputPreset PresetType() const override { return Game::InputPreset::Custom; }
    void UpdateInput(InputArray& inputs) override {
        SetInput(inputs, InputType::Rotate, rotate);
        SetInput(inputs, InputType::Move, move);
        SetInput(inputs, InputType::Reset, reset);
        SetInput(inputs, InputType::Aim, aim);
        SetInput(inputs, InputType::Crouch, false);
    }
};

class CameraRig : public CameraWorld {
protected:
    void SetUp() override {
        CameraWorld::SetUp();
        RegisterCameraModeTypes();
        root = w.Create("GameCamera");
        Engine::SceneObject* inputObj = w.Create("CameraInput", root);
        input = inputObj->AddComponent<ScriptedInput>();
        inputObj->AddComponent<InputManager>()->InputPreset = InputPreset::Custom;

        hero = w.Create("Hero");
        hero->SetTag("Player");
        hero->AddComponent<Engine::BoxCollider>()->size = {0.6f, 1.8f, 0.6f};

        Engine::SceneObject* modeObj = w.Create("ThirdPerson", root);
        modeObj->SetActive(false);
        config = modeObj->AddComponent<ThirdPersonConfigBIG>();
        mode = modeObj->AddComponent<ThirdPersonCameraModeBIG>();

        AddModes();

        Engine::SceneObject* managerObj = w.Create("CameraManager", root);
        managerObj->SetActive(false);
        camera = managerObj->AddComponent<Engine::Camera>();
        camera->transform().SetPosition({0, 1, -3});
        manager = managerObj->AddComponent<CameraManager>();
        manager->ActivateModeOnStart = mode;
        manager->CameraTarget = hero;
        managerObj->SetActive(true);
        collision = CameraCollision::Instance();
        w.Step(1);
    }

    // More modes under the rig, made before the manager registers them.
    virtual void AddModes() {}

    // A static box whose face nearest the origin lies `face` away along -z (behind the hero).
    Engine::BoxCollider* WallBehind(float face, const std::string& tag = "", bool trigger = false) {
        Engine::SceneObject* o = w.Create("Wall");
        o->transform().SetPosition({0, 0, -(face + 0.5f)});
        if (!tag.empty()) o->SetTag(tag);
        auto* box = o->AddComponent<Engine::BoxCollider>();
        box->size = {10, 10, 1};
        box->isTrigger = trigger;
        return box;
    }

    // Yaw of the camera's view, radians.
    float CameraYaw() const {
        const Engine::Vector3 f = camera->transform().forward();
        return std::atan2(f.x, f.z);
    }
    // Elevation of the camera's view, degrees, up positive.
    float CameraElevation() const {
        const Engine::Vector3 f = camera->transform().forward();
        return std::atan2(f.y, std::sqrt(f.x * f.x + f.z * f.z)) * Engine::Math::Rad2Deg;
    }
    // Past the hold behind the hero that follows activation, with the distance settled.
    void SettleAfterActivation() { w.Step(240); }

    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* hero = nullptr;
    ScriptedInput* input = nullptr;
    ThirdPersonConfigBIG* config = nullptr;
    ThirdPersonCameraModeBIG* mode = nullptr;
    Engine::Camera* camera = nullptr;
    CameraManager* manager = nullptr;
    CameraCollision* collision = nullptr;
};

} // namespace Game::Testing
