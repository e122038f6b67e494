// The flight camera: the pitch of the averaged flight on entry and in the automatic turn, its
// configuration started afresh on every entry, the distance it gains with speed, and the turn behind the
// direction of travel once the flight is fast.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/config/FlyConfig.h"
#include "camera/modes/FlyCameraMode.h"
#include "tests/camera/modes/RigFixture.h"

namespace Game::Testing {
namespace {

using Engine::Vector3;

// Moves the hero by a constant velocity every frame.
class Mover : public Engine::Component {
public:
    Vector3 velocity{0.f};
    void OnFrame() override {
        transform().SetPosition(transform().position() + velocity * Engine::Time::deltaTime());
    }
};

class FlyModeTest : public CameraRig {
protected:
    void SetUp() override {
        CameraRig::SetUp();
        Engine::SceneObject* o = w.Create("Fly", root);
        o->SetActive(false);
        flyConfig = o->AddComponent<FlyConfig>();
        fly = o->AddComponent<FlyCameraMode>();
        manager->RegisterMode(*fly);
        mover = hero->AddComponent<Mover>();
    }
    void Enter() { manager->SetMode(CameraModes::Type::Fly, true); }

    FlyConfig* flyConfig = nullptr;
    FlyCameraMode* fly = nullptr;
    Mover* mover = nullptr;
};

TEST_F(FlyModeTest, EnteredInASteepDiveTheViewLooksDownAlongIt) {
    mover->velocity = Vector3(0, -20, 10);
    w.Step(5);
    Enter();
    w.Step(40);
    const float dive = std::atan2(-20.f, 10.f) * Engine::Math::Rad2Deg;
    EXPECT_NEAR(CameraElevation(), dive, 3.f);
}

TEST_F(FlyModeTest, HoveringTheAutomaticTurnLevelsTheView) {
    Enter();
    camera->transform().SetRotation(Engine::Math::Euler(30, 0, 0));
    w.Step(300);
    EXPECT_NEAR(CameraElevation(), 0.f, 1.f);
    EXPECT_NEAR(fly->VelocityPitch(), 0.f, 1e-6f);
}

TEST_F(FlyModeTest, EveryEntryStartsTheConfigurationAgainAtDefault) {
    Enter();
    flyConfig->SetCameraMode("Glide");
    w.Step(2);
    EXPECT_EQ(flyConfig->GetCurrentMode(), "Glide");
    manager->ResetCameraMode();
    flyConfig->SetCameraMode("Glide");
    Enter();
    EXPECT_EQ(flyConfig->GetCurrentMode(), "Default");
    EXPECT_EQ(manager->GetCurrentCameraMode(), fly);
}

TEST_F(FlyModeTest, SpeedPushesTheCameraBackUpToTwiceItsDistance) {
    struct Case {
        float speed, wanted;
    } cases[] = {{20.f, 3.2f}, {50.f, 4.f}, {0.f, 2.f}};
    Enter();
    for (const Case& c : cases) {
        for (int i = 0; i < 12; ++i) fly->velocityFilter.AddSample(Vector3(0, 0, c.speed));
        fly->UpdateDir();
        EXPECT_NEAR(flyConfig->GetFloat("Distance") + fly->rollbackDistance, c.wanted, 1e-3f) << c.speed;
    }
}

TEST_F(FlyModeTest, AFastFlightTurnsTheViewBehindItsTravel) {
    Enter();
    w.Step(90); // past the hold behind the hero
    mover->velocity = Vector3(15, 0, 0); // 54 km/h to the right
    w.Step(30);
    EXPECT_TRUE(fly->autoCameraVelocityTurn);
    EXPECT_GT(fly->autoRotSpeed, 50.f) << "the turn speeds up while far from its goal, even at 60 frames a second";
    w.Step(210);
    EXPECT_NEAR(CameraYaw(), Engine::Math::PI / 2.f, 0.1f);
}

} // namespace
} // namespace Game::Testing
