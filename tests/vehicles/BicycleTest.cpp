// The bicycle on its real template: the mounting sequence that frees the rider's inputs, pedalling paid in
// stamina, steering, braking and reversing, the jump, and the rider thrown off by a hard contact, a
// contact in the air or something entering his sensor zone, while the bicycle itself takes no damage.
#include "tests/vehicles/RideFixture.h"

#include "vehicles/SimpleWheelController.h"
#include "vehicles/bike/BikeController.h"
#include "vehicles/bike/BikeTrigger.h"
#include "vehicles/bike/DrivableBike.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::BikeController;
using Game::Vehicle::DrivableBike;

struct Bicycle : Ride {
    DrivableBike* bike = nullptr;
    BikeController* rider = nullptr;
    explicit Bicycle(bool seated = true) {
        bike = Spawn<DrivableBike>("vehicles/Bicycle", Vector3(0, 0, 0));
        // Gives the newly spawned bicycle time to settle on its wheels before anyone mounts.
        Frames(30);
        rider = Drive<BikeController>(*bike);
        // Mounting takes a little over a second, so this wait leaves the rider seated with free
        // inputs. Passing false stops at the start of the sequence instead.
        if (seated) FrameSeconds(1.5f);
    }
    Engine::Animator* Anim() { return bike->animator(); }
};

TEST(Bicycle, MountingBlocksTheInputsUntilTheRiderSits) {
    Bicycle b(false);
    ASSERT_NE(b.rider, nullptr) << b.v.Errors();
    ASSERT_NE(b.Anim(), nullptr);
    // The inputs are held from the very beginning, so zero torque below means they are blocked and
    // not merely absent.
    b.v.Axes(1.f, 0.5f);
    b.Frames(2);
    // The crash flag also serves as the input block during mounting, so a set flag does not by
    // itself mean an accident.
    EXPECT_TRUE(b.rider->crashed);
    EXPECT_FLOAT_EQ(b.rider->RearWheel->MotorTorque(), 0.f) << "no pedalling while mounting";
    EXPECT_FALSE(b.Anim()->GetBool("Enter"));
    b.FrameSeconds(0.4f);
    EXPECT_TRUE(b.Anim()->GetBool("Enter"));
    EXPECT_FALSE(b.Anim()->GetBool("Sit"));
    b.FrameSeconds(0.7f);
    EXPECT_TRUE(b.Anim()->GetBool("Sit"));
    EXPECT_FALSE(b.rider->crashed);
    // Torque and steering follow in the frame after the flag clears, so one more is needed before
    // reading them.
    b.Frames(1);
    EXPECT_FLOAT_EQ(b.rider->RearWheel->MotorTorque(), b.rider->EngineTorque);
    EXPECT_FLOAT_EQ(b.rider->FrontWheel->SteerAngle(), b.rider->SteerAngle * 0.5f);
    EXPECT_TRUE(b.v.Errors().empty()) << b.v.Errors();
}

TEST(Bicycle, PedallingMovesItForwardAndOnlyFullThrottleReadsAsADirection) {
    Bicycle b;
    const Vector3 from = b.bike->transform().position();
    b.v.Axes(0.5f, 0.f);
    b.Frames(10);
    EXPECT_EQ(b.Anim()->GetInt("Direction"), 0) << "a partial throttle is no direction";
    b.v.Axes(1.f, 0.f);
    b.FrameSeconds(4.f);
    EXPECT_EQ(b.Anim()->GetInt("Direction"), 1);
    const float ridden = Math::Distance(b.bike->transform().position(), from);
    EXPECT_GT(ridden, 8.f);
    EXPECT_GT(b.bike->Speed(), 5.f);
    // An upward component above 0.99 allows a lean of about 8 degrees.
    EXPECT_GT(b.bike->transform().up().y, 0.99f) << "held upright while a wheel touches the ground";
    b.v.Axes(0.f, 0.f);
}

TEST(Bicycle, ATiredRiderCannotPedalButSteersAndJumps) {
    Bicycle b;
    Game::CharacterStat& stamina = b.v.hero->stats.stamina;
    // The stamina is low but not zero: pedalling already stops at 10, while steering keeps its
    // full angle.
    stamina.Set(10.f);
    b.v.Axes(1.f, -1.f);
    b.Frames(1);
    EXPECT_FLOAT_EQ(b.rider->RearWheel->MotorTorque(), 0.f);
    EXPECT_FLOAT_EQ(b.rider->FrontWheel->SteerAngle(), -b.rider->SteerAngle);
    b.v.Axes(0.f, 0.f);
    b.Frames(5);
    // Less than a jump takes, so the cost has to stop at 0 instead of going negative. The jump is
    // still allowed.
    stamina.Set(1.f);
    const float y = b.bike->transform().position().y;
    Engine::Input::Press("Jump");
    b.Frames(1);
    Engine::Input::Release("Jump");
    EXPECT_GE(stamina.Current, 0.f) << "the jump takes what is left, never below 0";
    EXPECT_LT(stamina.Current, 1.f);
    // The highest point is tracked because the bicycle may be on its way down, or back on the
    // ground, when the loop ends.
    float highest = y;
    for (int i = 0; i < 30; ++i) {
        b.Frames(1);
        highest = std::max(highest, b.bike->transform().position().y);
    }
    EXPECT_GT(highest, y + 0.3f) << "the jump lifts the bicycle";
}

