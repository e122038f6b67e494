// The car body: simulated wheels until something needs real ones, the door animation borrowed while
// nobody drives, the roll stabilisation from the suspension travel and the ground check.
#include "tests/vehicles/VehicleFixture.h"

#include "vehicles/DummyDriver.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::DrivableCar;

// Each test spawns a sedan in a fresh VehicleWorld, lets it settle, forces it into one state and
// reads the outcome from the car. Time moves just through v.Seconds and v.Steps, so anything the
// physics has to react to needs a step before it is checked. Contacts are built by hand and passed
// straight to OnContactEnter, which fixes their layer and speed without having to drive anything
// into the car. The tests lean on the difference between simulated and real wheels, since collider
// height, stabilisation and the ground check depend on it.
Engine::Collision Touch(Engine::SceneObject& other, float s) {
    Engine::Collision c;
    c.collider = other.GetComponent<Engine::Collider>();
    c.gameObject = &other;
    c.transform = &other.transform();
    Engine::ContactPoint p;
    p.point = other.transform().position();
    p.normal = Vector3(0, 0, -1);
    c.contacts.push_back(p);
    c.relativeVelocity = p.normal * s;
    return c;
}

// The collider has to be added here, because Touch looks it up with GetComponent to fill in the
// collision.
Engine::SceneObject* Thing(VehicleWorld& v, const char* layer) {
    Engine::SceneObject* o = v.world->Create("Thing");
    o->SetLayer(Engine::Layers::NameToLayer(layer));
    o->transform().SetPosition(Vector3(0, 1, 3));
    o->AddComponent<Engine::BoxCollider>();
    return o;
}

// World height of the collider's lower edge: about 0 while it reaches down over the simulated
// wheels, above 0.25 once it has shrunk back.
float StatusBottom(DrivableCar& car) {
    return car.GetVehicleStatus()->MainCollider->bounds().min().y;
}

