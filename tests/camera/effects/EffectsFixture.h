#pragma once
// A camera rig whose mode either places the camera at a fixed pose every frame (position effects show
// as the offset from it) or leaves it alone (rotation effects keep their net turn), with the effect
// manager beside the camera.
#include "camera/effects/EffectManager.h"
#include "tests/camera/manager/RigFixture.h"

namespace Game::Testing {

class StillMode : public CameraMode {
public:
    CameraModes::Type Type() const override { return CameraModes::Type::Fly; }
    void PostUpdate() override {}
};

class EffectRig : public Rig {
protected:
    void BuildRig(bool placeEveryFrame) {
        if (placeEveryFrame) {
            RecordingMode* m = AddMode(CameraModes::Type::ThirdPersonBig, "Placed");
            m->place = Engine::Vector3(0, 2, -3);
            modes.push_back(m);
        } else {
            still = w.Create("Still", root)->AddComponent<StillMode>();
        }
        Build();
        if (still) manager->SetMode(still, false);
        effects = w.Create("Effects")->AddComponent<EffectManager>();
        w.Step(1);
    }
    // Frames of a fixed length, so effect times are exact.
    void Frames(int n, float dt = 0.02f) { w.Step(n, dt); }
    Engine::Vector3 CameraPosition() const { return camera->transform().position(); }
    float Pitch() const {
        float x = camera->transform().eulerAngles().x;
        return x > 180.f ? x - 360.f : x;
    }

    StillMode* still = nullptr;
    EffectManager* effects = nullptr;
};

} // namespace Game::Testing