TEST(Bicycle, BrakingTorquesByThrottle) {
    Bicycle b;
    b.v.Axes(1.f, 0.f);
    // The bicycle must be rolling forward first, because backward throttle does something else
    // once it rolls back.
    b.FrameSeconds(2.f);
    const float brake = b.rider->Brake;
    struct Case {
        float throttle, front, rear;
        // The rear brake follows the throttle and the front one gets a fifth of it. With a full
        // brake of 100, throttle -0.5 gives 10 in front and 50 behind. Near zero both wheels get a
        // fixed light drag of 4 instead, and that does not count as braking.
        bool braking;
    } cases[] = {{-1.f, brake / 5.f, brake, true}, {-0.5f, brake * 0.5f / 5.f, brake * 0.5f, true},
                 {-0.04f, brake / 25.f, brake / 25.f, false}, {0.5f, 0.f, 0.f, false}};
    for (const Case& c : cases) {
        b.v.Axes(c.throttle, 0.f);
        b.Frames(1);
        EXPECT_FLOAT_EQ(b.rider->FrontWheel->BrakeTorque(), c.front) << c.throttle;
        EXPECT_FLOAT_EQ(b.rider->RearWheel->BrakeTorque(), c.rear) << c.throttle;
        EXPECT_EQ(b.rider->brakingNow, c.braking) << c.throttle;
    }
    b.v.Axes(0.f, 0.f);
}

TEST(Bicycle, BackHeldAtAStandstillBrakesAndOnceRollingBackItReversesSlowly) {
    Bicycle b;
    b.v.Axes(-1.f, 0.f);
    b.Frames(3);
    EXPECT_FALSE(b.rider->reversing) << "a bicycle at rest is only held";
    EXPECT_TRUE(b.rider->brakingNow);
    // A small push backwards is what turns held braking into reversing: the motor then pulls back
    // at a fifth of its torque and the rear brake lets go.
    b.bike->MainRigidbody()->SetVelocity(Vector3(0, 0, -0.5f));
    b.Frames(1);
    EXPECT_TRUE(b.rider->reversing);
    EXPECT_FLOAT_EQ(b.rider->RearWheel->MotorTorque(), -b.rider->EngineTorque / 5.f);
    EXPECT_FLOAT_EQ(b.rider->RearWheel->BrakeTorque(), 0.f);
    b.FrameSeconds(2.f);
    EXPECT_LT(b.bike->Speed(), 0.f) << "rolls backwards";
    b.v.Axes(0.f, 0.f);
}

TEST(Bicycle, AHardContactThrowsTheRiderOffAndTheBicycleTakesNoDamage) {
    Bicycle b;
    RideWall(b.v, Vector3(0, 1.5f, 8));
    const float health = b.bike->GetVehicleStatus()->Health.Current;
    // Downhill speed: faster than pedalling gets it on the flat.
    b.bike->MainRigidbody()->SetVelocity(Vector3(0, 0, 12));
    // Stops at the first throw, or after 60 frames if none comes.
    for (int i = 0; i < 60 && b.interactions->crashExits == 0; ++i)
        b.Frames(1);
    // The extra frames let the exit finish, and they would also reveal a second throw from the
    // same crash.
    b.Frames(10);
    ASSERT_EQ(b.interactions->crashExits, 1) << "never thrown off; at " << b.bike->transform().position().z;
    EXPECT_FALSE(b.interactions->inVehicle);
    EXPECT_EQ(b.bike->Controller(), nullptr) << "the controller went back";
    EXPECT_FLOAT_EQ(b.bike->GetVehicleStatus()->Health.Current, health);
    EXPECT_FALSE(b.bike->RollFrozen()) << "let go to fall over";
}

TEST(Bicycle, ContactSpeedDecidesTheDropUnlessBothWheelsAreInTheAir) {
    struct Case {
        // The sign of the speed does not matter and the limit of 10 is included: 10 and -10 throw
        // the rider, 9.9 does not. In the air a contact at 2 is already enough.
        float speed;
        bool airborne, drops;
    } cases[] = {{10.f, false, true}, {-10.f, false, true}, {9.9f, false, false}, {2.f, true, true}};
    for (const Case& c : cases) {
        Bicycle b;
        if (c.airborne) {
            b.bike->transform().SetPosition(Vector3(0, 5, 0));
            // The wheels need a moment off the ground before the bicycle counts as airborne.
            b.Frames(2);
        }
        b.rider->DropFromSpeed(c.speed);
        b.FrameSeconds(0.2f);
        EXPECT_EQ(b.interactions->crashExits, c.drops ? 1 : 0) << c.speed << (c.airborne ? " in the air" : "");
    }
}

TEST(Bicycle, AnythingButTheHeroEnteringTheSensorZoneThrowsTheRiderOff) {
    Bicycle b;
    Game::Vehicle::BikeTrigger* zone = b.bike->BikeTrigger.get();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->gameObject().activeInHierarchy()) << "on while ridden";
    const Vector3 at = zone->transform().position();
    // The hero's own collider does not count.
    Engine::SceneObject* hero = &b.v.hero->gameObject();
    hero->AddComponent<Engine::SphereCollider>()->radius = 0.2f;
    hero->transform().SetPosition(at);
    b.Frames(5);
    EXPECT_EQ(b.interactions->crashExits, 0);
    // Moves the hero far off before the sign is added, so the throw can be traced to the sign
    // alone.
    hero->transform().SetPosition(Vector3(-300, 0, -300));
    Engine::SceneObject* sign = b.v.world->Create("LowSign");
    // The sign is put in place before it gets its collider, so the collider first appears inside
    // the zone.
    sign->transform().SetPosition(at);
    sign->AddComponent<Engine::BoxCollider>()->size = Vector3(1, 0.2f, 0.2f);
    b.FrameSeconds(0.3f);
    EXPECT_EQ(b.interactions->crashExits, 1);
    b.Frames(2);
    EXPECT_FALSE(zone->gameObject().activeInHierarchy()) << "off once nobody rides";
}

} // namespace
} // namespace VehicleTest
