/*
 * Tests what a camera mode offers whatever its kind: finding its surroundings, the head position,
 * configuration switching, the orthographic view, the zoom factor and the marker at the look-at
 * point. The fixture builds a rig with one active mode, so Init has already run once before a test
 * begins. Most tests then place the camera or the look-at point by hand and call a single method,
 * so the expected number follows from those positions. Only the configuration test lets whole
 * frames run.
 */
#include <cmath>

#include "camera/config/ThirdPersonConfigBIG.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "tests/camera/manager/RigFixture.h"

namespace Game::Testing {
namespace {

using T = CameraModes::Type;

class ModeTest : public Rig {
protected:
    void SetUp() override {
        Rig::SetUp();
        modes = {AddMode(T::ThirdPersonBig, "Walk")};
        Build();
        mode = modes[0];
    }
    // Writes straight into the manager's slot, past the preset and the controls. Valid and value
    // are separate so that a test can leave a true in a slot that does not count. The tests read
    // the result before any frame runs.
    void SetCrouch(bool valid, bool value) {
        Input& slot = InputManager::Instance()->GetInputArray()[static_cast<size_t>(InputType::Crouch)];
        slot.Valid = valid;
        slot.Value = value;
    }
    RecordingMode* mode = nullptr;
};

TEST_F(ModeTest, InitReadsTheRigTheInputAndTheTarget) {
    camera->transform().SetPosition({0, 0, 4});
    // A second Init, after the camera has moved: the distance must be worked out anew, 10 - 4 = 6.
    mode->Init();
    EXPECT_EQ(mode->RigCamera.get(), camera);
    EXPECT_EQ(mode->InputManager, InputManager::Instance());
    EXPECT_EQ(mode->Target.get(), target);
    EXPECT_EQ(mode->cameraTarget, Engine::Vector3(0, 0, 10));
    EXPECT_FLOAT_EQ(mode->targetDistance, 6.f);
}

TEST_F(ModeTest, HeadPositionUsesTheFixedCrouchHeight) {
    target->transform().SetRotation(Engine::Math::Euler(0, 0, 90)); // up now points along -x
    struct Case {
        bool valid, value;
        float height;
    };
    // Otherwise the collision configuration's "HeadOffset" (1.6).
    const Case cases[] = {{true, true, 1.2f}, {true, false, 1.6f}, {false, true, 1.6f}};
    for (const Case& c : cases) {
        SetCrouch(c.valid, c.value);
        const Engine::Vector3 head = mode->GetTargetHeadPos();
        // The height runs along the target's own up axis: lying on its side, the standing head is
        // at (-1.6, 0, 10), not above the target.
        const Engine::Vector3 want = Engine::Vector3(0, 0, 10) + target->transform().up() * c.height;
        EXPECT_NEAR(Engine::Math::Distance(head, want), 0.f, 1e-5f) << c.valid << c.value;
    }
    mode->Target = nullptr;
    mode->cameraTarget = {1, 2, 3};
    SetCrouch(true, true);
    // Without a target the look-at point and the world's up axis stand in, and crouching still
    // counts: 2 + 1.2 = 3.2.
    EXPECT_NEAR(Engine::Math::Distance(mode->GetTargetHeadPos(), Engine::Vector3(1, 3.2f, 3)), 0.f, 1e-5f);
}

TEST_F(ModeTest, ConfigModeSwitchIgnoresUnknownNames) {
    auto* cfg = w.Create("cfg", &mode->gameObject())->AddComponent<ThirdPersonConfigBIG>();
    mode->config = cfg;
    EXPECT_EQ(mode->Configuration(), cfg);
    mode->SetCameraConfigMode("Aim");
    EXPECT_EQ(cfg->GetCurrentMode(), "Aim");
    mode->SetCameraConfigMode("NoSuchMode");
    // An unknown name must leave the mode chosen before, not fall back to the default.
    EXPECT_EQ(cfg->GetCurrentMode(), "Aim");
    mode->config = nullptr;
    mode->SetCameraConfigMode("Default"); // no configuration: nothing to switch
}

TEST_F(ModeTest, OrthographicRoundTripKeepsTheViewOfTheTarget) {
    camera->transform().SetPositionAndRotation({0, 0, 2}, Engine::Math::Identity());
    mode->cameraTarget = {0, 0, 10};
    mode->EnableOrthoCamera(true);
    EXPECT_TRUE(mode->IsOrthoCamera());
    // The target is 8 away and the size is half of that. It is measured once, on switching: a
    // second measurement from z = 9 would see a distance of 1.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.f);
    camera->transform().SetPosition({0, 0, 9});
    mode->EnableOrthoCamera(true); // already on: nothing
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.f);
    mode->EnableOrthoCamera(false);
    EXPECT_FALSE(mode->IsOrthoCamera());
    // The size of 4 stands for a distance of 8, so the camera returns to 10 - 8 = 2, although it
    // was moved to 9 in between.
    EXPECT_NEAR(camera->transform().position().z, 2.f, 1e-5f);
}

TEST_F(ModeTest, ZoomFactorFlattensFarDistances) {
    camera->transform().SetPositionAndRotation({0, 0, 0}, Engine::Math::Identity());
    struct Case {
        float distance, factor;
    };
    // Up to 1 the factor is the distance itself; beyond that it is divided by ln(d) + 1, so 10
    // gives about 3.03. Both rules give 1 at a distance of 1, so there is no jump.
    const Case cases[] = {{0.5f, 0.5f}, {1.f, 1.f}, {10.f, 10.f / (std::log(10.f) + 1.f)}};
    for (const Case& c : cases) {
        mode->cameraTarget = {0, 0, c.distance};
        EXPECT_NEAR(mode->GetZoomFactor(), c.factor, 1e-5f) << c.distance;
    }
    camera->orthographic = true;
    camera->orthographicSize = 3.f;
    // The look-at point is still 10 away, which would give 3.03; the expected 1.43 shows that the
    // orthographic size takes the place of the distance.
    EXPECT_NEAR(mode->GetZoomFactor(), 3.f / (std::log(3.f) + 1.f), 1e-5f);
}

TEST_F(ModeTest, AnOrthographicKeyInTheConfigurationWins) {
    auto* cfg = w.Create("cfg", &mode->gameObject())->AddComponent<ThirdPersonConfigBIG>();
    mode->config = cfg;
    // The key has to exist as a bool first; the value is then set in the configuration mode in
    // use.
    ASSERT_TRUE(cfg->IsBool("Orthographic"));
    cfg->SetBool(cfg->GetCurrentMode(), "Orthographic", true);
    // Nothing calls EnableOrthoCamera here: the frame loop has to pick the key up.
    w.Step(2);
    EXPECT_TRUE(mode->IsOrthoCamera());
}

TEST_F(ModeTest, TargetDummyMarksTheLookAtPointWithoutBlockingAndFollowsTheSwitch) {
    mode->ShowTargetDummy = true;
    mode->CreateTargetDummy();
    Engine::SceneObject* dummy = mode->targetDummy.get();
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->name(), "TargetDummy");
    EXPECT_EQ(dummy->transform().parent(), &mode->gameObject().transform());
    // A collider on the marker could get in the way of collision checks, so there must be none.
    EXPECT_EQ(dummy->GetComponent<Engine::Collider>(), nullptr);
    const auto* renderer = dummy->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMaterial, nullptr);
    EXPECT_EQ(renderer->sharedMaterial->shader(), "Diffuse");
    EXPECT_EQ(renderer->sharedMaterial->color, Engine::Color(1, 0, 1, 1));
    EXPECT_EQ(dummy->transform().position(), mode->cameraTarget);
    EXPECT_TRUE(dummy->activeSelf());
    mode->CreateTargetDummy();
    // A second call keeps the existing marker instead of adding another.
    EXPECT_EQ(mode->targetDummy.get(), dummy);

    // Scaled by its distance from the camera, capped at 70.
    camera->transform().SetPosition(mode->cameraTarget + Engine::Vector3(0, 0, -35));
    mode->UpdateTargetDummy();
    // 35 / 70 = 0.5, so the marker reaches full scale at the cap.
    EXPECT_NEAR(dummy->transform().localScale().x, 0.5f, 1e-4f);
    mode->ShowTargetDummy = false;
    mode->UpdateTargetDummy();
    // Turning the switch off hides the marker at the next update; the object itself stays.
    EXPECT_FALSE(dummy->activeSelf());
}

} // namespace
} // namespace Game::Testing
