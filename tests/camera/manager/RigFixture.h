#pragma once
// A camera rig under "GameCamera": the manager object with its camera and recording test modes
// beside it.
#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "tests/camera/CameraTestSupport.h"

namespace Game::Testing {

// Places the camera at a fixed pose and records the calls it gets.
class RecordingMode : public CameraMode {
public:
    CameraModes::Type kind = CameraModes::Type::ThirdPersonBig;
    Engine::Vector3 place{0.f};
    Engine::Quaternion look = Engine::Math::Identity();
    float fov = 60.f;
    std::vector<std::string> calls;
    int frames = 0, physicsSteps = 0, posts = 0;

    CameraModes::Type Type() const override { return kind; }
    void Init() override {
        CameraMode::Init();
        calls.push_back("Init");
    }
    void OnActivate() override { calls.push_back("OnActivate"); }
    void OnDeactivate() override { calls.push_back("OnDeactivate"); }
    void SetCameraTarget(Engine::SceneObject* target) override {
        CameraMode::SetCameraTarget(target);
        calls.push_back("SetCameraTarget");
    }
    void Reset() override { calls.push_back("Reset"); }
    void GameUpdate() override {
        CameraMode::GameUpdate();
        ++frames;
    }
    void FixedStepUpdate() override { ++physicsSteps; }
    void PostUpdate() override {
        ++posts;
        RigCamera->transform().SetPositionAndRotation(place, look);
        RigCamera->fieldOfView = fov;
    }
};

class Rig : public CameraWorld {
protected:
    RecordingMode* AddMode(CameraModes::Type kind, const std::string& name) {
        RecordingMode* m = w.Create(name, root)->AddComponent<RecordingMode>();
        m->kind = kind;
        return m;
    }
    // Builds the manager last so it registers the modes made before; the first mode is the default.
    CameraManager* Build(bool withTarget = true) {
        Engine::SceneObject* o = w.Create("CameraManager", root);
        o->SetActive(false);
        camera = o->AddComponent<Engine::Camera>();
        manager = o->AddComponent<CameraManager>();
        if (!modes.empty()) manager->ActivateModeOnStart = modes.front();
        if (withTarget) {
            target = w.Create("Hero");
            target->transform().SetPosition({0, 0, 10});
            manager->CameraTarget = target;
        }
        o->SetActive(true);
        return manager;
    }

    Engine::SceneObject* root = w.Create("GameCamera");
    std::vector<RecordingMode*> modes;
    Engine::Camera* camera = nullptr;
    CameraManager* manager = nullptr;
    Engine::SceneObject* target = nullptr;
};

} // namespace Game::Testing
