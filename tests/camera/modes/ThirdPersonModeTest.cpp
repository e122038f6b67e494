/*
 * Steps a camera rig frame by frame and compares the camera's yaw, elevation, distance and field
 * of view with numbers worked out from the configuration. The tests act on the hero's position,
 * the stick input, the mode's fields or the configuration, step the world, and then read the
 * camera. Those that start with SettleAfterActivation need it, because the view is held behind the
 * hero just after activation and ignores the stick. Expected values build on the default pose: yaw
 * 0, elevation 0 and distance 2.
 */
#include <cmath>

#include "camera/utils/CameraDebugDrawing.h"
#include "engine/render/DebugDraw.h"
#include "tests/camera/modes/RigFixture.h"

namespace Game::Testing {
namespace {

using Engine::Vector3;

class ThirdPersonTest : public CameraRig {
protected:
    // Height is dropped before measuring, so a difference in height between the camera and the
    // hero's origin does not count.
    float HorizontalDistanceToHero() const {
        Vector3 d = camera->transform().position() - hero->transform().position();
        d.y = 0;
        return Engine::Math::Magnitude(d);
    }
    // One frame of stick input, then none.
    void Turn(Engine::Vector2 stick) {
        // The stick acts once per frame it is held, so it is cleared after one step; left set,
        // later steps would go on turning the view and the expected angles would not hold.
        input->rotate = stick;
        w.Step(1);
        input->rotate = {0, 0};
    }
};

TEST_F(ThirdPersonTest, StartsBehindTheHeroAtTheConfiguredDistance) {
    EXPECT_EQ(manager->GetCurrentCameraMode(), mode);
    hero->transform().SetRotation(Engine::Math::Euler(0, 90, 0)); // facing +x
    w.Step(240);
    EXPECT_NEAR(CameraYaw(), Engine::Math::PI / 2, 1e-3f);
    EXPECT_NEAR(CameraElevation(), 0.f, 1e-3f);
    EXPECT_NEAR(mode->targetDistance, 2.f, 1e-3f);
    EXPECT_NEAR(Engine::Math::Distance(camera->transform().position(), mode->cameraTarget), 2.f, 1e-3f);
    // With the hero facing +x, behind is -x, so a distance of 2 puts the camera near x = -2.
    EXPECT_LT(camera->transform().position().x, -1.9f);
}

TEST_F(ThirdPersonTest, FollowsAWalkingHeroAtTheSameDistanceAndHeading) {
    SettleAfterActivation();
    for (int i = 0; i < 120; ++i) {
        // Walks along +z at 3 units per second, 0.05 units in each of the 120 steps.
        hero->transform().SetPosition({0, 0, 3.f * static_cast<float>(i) / 60.f});
        w.Step(1);
    }
    EXPECT_NEAR(CameraYaw(), 0.f, 1e-3f);
    // The followed point trails the hero by the averaging filter's lag, never by more.
    const float behind = hero->transform().position().z - camera->transform().position().z;
    EXPECT_GT(behind, 2.f);
    // A lag of 0.1 s at 3 units per second is 0.3 units, so the gap has to lie between 2 and 2.3.
    EXPECT_LT(behind, 2.f + 3.f * 0.1f);
    EXPECT_NEAR(mode->targetDistance, 2.f, 1e-3f);
}

TEST_F(ThirdPersonTest, RunningSidewaysSwingsTheViewExceptWhileAiming) {
    struct Case {
        const char* configuration;
        bool swings;
    };
    for (const Case c : {Case{"Default", true}, Case{"Aim", false}}) {
        mode->SetCameraConfigMode(c.configuration);
        SettleAfterActivation();
        // The swing is measured from the yaw at the start of each case, so the second case does
        // not depend on where the first one left the view.
        const float before = CameraYaw();
        // Stick and position are both driven, because setting the position alone would give the
        // mode no movement input.
        input->move = {1, 0};
        const Vector3 start = hero->transform().position();
        for (int i = 0; i < 60; ++i) {
            // Runs along +x at 4 units per second, from wherever the previous case left the hero.
            hero->transform().SetPosition(start + Vector3(4.f * static_cast<float>(i) / 60.f, 0, 0));
            w.Step(1);
        }
        input->move = {0, 0};
        if (c.swings)
            EXPECT_GT(CameraYaw() - before, 0.2f) << c.configuration;
        else
            EXPECT_NEAR(CameraYaw(), before, 1e-3f) << c.configuration;
    }
}

TEST_F(ThirdPersonTest, StickTurnsTheOrbitOnlyAfterTheActivationHold) {
    // This turn falls inside the hold and is dropped, not stored: the yaw is still 0 after
    // settling, or the next turn would not end at 0.8.
    Turn({0.1f, 0});
    EXPECT_NEAR(CameraYaw(), 0.f, 1e-4f); // still held behind the hero
    SettleAfterActivation();
    Turn({0.1f, 0});
    // 8 * 0.1 gives 0.8 rad for the single frame. The frame time is not a factor.
    EXPECT_NEAR(CameraYaw(), 8.f * 0.1f, 1e-3f); // "RotationSpeedX" radians per unit, per frame
    EXPECT_NEAR(Engine::Math::Distance(camera->transform().position(), mode->cameraTarget),
                mode->targetDistance, 1e-4f);

    // The reset button puts the view behind the hero within 0.1 s.
    input->reset = true;
    // One step with the button down and five with it up make six frames, which is 0.1 s at 60
    // frames per second.
    w.Step(1);
    input->reset = false;
    w.Step(5);
    EXPECT_NEAR(CameraYaw(), 0.f, 1e-3f);
}

TEST_F(ThirdPersonTest, PitchStopsAtTheConfiguredLimits) {
    struct Case {
        const char* configuration;
        float stickY, elevation;
    };
    // A stick value of 10 asks for far more than the range allows, so one frame is enough to run
    // into the limit. The two configurations stop at 80 and 50 degrees, the same upwards and
    // downwards.
    const Case cases[] = {
        {"Default", 10.f, 80.f},
        {"Default", -10.f, -80.f}, // degrees, up positive
        {"SuperFlyNearWalls", 10.f, 50.f},
        {"SuperFlyNearWalls", -10.f, -50.f},
    };
    for (const Case& c : cases) {
        mode->SetCameraConfigMode(c.configuration);
        SettleAfterActivation();
        Turn({0, c.stickY});
        EXPECT_NEAR(CameraElevation(), c.elevation, 1e-2f) << c.configuration << " " << c.stickY;
    }
}

TEST_F(ThirdPersonTest, ViewSwingsBackBehindTheHeroAfterTheTimeout) {
    SettleAfterActivation();
    Turn({0.2f, 0.05f});
    const float turned = CameraYaw();
    // 0.2 on the stick at 8 rad per unit is 1.6 rad. Without this turn the later return to 0 would
    // prove nothing.
    ASSERT_NEAR(turned, 1.6f, 1e-2f);
    w.Step(30); // within "AutoResetTimeout"
    EXPECT_NEAR(CameraYaw(), turned, 1e-3f);
    w.Step(300);
    // The swing ends once the view is within 0.1 rad of behind the hero at the default pitch.
    EXPECT_NEAR(CameraYaw(), 0.f, 0.1f);
    // CameraElevation is in degrees, so the 0.1 rad tolerance is converted to about 5.7 degrees.
    EXPECT_NEAR(CameraElevation(), 0.f, 0.1f * Engine::Math::Rad2Deg);
    EXPECT_FALSE(mode->hasRotated);

    mode->AutoReset = false;
    // The swing may stop up to 0.1 rad short of 0, so the next turn is added to the yaw actually
    // reached.
    const float settled = CameraYaw();
    Turn({0.2f, 0});
    w.Step(300);
    EXPECT_NEAR(CameraYaw(), settled + 1.6f, 1e-2f);
}

TEST_F(ThirdPersonTest, DeadZoneHoldsTheFollowedPointUntilTheHeroLeavesTheEllipse) {
    SettleAfterActivation();
    config->SetVector2("Default", "DeadZone", {1, 2});
    w.Step(2);
    const Vector3 start = mode->targetPos;
    // Both vectors are offsets from the start point: where the hero goes, and how far the followed
    // point has to move.
    struct Case {
        Vector3 hero;
        Vector3 followed;
    };
    // The camera looks along +z: x is across the view (half-axis 1), z along it (half-axis 2).
    const Case cases[] = {
        {{0.9f, 0, 0}, {0, 0, 0}},
        {{0, 0, 3}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        hero->transform().SetPosition(start);
        w.Step(40);
        // Bringing the hero back is not enough: the dead zone lets the followed point rest off
        // centre, so it is put back by hand before the next offset.
        mode->targetPos = start;
        hero->transform().SetPosition(start + c.hero);
        w.Step(40);
        const Vector3 moved = mode->targetPos - start;
        EXPECT_NEAR(Engine::Math::Distance(moved, c.followed), 0.f, 1e-3f)
            << c.hero.x << "," << c.hero.z << " -> " << moved.x << "," << moved.z;
    }
}

TEST_F(ThirdPersonTest, WithDebugDrawingOnTheModeDrawsItsCameraLinesFromWhereTheCameraEndedUp) {
    Engine::DebugDraw& debug = Engine::DebugDraw::Of(w.scene());
    w.Step(1);
    EXPECT_TRUE(debug.lastFrame().empty()) << "nothing while debug drawing is off";
    // The mode switched the rig's service on when it started.
    ASSERT_NE(CameraDebugDrawing::Current(), nullptr);
    EXPECT_TRUE(CameraDebugDrawing::Current()->Enabled);
    EXPECT_NE(w.scene().Find("GameCamera/DebugDrawing"), nullptr);

    debug.SetGuiOpen(true);
    w.Step(1);
    ASSERT_EQ(debug.lastFrame().size(), 3u);
    const Engine::DebugShape& toTarget = debug.lastFrame()[0];
    EXPECT_EQ(toTarget.kind, Engine::DebugShapeKind::Line);
    EXPECT_EQ(toTarget.color, Engine::Color::Red());
    // The line has to start at the camera's final position for this frame, so it must be drawn
    // after the camera has moved.
    EXPECT_NEAR(Engine::Math::Distance(toTarget.a, camera->transform().position()), 0.f, 1e-5f);
    EXPECT_NEAR(Engine::Math::Distance(toTarget.b, mode->cameraTarget), 0.f, 1e-5f);
    EXPECT_EQ(debug.lastFrame()[1].color, Engine::Color::Green());
    EXPECT_NEAR(Engine::Math::Distance(debug.lastFrame()[1].b, camera->transform().up()), 0.f, 1e-5f);
    EXPECT_EQ(debug.lastFrame()[2].color, Engine::Color::Yellow());
    EXPECT_NEAR(Engine::Math::Distance(debug.lastFrame()[2].b, camera->transform().right()), 0.f, 1e-5f);

    // The debug window is still open here, so the service's own switch has to be enough to stop
    // the drawing.
    CameraDebugDrawing::Current()->Enabled = false;
    w.Step(1);
    EXPECT_TRUE(debug.lastFrame().empty());
}

TEST_F(ThirdPersonTest, WallBehindPullsTheCameraInAtTheClipSpeedAndLetsItOutAtTheReturnSpeed) {
    SettleAfterActivation();
    ASSERT_NEAR(mode->targetDistance, 2.f, 1e-3f);
    Engine::BoxCollider* wall = WallBehind(1.2f);
    mode->UpdateCollision();
    // The wall's face is 1.2 behind and the camera stops 0.5 in front of it, which leaves 0.7.
    EXPECT_NEAR(mode->collisionDistance, 0.7f, 1e-3f);
    // One direct call covers the clip speed's share of the gap, here 1.3 units, so the distance
    // eases in instead of jumping to 0.7.
    EXPECT_NEAR(mode->targetDistance, 2.f + (0.7f - 2.f) * collision->GetClipSpeed(), 1e-4f);
    w.Step(240);
    EXPECT_NEAR(mode->targetDistance, 0.7f, 1e-3f);
    EXPECT_NEAR(HorizontalDistanceToHero(), 0.7f, 1e-2f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, CameraCollision::LowDistanceNearClipPlanes);

    wall->gameObject().SetActive(false);
    mode->UpdateCollision();
    // The way out works alike with the return speed: 0.7 plus that share of 1.3.
    EXPECT_NEAR(mode->targetDistance, 0.7f + (2.f - 0.7f) * collision->GetReturnSpeed(), 1e-3f);
    w.Step(60);
    EXPECT_NEAR(mode->targetDistance, 2.f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, collision->config->GetFloat("NearClipPlane"));
}

TEST_F(ThirdPersonTest, AimConfigurationNarrowsTheView) {
    SettleAfterActivation();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.f);
    mode->SetCameraConfigMode("Aim");
    w.Step(60);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.f);
}

TEST_F(ThirdPersonTest, AnInstantConfigurationSwitchInAPausedFrameLandsOnItsValues) {
    SettleAfterActivation();
    // A transition of length 0 combined with a frame of length 0 is the case where a progress
    // ratio would become 0 / 0. The finite checks at the end catch a NaN that reached the position
    // or the distances.
    config->Transitions.Insert("Aim", 0.f);
    mode->SetCameraConfigMode("Aim");
    w.Step(1, 0.f);
    EXPECT_FLOAT_EQ(config->GetFloat("FOV"), 40.f);
    w.Step(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.f);
    const Vector3 p = camera->transform().position();
    for (const float v : {p.x, p.y, p.z, mode->targetDistance, mode->currCollisionTargetDist})
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(ThirdPersonTest, DisabledInputLeavesTheCameraWhereItIs) {
    SettleAfterActivation();
    mode->disableInput = true;
    const Vector3 before = camera->transform().position();
    hero->transform().SetPosition({5, 0, 5});
    Turn({0.2f, 0});
    w.Step(10);
    // The comparison is exact: neither the hero's move nor the stick may shift the camera, even
    // slightly.
    EXPECT_EQ(camera->transform().position(), before);
}

} // namespace
} // namespace Game::Testing
