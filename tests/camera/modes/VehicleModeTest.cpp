// The driving camera: held behind the vehicle after it is entered, turned behind the direction of travel
// only above its speed threshold and until the vehicle slows to a tenth of it, a stick that suspends the
// turn and restarts its rate, a still vehicle whose view only levels its pitch, the distance gained with
// speed, and a zero step that changes no velocity.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/config/CarConfig.h"
#include "camera/modes/VehicleCameraMode.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "tests/camera/modes/RigFixture.h"

namespace Game::Testing {
namespace {

using Engine::Vector3;

// Moves the car by a constant velocity every physics step.
class Mover : public Engine::Component {
public:
    Vector3 velocity{0.f};
    void OnPhysicsStep() override {
        transform().SetPosition(transform().position() + velocity * Engine::Time::deltaTime());
    }
};

class VehicleModeTest : public CameraRig {
protected:
    void SetUp() override {
        CameraRig::SetUp();
        Engine::Input::SetCurrent(&inputState);
        car = w.Create("Car");
        car->AddComponent<Engine::BoxCollider>()->size = {1.8f, 1.4f, 4.4f};
        mover = car->AddComponent<Mover>();
        Engine::SceneObject* o = w.Create("Vehicle", root);
        o->SetActive(false);
        carConfig = o->AddComponent<CarConfig>();
        vehicle = o->AddComponent<VehicleCameraMode>();
        manager->RegisterMode(*vehicle);
    }
    void TearDown() override {
        Engine::Input::SetCurrent(nullptr);
        CameraRig::TearDown();
    }
    void Enter() {
        manager->SetCameraTarget(car);
        manager->SetMode(CameraModes::Type::ThirdPersonVehicle, true);
    }
    // Past the second the view is held behind the car and the stick's suspension of the turn.
    void Settle() { w.Step(150); }
    float YawDegrees() const { return CameraYaw() * Engine::Math::Rad2Deg; }
    void Stick(float x) { Engine::Input::SetAxis(VehicleCameraMode::kHorizontalAxis, x); }

    Engine::InputState inputState;
    Engine::SceneObject* car = nullptr;
    Mover* mover = nullptr;
    CarConfig* carConfig = nullptr;
    VehicleCameraMode* vehicle = nullptr;
};

TEST_F(VehicleModeTest, EnteringHoldsTheViewBehindTheCarAtTheDefaultPitch) {
    car->transform().SetRotation(Engine::Math::Euler(0, 90, 0));
    Enter();
    // Past the rig's blend from the on-foot pose.
    w.Step(50);
    EXPECT_NEAR(YawDegrees(), 90.f, 0.5f);
    EXPECT_NEAR(CameraElevation(), 0.f, 0.5f);
    EXPECT_EQ(manager->GetCurrentCameraMode(), vehicle);
}

TEST_F(VehicleModeTest, TheViewTurnsBehindTheTravelOnlyAboveItsSpeedAndUntilASlowCrawl) {
    struct Case {
        float kmh;
        bool turns;
    };
    // Sideways along +x: a turn shows as a yaw towards 90 degrees.
    const Case cases[] = {{19.f, false}, {21.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kmh << " km/h");
        car->transform().SetPosition(Vector3(0.f));
        mover->velocity = Vector3(0.f);
        Enter();
        Settle();
        mover->velocity = Vector3(c.kmh / 3.6f, 0, 0);
        w.Step(240);
        if (c.turns)
            EXPECT_NEAR(YawDegrees(), 90.f, 3.f);
        else
            EXPECT_NEAR(YawDegrees(), 0.f, 1.f);
        manager->SetMode(CameraModes::Type::ThirdPersonBig, true);
    }
    // Engaged at 21 km/h, it keeps turning at 3 km/h (above a tenth of the threshold) ...
    mover->velocity = Vector3(21.f / 3.6f, 0, 0);
    car->transform().SetPosition(Vector3(0.f));
    Enter();
    Settle();
    w.Step(240);
    mover->velocity = Vector3(0, 0, 3.f / 3.6f);
    w.Step(400);
    EXPECT_NEAR(YawDegrees(), 0.f, 3.f) << "still following the slow travel along +z";
    EXPECT_TRUE(vehicle->autoCameraVelocityTurn);
    // ... and lets go at 1.5 km/h.
    mover->velocity = Vector3(1.5f / 3.6f, 0, 0);
    w.Step(60);
    EXPECT_FALSE(vehicle->autoCameraVelocityTurn);
}

TEST_F(VehicleModeTest, TheStickSuspendsTheTurnAndRestartsItsRate) {
    Enter();
    Settle();
    mover->velocity = Vector3(15.f, 0, 0);
    w.Step(30);
    EXPECT_GT(vehicle->autoRotSpeed, carConfig->GetFloat("AutoTurnMinSpeed")) << "the rate grew";
    Stick(0.05f);
    w.Step(1);
    EXPECT_FLOAT_EQ(vehicle->autoRotSpeed, carConfig->GetFloat("AutoTurnMinSpeed"));
    Stick(0.f);
    const float yawAfterStick = YawDegrees();
    // For "AutoResetTimeout" (1 s) after the stick the view stays where the player put it.
    w.Step(40);
    EXPECT_NEAR(YawDegrees(), yawAfterStick, 0.5f);
    EXPECT_FALSE(vehicle->autoCameraVelocityTurn);
    w.Step(300);
    EXPECT_NEAR(YawDegrees(), 90.f, 3.f);
}

TEST_F(VehicleModeTest, AStillCarOnlyGetsItsPitchBack) {
    Enter();
    Settle();
    Engine::Input::SetAxis(VehicleCameraMode::kVerticalAxis, 0.05f);
    Stick(0.05f);
    w.Step(2);
    Engine::Input::SetAxis(VehicleCameraMode::kVerticalAxis, 0.f);
    Stick(0.f);
    const float yaw = YawDegrees();
    ASSERT_GT(std::fabs(CameraElevation()), 5.f);
    w.Step(400);
    EXPECT_NEAR(CameraElevation(), 0.f, 1.f);
    EXPECT_NEAR(YawDegrees(), yaw, 0.5f) << "no travel to turn behind";
}

TEST_F(VehicleModeTest, TheCameraBacksOffWithSpeedUpToTwiceItsDistance) {
    struct Case {
        float speed;
        float wanted;
    };
    // "Distance" 2 and "SpeedRollback" 0.03: 2 + 2 * 0.03 * speed, at most 4.
    const Case cases[] = {{0.f, 2.f}, {20.f, 3.2f}, {40.f, 4.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s");
        mover->velocity = Vector3(0, 0, c.speed);
        Enter();
        w.Step(30);
        EXPECT_NEAR(vehicle->WantedDistance(), c.wanted, 1e-3f);
        manager->SetMode(CameraModes::Type::ThirdPersonBig, true);
    }
}

TEST_F(VehicleModeTest, AZeroStepLeavesTheVelocityAsItWas) {
    mover->velocity = Vector3(0, 0, 10.f);
    Enter();
    w.Step(20);
    const Vector3 before = vehicle->targetVelocity;
    ASSERT_NEAR(before.z, 10.f, 0.01f);
    // A paused frame: its length of game time is zero.
    w.clock().SetTimeScale(0.f);
    w.Step(1);
    ASSERT_EQ(Engine::Time::deltaTime(), 0.f);
    car->transform().SetPosition(car->transform().position() + Vector3(5, 0, 0));
    vehicle->UpdateTargetVelocity();
    w.clock().SetTimeScale(1.f);
    EXPECT_EQ(vehicle->targetVelocity, before);
}

} // namespace
} // namespace Game::Testing
