// The camera over the dead hero: it circles the body at its pitch, at a distance obstacles may shorten.
#include <cmath>

#include "camera/config/DeadConfig.h"
#include "camera/modes/DeadCameraMode.h"
#include "tests/camera/modes/RigFixture.h"

namespace Game::Testing {
namespace {

using Engine::Vector3;

class DeadModeTest : public CameraRig {
protected:
    void AddModes() override {
        // Made active so that its configuration holds its defaults before the tests change them.
        Engine::SceneObject* o = w.Create("Dead", root);
        deadConfig = o->AddComponent<DeadConfig>();
        dead = o->AddComponent<DeadCameraMode>();
    }
    // The camera `distance` behind the body, level with it; then the dead mode takes over.
    void EnterAt(float distance) {
        camera->transform().SetPositionAndRotation({0, 0, -distance}, Engine::Math::Identity());
        ASSERT_EQ(manager->SetMode(CameraModes::Type::Dead, false), dead);
    }
    // Past the blend from the pose the last mode left.
    void Settle() { w.Step(90); }

    DeadConfig* deadConfig = nullptr;
    DeadCameraMode* dead = nullptr;
};

TEST_F(DeadModeTest, WithoutCollisionItCirclesAtThePitchAndKeepsTheDistanceItFound) {
    struct Case {
        const char* name;
        float speed; // radians of yaw per second
    };
    for (const Case c : {Case{"one way", 0.5f}, Case{"the other way", -0.5f}}) {
        SCOPED_TRACE(c.name);
        manager->ResetCameraMode();
        deadConfig->SetFloat("Default", "RotationSpeed", c.speed);
        deadConfig->SetBool("Default", "Collision", false);
        EnterAt(3.5f);
        Settle();
        const float before = CameraYaw();
        w.Step(60);
        float turned = CameraYaw() - before;
        if (turned > Engine::Math::PI) turned -= 2 * Engine::Math::PI;
        if (turned < -Engine::Math::PI) turned += 2 * Engine::Math::PI;
        EXPECT_NEAR(turned, c.speed, 0.01f);
        EXPECT_NEAR(CameraElevation(), -50.f, 0.1f);
        EXPECT_NEAR(Engine::Math::Distance(camera->transform().position(), hero->transform().position()),
                    3.5f, 1e-3f);
    }
}

TEST_F(DeadModeTest, WithCollisionInTheOpenTheDistanceApproachesItsOwnAtTheReturnOrClipPace) {
    struct Case {
        const char* name;
        float start, afterOneFrame;
    };
    // Growing by the return speed (0.4 of the gap), shrinking by the clip speed (0.05).
    for (const Case c : {Case{"growing", 1.f, 1.f + 0.4f * 1.f}, Case{"shrinking", 4.f, 4.f - 0.05f * 2.f}}) {
        SCOPED_TRACE(c.name);
        manager->ResetCameraMode();
        EnterAt(c.start);
        EXPECT_NEAR(dead->targetDistance, c.start, 1e-4f);
        w.Step(1);
        EXPECT_NEAR(dead->targetDistance, c.afterOneFrame, 1e-3f);
        w.Step(600);
        EXPECT_NEAR(dead->targetDistance, 2.f, 0.01f);
    }
}

TEST_F(DeadModeTest, AWallBehindTheBodyPullsTheCircleIn) {
    // Seen from 50 degrees above, a wall 1 m behind the body stands in the way of a 2 m view.
    WallBehind(1.f);
    deadConfig->SetFloat("Default", "RotationSpeed", 0.f); // circling would carry it clear by itself
    EnterAt(2.f);
    w.Step(1);
    EXPECT_LT(dead->targetDistance, 2.f);
    // Pulled in at the clip pace, it ends up in front of the wall.
    w.Step(120);
    EXPECT_GT(camera->transform().position().z, -1.f);
}

TEST_F(DeadModeTest, ItFollowsTheTargetAndLooksAtIt) {
    deadConfig->SetBool("Default", "Collision", false);
    EnterAt(3.f);
    Settle();
    hero->transform().SetPosition({5, 0, 5});
    w.Step(1);
    const Vector3 toTarget =
        Engine::Math::Normalized(hero->transform().position() - camera->transform().position());
    EXPECT_NEAR(Engine::Math::Dot(toTarget, camera->transform().forward()), 1.f, 1e-4f);
    EXPECT_NEAR(Engine::Math::Distance(camera->transform().position(), hero->transform().position()), 3.f,
                1e-3f);
}

} // namespace
} // namespace Game::Testing