TEST(CarBody, AParkedCarRestsOnItsColliderUntilSomebodyBumpsIntoIt) {
    struct Case {
        const char* what;
        const char* layer;
        float s;
        bool real;
    };
    // Layer and speed decide together: people wake the wheels even at 0.5, a wall does at 8 but
    // not at 3, and the ground does not even at 9.
    const Case cases[] = {{"a pedestrian leaning on it", "Character", 0.5f, true},
                          {"the hero on foot", "Player", 0.5f, true},
                          {"a wall at speed", "SimpleStaticObject", 8.f, true},
                          {"a wall softly", "SimpleStaticObject", 3.f, false},
                          {"the ground at speed", "Ground", 9.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so that wheels made real by one contact cannot carry over
        // into the next.
        VehicleWorld v;
        DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
        v.Seconds(0.5f);
        ASSERT_TRUE(car->CarWheels().front()->IsSimulateWheel());
        EXPECT_NEAR(StatusBottom(*car), 0.f, 0.03f) << "the collider covers the wheels";
        // The same height is expected before and after the switch, so a car changing to real
        // wheels must neither drop nor jump.
        const float standing = VehicleWorld::OriginHeight(car->gameObject());
        EXPECT_NEAR(car->transform().position().y, standing, 0.03f);
        car->OnContactEnter(Touch(*Thing(v, c.layer), c.s));
        v.Steps(1);
        for (const auto& w : car->CarWheels())
            EXPECT_EQ(w->IsReal(), c.real);
        if (c.real) {
            EXPECT_GT(StatusBottom(*car), 0.25f) << "the collider is its own size again";
            v.Seconds(1.f);
            EXPECT_NEAR(car->transform().position().y, standing, 0.05f) << "standing on its wheels";
        }
    }
}

TEST(CarBody, ADoorAnimationLocksTheCarForItsFirstHalfOnly) {
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    v.Seconds(0.5f);
    car->OpenVehicleDoor(Game::Vehicle::VehicleDoor::LeftDoor, false);
    ASSERT_NE(car->BorrowedSpecific(), nullptr);
    EXPECT_FALSE(car->SimpleModel->activeSelf()) << "the detailed model plays the door";
    const float t = 3.f; // the sedan's door takes 3 s
    // The checks fall at 1.4 s, 1.6 s and 3.1 s after the door opens: still locked, free again
    // with the model still borrowed, and model returned.
    v.Seconds(t * 0.5f - 0.1f);
    EXPECT_FALSE(car->IsAbleToEnter());
    v.Seconds(0.2f);
    EXPECT_TRUE(car->IsAbleToEnter());
    EXPECT_NE(car->BorrowedSpecific(), nullptr);
    v.Seconds(t * 0.5f);
    EXPECT_EQ(car->BorrowedSpecific(), nullptr) << "back in its pool";
    EXPECT_TRUE(car->SimpleModel->activeSelf());
}

TEST(CarBody, NoDoorAnimationOfItsOwnWhileThePlayerDrives) {
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    v.Seconds(0.5f);
    v.Drive(*car);
    car->OpenVehicleDoor(Game::Vehicle::VehicleDoor::LeftDoor, false);
    EXPECT_EQ(car->BorrowedSpecific(), nullptr);
    EXPECT_TRUE(car->IsAbleToEnter());
}

// The roll speed a step later, with or without the stabilising torque.
float RollAfterStep(float tilt, bool stabilise) {
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    v.Seconds(0.5f);
    // Stabilisation works from suspension travel, so the car needs real wheels, and the second
    // that follows lets the springs settle.
    car->SwitchWheelState(true);
    v.Seconds(1.f);
    auto* body = car->MainRigidbody();
    car->transform().SetRotation(Math::Euler(0, 0, tilt));
    v.Steps(2); // the wheels take up the tilt
    if (stabilise) car->ApplyStabilization(0.02f * Game::Vehicle::CarController::StabilizationForce);
    v.Steps(1);
    // Projecting the angular velocity on the forward axis keeps just the roll and drops pitch and
    // yaw.
    return Math::Dot(body->angularVelocity(), car->transform().forward());
}

TEST(CarBody, RollStabilisationPushesATiltedCarBackAndALevelOneNot) {
    EXPECT_NEAR(RollAfterStep(0.f, true), RollAfterStep(0.f, false), 1e-3f) << "level: no torque";
    // Rolled with its right side up (positive roll about the forward axis).
    for (float tilt : {6.f, -6.f}) {
        SCOPED_TRACE(tilt);
        // A tilted car rolls on its springs anyway. Subtracting the run without the torque leaves
        // the torque's own share.
        const float extra = RollAfterStep(tilt, true) - RollAfterStep(tilt, false);
        // The product is negative for both signs: at 6 degrees the extra roll must be negative, at
        // -6 positive.
        EXPECT_LT(extra * tilt, 0.f) << "against the tilt";
    }
}

TEST(CarBody, TheGroundCheckLearnsTheClearanceOfADrivenParkedCar) {
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    v.Seconds(0.5f);
    car->CheckLocationOnGround();
    EXPECT_TRUE(car->OnGround) << "simulated without an NPC driver: on the ground";
    // With a driver component set, the check measures the distance to the ground and keeps it as
    // the clearance to compare with later.
    car->DummyDriver = v.world->Create("Npc", &car->gameObject())->AddComponent<Game::Vehicle::DummyDriver>();
    car->CheckLocationOnGround();
    ASSERT_TRUE(car->OnGround);
    EXPECT_NEAR(car->ClearanceHeight(), VehicleWorld::OriginHeight(car->gameObject()) + 0.1f, 0.05f)
        << "the hit's distance and 0.1 m";
    auto* body = car->MainRigidbody();
    // Kinematic, so the car stays where it is put instead of falling back during the step. The 0.5
    // m lift is well beyond the 0.1 m margin.
    body->isKinematic = true;
    car->transform().SetPosition(car->transform().position() + Vector3(0, 0.5f, 0));
    v.Steps(1);
    car->CheckLocationOnGround();
    EXPECT_FALSE(car->OnGround) << "higher than it learned";

    car->SwitchWheelState(true);
    v.Steps(1);
    car->CheckLocationOnGround();
    EXPECT_TRUE(car->OnGround == car->CarWheels().front()->IsGrounded() || car->OnGround);
    car->transform().SetPosition(Vector3(0, 5, 0));
    v.Steps(2);
    car->CheckLocationOnGround();
    EXPECT_FALSE(car->OnGround) << "no wheel on the ground";
}

TEST(CarBody, AStoppedCarHoldsEveryWheelAndGoingHomeForgetsTheirTorque) {
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    v.Seconds(0.2f);
    car->SwitchWheelState(true);
    // A torque other than zero, so that the zero read after the return to the pool proves a reset.
    for (const auto& w : car->CarWheels())
        w->SetMotorTorque(50.f);
    car->StopVehicle();
    for (const auto& w : car->CarWheels())
        EXPECT_FLOAT_EQ(w->BrakeTorque(), 10.f);
    v.pool->ReturnToPool(&car->gameObject());
    for (const auto& w : car->CarWheels())
        EXPECT_FLOAT_EQ(w->MotorTorque(), 0.f);
}

} // namespace
} // namespace VehicleTest
