// The older plane controller on the real plane: gravity off while flown below the ceiling, a steady push
// as strong as the throttle, the stick turning the body by degrees per step with the roll levelling, a top
// throttle that stays the model's own plus the stat however often the hero rides, and a hand-back at once.
#include "tests/vehicles/air/PlaneFixture.h"

#include <algorithm>
#include <cmath>

#include "vehicles/air/OldAircraftController.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::DrivableAircraft;
using Game::Vehicle::OldAircraftController;

// Boards the plane on the ground, runs two steps, and only then lifts it to the given height,
// still, level and facing +z. A height of 0 skips the lift and leaves it on its wheels.
struct OldPlaneWorld : PlaneWorld {
    DrivableAircraft* plane = nullptr;
    OldAircraftController* c = nullptr;
    explicit OldPlaneWorld(float height = 150.f) {
        plane = SpawnOldPlane(Vector3(0, 0, 0));
        c = Fly<OldAircraftController>(*plane);
        Steps(2);
        if (height > 0.f) PlaceInTheAir(*plane, height);
    }
    float Yaw() const { return plane->transform().eulerAngles().y; }
    // Read as a signed difference from zero, so a bank of 350 degrees counts as -10 and its
    // absolute value is the depth of the bank to either side.
    float Roll() const { return Math::DeltaAngle(0.f, plane->transform().localEulerAngles().z); }
};

TEST(OldAircraft, FlownWithoutGravityAndPushedAsHardAsTheThrottle) {
    OldPlaneWorld w;
    ASSERT_NE(w.c, nullptr);
    EXPECT_TRUE(w.c->IsInitialized);
    EXPECT_EQ(w.world->log.Count(Engine::LogLevel::Error), 0) << w.Errors();
    w.c->Throttle().SetValue(10.f);
    // The throttle value reaches Speed during a step, so one step has to pass before Speed and the
    // push can be measured.
    w.Steps(1);
    EXPECT_FALSE(w.plane->MainRigidbody()->useGravity);
    EXPECT_FLOAT_EQ(w.c->Speed, 10.f);
    const float before = w.plane->MainRigidbody()->velocity().z;
    w.Steps(10);
    const float gained = w.plane->MainRigidbody()->velocity().z - before;
    // The throttle acts as an acceleration: 10 for ten steps. With a step of 0.02 s that would be
    // a gain of 2. The plane faces +z, so the z velocity is the speed along the nose.
    EXPECT_NEAR(gained, 10.f * 10.f * w.world->clock().fixedDeltaTime(), 0.2f);
    EXPECT_NEAR(w.plane->MainRigidbody()->velocity().y, 0.f, 0.05f) << "does not fall";
}

// The same throttle as in the flight below the ceiling, so the missing gain in z comes from the
// height alone.
TEST(OldAircraft, AboveTheCeilingGravityReturnsAndThereIsNoThrust) {
    OldPlaneWorld w(405.f);
    w.c->Throttle().SetValue(10.f);
    w.Steps(1);
    EXPECT_TRUE(w.plane->MainRigidbody()->useGravity);
    const float before = w.plane->MainRigidbody()->velocity().z;
    w.Steps(5);
    EXPECT_NEAR(w.plane->MainRigidbody()->velocity().z, before, 0.05f) << "no push along the nose";
    EXPECT_LT(w.plane->MainRigidbody()->velocity().y, -0.5f) << "sinks";
}

// The turn is measured on the first step, while the plane is still level. The bank is followed
// over the next hundred steps by its largest value, because the last one alone could hide a deeper
// roll on the way.
TEST(OldAircraft, FullStickTurnsADegreeAStepAndTheRollStaysLimited) {
    OldPlaneWorld w;
    w.Axes(0.f, 1.f);
    const float yaw = w.Yaw();
    w.Steps(1);
    EXPECT_NEAR(Math::DeltaAngle(yaw, w.Yaw()), 1.f, 0.1f);
    float deepest = 0.f;
    for (int i = 0; i < 100; ++i) {
        w.Steps(1);
        deepest = std::max(deepest, std::fabs(w.Roll()));
    }
    // Without the levelling a degree a step would have rolled it 100 degrees.
    EXPECT_LT(deepest, 30.f) << "levelling holds the bank";
    EXPECT_GT(deepest, 10.f) << "but it banks";
}

