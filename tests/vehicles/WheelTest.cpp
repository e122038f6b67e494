// One wheel in its two modes: the real mode hands everything to the engine wheel collider, the simulated
// mode only remembers torque and steering and turns its model; the radius grows in the air while the
// player drives and shrinks back on the ground.
#include "tests/vehicles/VehicleFixture.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::SimpleWheelController;

// A wheel on a light box body, without the car around it.
struct WheelRig {
    // Declared ahead of the pointers because the objects they refer to are created in this world;
    // they are not to be used after the rig is gone.
    VehicleWorld v{false};
    Engine::SceneObject* body = nullptr;
    SimpleWheelController* wheel = nullptr;
    Engine::SceneObject* model = nullptr;
    // The default height puts the body close to the ground, while the tests of a hanging wheel
    // pass 6. Without a collider the controller has only its own fields to work with.
    explicit WheelRig(bool withCollider = true, float height = 0.5f) {
        body = v.world->Create("Body");
        body->transform().SetPosition(Vector3(0, height, 0));
        body->AddComponent<Engine::BoxCollider>()->size = Vector3(1, 0.2f, 1);
        body->AddComponent<Engine::Rigidbody>()->mass = 100;
        Engine::SceneObject* w = v.world->Create("Wheel", body);
        if (withCollider) w->AddComponent<Engine::WheelCollider>()->radius = 0.3f;
        model = v.world->Create("Model", w);
        // Added last, so that the collider and the model are already in place when the controller
        // starts. The step after it lets start-up finish before a test touches the wheel.
        wheel = w->AddComponent<SimpleWheelController>();
        v.Steps(1);
    }
};

TEST(Wheel, ASimulatedWheelRemembersItsTorqueAndSteeringAndAlwaysStandsOnTheGround) {
    WheelRig r;
    r.wheel->SwitchWheelType(false);
    ASSERT_TRUE(r.wheel->IsSimulateWheel());
    r.wheel->SetMotorTorque(5.f);
    r.wheel->SetSteerAngle(12.f);
    // The brake differs from torque and steering: it reads 0 while simulated, yet the value is not
    // lost and shows up as 40 after the switch back.
    r.wheel->SetBrakeTorque(40.f);
    EXPECT_TRUE(r.wheel->IsGrounded());
    EXPECT_FLOAT_EQ(r.wheel->MotorTorque(), 5.f);
    EXPECT_FLOAT_EQ(r.wheel->SteerAngle(), 12.f);
    EXPECT_FLOAT_EQ(r.wheel->BrakeTorque(), 0.f) << "reads 0 while simulated";
    r.wheel->SwitchWheelType(true);
    EXPECT_FLOAT_EQ(r.wheel->BrakeTorque(), 40.f) << "the collider kept it";
    // The torque was set while simulated, so the switch has to hand the remembered 5 over to the
    // collider.
    EXPECT_FLOAT_EQ(r.wheel->Wheel->motorTorque, 5.f);
}

TEST(Wheel, TheSimulatedModelTurnsByItsTorqueEachFrameAndSteersItsNode) {
    WheelRig r;
    r.wheel->IsSteeringWheel = true;
    r.wheel->SwitchWheelType(false);
    r.wheel->SetMotorTorque(5.f);
    r.wheel->SetSteerAngle(20.f);
    // Three frames at a torque of 5 turn the model by 3 x 5 = 15 degrees. The steering angle goes
    // to the wheel's own node instead, so the two rotations do not mix.
    r.v.world->Step(3);
    const Vector3 e = r.model->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 15.f, 1e-3f) << "5 degrees a frame";
    EXPECT_NEAR(r.wheel->transform().localEulerAngles().y, 20.f, 1e-3f);
}

TEST(Wheel, AWheelWithoutAColliderReadsLikeASimulatedOne) {
    WheelRig r(false);
    r.wheel->SetMotorTorque(3.f);
    EXPECT_TRUE(r.wheel->IsSimulateWheel());
    EXPECT_TRUE(r.wheel->IsGrounded());
    EXPECT_FLOAT_EQ(r.wheel->MotorTorque(), 3.f);
    // With no collider to ask, the suspension distance falls back to 0.1.
    EXPECT_FLOAT_EQ(r.wheel->SuspensionDistance(), 0.1f);
    r.wheel->SetBrakeTorque(10.f);
    EXPECT_FLOAT_EQ(r.wheel->BrakeTorque(), 0.f);
}

TEST(Wheel, TheRadiusGrowsInTheAirAndShrinksOnTheGroundOnlyForThePlayer) {
    struct Case {
        bool player;
        float height; // of the body: high up it hangs in the air
        float after;  // radius factor after 3 s
    };
    const Case cases[] = {{true, 6.f, 1.5f}, {false, 6.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player ? "the player's wheel" : "a traffic wheel");
        WheelRig r(true, c.height);
        // A kinematic body does not fall, so the wheel hangs clear of the ground for the whole
        // three seconds.
        r.body->GetComponent<Engine::Rigidbody>()->isKinematic = true;
        r.wheel->PlayerInThisVehicle = c.player;
        const float start = r.wheel->StartWheelRadius();
        r.v.Seconds(3.f);
        EXPECT_NEAR(r.wheel->Wheel->radius, start * c.after, 1e-4f);
        EXPECT_LE(r.wheel->Wheel->radius, r.wheel->MaxWheelRadius());
    }
    // A fresh rig grows its radius first, so that there is something to shrink after the landing.
    WheelRig r(true, 6.f);
    auto* body = r.body->GetComponent<Engine::Rigidbody>();
    body->isKinematic = true;
    r.wheel->PlayerInThisVehicle = true;
    r.v.Seconds(3.f);
    // A free fall from a height of 6 takes about 1.1 s, which leaves nearly 3 s of the next wait
    // for shrinking. The exact comparison afterwards requires the radius to stop right at its
    // start value.
    body->isKinematic = false; // lands
    r.v.Seconds(4.f);
    EXPECT_TRUE(r.wheel->IsGrounded());
    EXPECT_FLOAT_EQ(r.wheel->Wheel->radius, r.wheel->StartWheelRadius()) << "never below the start radius";
    // The radius is forced well above the start value, so the reset has to restore it in one call,
    // without any time passing.
    r.wheel->Wheel->radius = 1.f;
    r.wheel->ResetWheelCollider();
    EXPECT_FLOAT_EQ(r.wheel->Wheel->radius, r.wheel->StartWheelRadius());
}

TEST(Wheel, DeInitForgetsTorqueAndSteering) {
    WheelRig r;
    // Both values are made non-zero first, otherwise the zeros after DeInit could simply be the
    // starting ones.
    r.wheel->SetMotorTorque(7.f);
    r.wheel->SetSteerAngle(9.f);
    r.wheel->DeInit();
    EXPECT_FLOAT_EQ(r.wheel->MotorTorque(), 0.f);
    EXPECT_FLOAT_EQ(r.wheel->SteerAngle(), 0.f);
}

} // namespace
} // namespace VehicleTest