// One step takes the share 2 * dt off the roll. With a step of 0.02 s, 20 degrees would become
// 19.2. The controller's own tilt angle has to agree with the body after the step.
TEST(OldAircraft, WithoutPitchTheRollLevelsAtTwiceTheStepTime) {
    OldPlaneWorld w;
    w.plane->transform().SetLocalEulerAngles(Vector3(0.f, 0.f, 20.f));
    w.Axes(0.f, 0.f);
    w.Steps(1);
    const float dt = w.world->clock().fixedDeltaTime();
    EXPECT_NEAR(w.Roll(), 20.f * (1.f - 2.f * dt), 0.05f);
    EXPECT_NEAR(w.c->XTiltAngle(), w.Roll(), 0.05f);
}

// Uses the plain plane world because it boards three times itself. If the stat were added to a
// stored top that is kept between rides, the list would read 31, 32, 33 instead of 31 three times.
TEST(OldAircraft, TheTopThrottleIsTheModelsPlusTheStatOnEveryRide) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnOldPlane(Vector3(0, 0, 0));
    std::vector<float> tops;
    for (int ride = 0; ride < 3; ++ride) {
        auto* c = w.Fly<OldAircraftController>(*plane);
        ASSERT_NE(c, nullptr);
        w.Steps(3);
        tops.push_back(c->MaxSpeed());
        EXPECT_FLOAT_EQ(c->Throttle().MaxValue(), c->MaxSpeed());
        w.Leave(*plane);
        w.Steps(1);
    }
    EXPECT_FLOAT_EQ(tops[0], 30.f + 1.f) << "the model's 30 and a stat of 1";
    EXPECT_EQ(tops, std::vector<float>(3, tops[0])) << "riding again never raises it";
}

TEST(OldAircraft, LeavingHandsTheControllerBackAtOnceAndAnAirbornePlaneKeepsGravityOff) {
    OldPlaneWorld w;
    // Kept from before leaving, because the controller's object is looked at once more after the
    // plane has given it up.
    Engine::SceneObject* controllerObject = &w.c->gameObject();
    w.Steps(1);
    EXPECT_FALSE(w.c->IsGrounded());
    w.Leave(*w.plane);
    EXPECT_FALSE(controllerObject->activeSelf());
    EXPECT_FALSE(w.plane->MainRigidbody()->useGravity) << "left in the air it glides on";
}

TEST(OldAircraft, TheCameraRidesOnTheCameraPointWithoutRollAndComesBackHome) {
    PlaneWorld w;
    // The rig must exist before boarding, since the camera is moved to the plane while the plane
    // is being taken.
    Game::CameraManager* cameras = w.AddCameraRig();
    Engine::Transform& cam = cameras->RigCamera->transform();
    // Recorded before the ride, as the camera hangs under the plane's camera point until the hero
    // leaves.
    Engine::Transform* home = cam.parent();
    DrivableAircraft* plane = w.SpawnOldPlane(Vector3(0, 0, 0));
    auto* c = w.Fly<OldAircraftController>(*plane);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(cameras->enabled());
    EXPECT_EQ(cam.parent(), &plane->CameraPos->transform());
    EXPECT_LT(Math::Magnitude(cam.localPosition()), 1e-4f);
    w.Steps(2);
    PlaneWorld::PlaceInTheAir(*plane, 150.f);
    w.Axes(0.f, 1.f);
    // Twenty steps of full sideways stick bank the plane, so a camera that simply followed its
    // parent would show the roll.
    w.Steps(20);
    EXPECT_NEAR(Math::DeltaAngle(0.f, cam.eulerAngles().z), 0.f, 0.05f) << "the banking plane, a level picture";
    w.Leave(*plane);
    EXPECT_TRUE(cameras->enabled());
    EXPECT_EQ(cam.parent(), home) << "back under the rig, not under the manager's own camera";
}

TEST(OldAircraft, LeavingOnTheGroundBringsGravityBack) {
    // Zero keeps the plane on its wheels, so leaving takes the grounded path: gravity returns and
    // the body gets the angular drag of a plane that has been left.
    OldPlaneWorld w(0.f);
    w.Steps(2);
    EXPECT_TRUE(w.c->IsGrounded());
    w.Leave(*w.plane);
    EXPECT_TRUE(w.plane->MainRigidbody()->useGravity);
    EXPECT_FLOAT_EQ(w.plane->MainRigidbody()->angularDrag, OldAircraftController::LeftAngularDrag);
}

} // namespace
} // namespace VehicleTest
