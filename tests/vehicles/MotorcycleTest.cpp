// The motorcycle on its real template: its ride and its lean into a curve, steering that shrinks with
// speed, wheelies on the lean axis, braking, the hero thrown off in a hard crash, an NPC rider thrown off
// by damage or a crash, and the roll freeze that holds only while someone rides.
#include "tests/vehicles/RideFixture.h"

#include <cmath>

#include "vehicles/SimpleWheelController.h"
#include "vehicles/bike/BikeTrigger.h"
#include "vehicles/bike/DrivableMotorcycle.h"
#include "vehicles/bike/MotorcycleController.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::DrivableMotorcycle;
using Game::Vehicle::MotorcycleController;

// Drives the motorcycle through its input axes and reads back speed, lean, wheel torques and the
// roll freeze. Moto spawns it, runs 30 frames and then seats the hero, unless built with false,
// which leaves rider null. Axis values stay in force while frames run, so a test sets them, steps,
// measures and usually sets them back to zero. The NPC test seats a RecordedRider instead, which
// notes how it was dropped before handing the call on to DummyDriver.
struct Moto : Ride {
    DrivableMotorcycle* moto = nullptr;
    MotorcycleController* rider = nullptr;
    explicit Moto(bool ride = true) {
        moto = Spawn<DrivableMotorcycle>("vehicles/Motorcycle", Vector3(0, 0, 0));
        Frames(30);
        if (ride) rider = Drive<MotorcycleController>(*moto);
    }
    // Folds the 0 to 360 Euler angle into a signed one, so 350 becomes -10 and small leans to
    // either side can be compared around zero.
    float Roll() {
        float z = moto->transform().eulerAngles().z;
        return z > 180.f ? z - 360.f : z;
    }
    // The same folding as in Roll; nose up comes out negative, so 356 reads as -4.
    float Pitch() {
        float x = moto->transform().eulerAngles().x;
        return x > 180.f ? x - 360.f : x;
    }
    // Gives up after 1800 frames, so it can return below the wanted speed; a test that depends on
    // the speed must check it. Full throttle is still on when it returns.
    void SpeedUpTo(float kmh) {
        v.Axes(1.f, 0.f);
        for (int i = 0; i < 60 * 30 && moto->Speed() < kmh; ++i)
            Frames(1);
    }
};

// A rider who can be thrown off, with what he was thrown off with.
struct RecordedRider : Game::Vehicle::DummyDriver {
    VANTAGE_COMPONENT("RecordedRider")
public:
    int drops = 0;
    Game::HitEntity* by = nullptr;
    Vector3 direction{0.f};
    bool seated = false;
    // Seated by hand: the test has no driver model to take from the pool.
    bool HaveDriver() const override { return seated; }
    // Notes the arguments first and then runs the real drop. It leaves seated alone, so HaveDriver
    // still answers true afterwards, and a second drop has to be prevented by something other than
    // an empty seat.
    void DropRagdoll(Game::HitEntity* disturber, const Vector3& d, bool canWakeUp, bool onWater, float h) override {
        ++drops;
        by = disturber;
        direction = d;
        DummyDriver::DropRagdoll(disturber, d, canWakeUp, onWater, h);
    }
    template <class B> static void Describe(B&) {}
};
// A HitEntity with nothing added, used both as the rider's seat status and as the shooter.
struct Seat : Game::HitEntity {
    VANTAGE_COMPONENT("TestSeat")
public:
    template <class B> static void Describe(B&) {}
};

TEST(Motorcycle, RidesAndLeansIntoACurveHeldUprightOnlyWhileRidden) {
    Moto m;
    ASSERT_NE(m.rider, nullptr) << m.v.Errors();
    EXPECT_TRUE(m.moto->RollFrozen());
    EXPECT_TRUE(m.moto->BikeTrigger->gameObject().activeInHierarchy());
    const Vector3 from = m.moto->transform().position();
    m.SpeedUpTo(50.f);
    EXPECT_GT(m.moto->Speed(), 50.f) << "never got to 50 km/h";
    EXPECT_GT(Math::Distance(m.moto->transform().position(), from), 20.f);
    m.v.Axes(0.6f, 1.f);
    m.FrameSeconds(1.5f);
    // Steering right leans the body right, which is a negative roll.
    EXPECT_LT(m.Roll(), -5.f);
    // The lean is limited by leanAngle, with one degree of tolerance; right is negative, so the
    // limit is a lower bound.
    EXPECT_GE(m.Roll(), -m.rider->leanAngle - 1.f);
    m.v.Axes(0.f, 0.f);
    m.GetOut(*m.moto);
    m.Frames(2);
    EXPECT_FALSE(m.moto->RollFrozen()) << "let go to fall over";
    EXPECT_FALSE(m.moto->BikeTrigger->gameObject().activeInHierarchy());
    EXPECT_TRUE(m.v.Errors().empty()) << m.v.Errors();
}

TEST(Motorcycle, SteeringShrinksWithSpeedAndTheBarsFollow) {
    Moto m;
    m.SpeedUpTo(0.5f * m.rider->maxSpeed);
    m.v.Axes(0.f, 0.3f);
    m.FrameSeconds(0.5f);
    // Read after the half second without throttle, so that it belongs to the same moment as the
    // wheel angle below.
    const float speed = m.moto->Speed();
    // At half of maxSpeed the factor is 1 - 0.25 * 0.5 = 0.875, and at full speed it would be
    // 0.75.
    const float expected = m.rider->SteerAngle * m.rider->steerInput * (1.f - 0.25f * std::fabs(speed) / m.rider->maxSpeed);
    EXPECT_NEAR(m.rider->FrontWheel->SteerAngle(), expected, 0.5f);
    // The 0.95 bound holds once the speed is above a fifth of maxSpeed, since 1 - 0.25 * 0.2 =
    // 0.95.
    EXPECT_LT(m.rider->FrontWheel->SteerAngle(), m.rider->SteerAngle * m.rider->steerInput * 0.95f) << "less than at standstill";
    const float bars = m.rider->helm->transform().localEulerAngles().z;
    EXPECT_NEAR(bars > 180.f ? bars - 360.f : bars, m.rider->FrontWheel->SteerAngle() * m.rider->helmAngleMultiplier, 0.5f);
    m.v.Axes(0.f, 0.f);
}

TEST(Motorcycle, LeaningBackPullsAWheelieOnlyPastHalf) {
    Moto m;
    m.SpeedUpTo(25.f);
    m.v.Axes(0.6f, 0.f);
    m.Lean(0.5f);
    m.FrameSeconds(0.5f);
    EXPECT_TRUE(m.rider->FrontWheel->IsGrounded()) << "half a lean does nothing";
    m.Lean(-1.f);
    // Starts at zero and keeps the minimum, so only a raised nose can move it, and the peak is
    // caught in whichever of the 60 frames it comes.
    float lowest = 0.f;
    for (int i = 0; i < 60; ++i) {
        m.Frames(1);
        lowest = std::min(lowest, m.Pitch());
    }
    m.Lean(0.f);
    m.v.Axes(0.f, 0.f);
    EXPECT_LT(lowest, -4.f) << "the nose comes up";
}

TEST(Motorcycle, BrakingTorquesAndPushByThrottle) {
    Moto m;
    m.SpeedUpTo(30.f);
    const float brake = m.rider->Brake;
    // The light touch is not the full brake scaled down. For a Brake of 1000, throttle -1 gives
    // 200 in front and 1000 at the rear, while -0.04 gives 40 on both wheels, where scaling the
    // front's 200 would give 8. It also does not count as braking.
    struct Case {
        float throttle, front, rear;
        bool braking;
    } cases[] = {{-1.f, brake / 5.f, brake, true}, {-0.04f, brake / 25.f, brake / 25.f, false}, {0.5f, 0.f, 0.f, false}};
    for (const Case& c : cases) {
        m.v.Axes(c.throttle, 0.f);
        m.Frames(1);
        EXPECT_FLOAT_EQ(m.rider->FrontWheel->BrakeTorque(), c.front) << c.throttle;
        EXPECT_FLOAT_EQ(m.rider->RearWheel->BrakeTorque(), c.rear) << c.throttle;
        EXPECT_EQ(m.rider->IsBraking(), c.braking) << c.throttle;
    }
    // Taken after the table has run, so the frames spent on its cases do not count towards the
    // loss of speed.
    const float before = m.moto->Speed();
    m.v.Axes(-1.f, 0.f);
    m.FrameSeconds(1.f);
    EXPECT_LT(m.moto->Speed(), before - 15.f) << "brakes hard";
    m.v.Axes(0.f, 0.f);
}

TEST(Motorcycle, AHeadOnCrashThrowsTheHeroOffAndTheMotorcycleFallsOver) {
    Moto m;
    RideWall(m.v, Vector3(0, 1.5f, 80));
    m.v.Axes(1.f, 0.f);
    float approach = 0.f;
    for (int i = 0; i < 60 * 30 && m.interactions->crashExits == 0; ++i) {
        // Sampled before each step, so when the loop ends it holds the speed from before the frame
        // of the crash and not what the wall left of it.
        approach = m.moto->MainRigidbody()->velocity().z;
        m.Frames(1);
    }
    m.v.Axes(0.f, 0.f);
    ASSERT_EQ(m.interactions->crashExits, 1) << "never thrown off";
    EXPECT_GE(approach, 15.f) << "thrown off only in a hard crash";
    EXPECT_EQ(m.moto->Controller(), nullptr);
    EXPECT_FALSE(m.moto->RollFrozen());
}

TEST(Motorcycle, ImpactSpeedDecidesTheHerosDrop) {
    struct Case {
        // The limit of 15 is inclusive and the sign is ignored: 15 and -15 both throw him off,
        // 14.9 does not.
        float speed;
        bool drops;
    } cases[] = {{15.f, true}, {-15.f, true}, {14.9f, false}};
    for (const Case& c : cases) {
        // Each case needs its own motorcycle, because a drop takes the hero off and raises
        // crashExits.
        Moto m;
        m.Frames(5);
        m.rider->DropFromSpeed(c.speed);
        m.FrameSeconds(0.2f);
        EXPECT_EQ(m.interactions->crashExits, c.drops ? 1 : 0) << c.speed;
    }
}

TEST(Motorcycle, AnNpcRiderFallsOffAwayFromWhoeverHurtsHim) {
    Moto m(false);
    Engine::SceneObject* npc = m.v.world->Create("Rider");
    npc->transform().SetPosition(m.moto->transform().position() + Vector3(0, 0.6f, 0));
    auto* rider = npc->AddComponent<RecordedRider>();
    Engine::SceneObject* seatObject = m.v.world->Create("Seat", npc);
    rider->DriverStatus = seatObject->AddComponent<Seat>();
    rider->seated = true;
    m.moto->SetDummyDriver(rider);
    m.moto->ConstraintsSetup(true);
    Engine::SceneObject* shooter = m.v.world->Create("Shooter");
    // Ten units towards positive x, so being pushed away from the shooter means a negative x.
    shooter->transform().SetPosition(npc->transform().position() + Vector3(10, 0, 0));
    auto* attacker = shooter->AddComponent<Seat>();
    rider->DriverStatus->DamageEvent(50.f, attacker);
    ASSERT_EQ(rider->drops, 1);
    EXPECT_EQ(rider->by, attacker);
    EXPECT_LT(rider->direction.x, 0.f) << "pushed away from the shooter";
    // The direction is not a unit vector: its length is the damage times the multiplier, so a hit
    // of 100 would push twice as hard as this one of 50.
    EXPECT_NEAR(Math::Magnitude(rider->direction), 50.f * DrivableMotorcycle::DamageForDropMultipler, 1e-4f);
    EXPECT_FALSE(m.moto->RollFrozen());
    rider->DriverStatus->DamageEvent(50.f, attacker);
    EXPECT_EQ(rider->drops, 1) << "a rider already down is not thrown again";
}

TEST(Motorcycle, ExitPointsPairTheOtherWayRound) {
    Moto m(false);
    EXPECT_EQ(m.moto->GetExitPosition(true), m.moto->EnterFromPosition(0)->position());
    EXPECT_EQ(m.moto->GetExitPosition(false), m.moto->EnterFromPosition(1)->position());
    // Starts at ones, so the zero expected below proves that the call wrote it.
    Vector3 offset(1.f);
    // A layer mask has one bit for each layer, so the layer's index is shifted into place.
    const uint32_t walls = 1u << Engine::Layers::NameToLayer("SimpleStaticObject");
    EXPECT_FALSE(m.moto->IsDoorBlockedOffset(walls, m.moto->transform().position(), offset, false));
    EXPECT_EQ(offset, Vector3(0.f));
    const Vector3 at = m.moto->transform().position();
    RideWall(m.v, at + Vector3(-0.7f, 0, 0), Vector3(0.2f, 3, 3));
    RideWall(m.v, at + Vector3(0.7f, 0, 0), Vector3(0.2f, 3, 3));
    // Lets physics take in the new walls before the doors are probed again.
    m.Frames(2);
    EXPECT_TRUE(m.moto->IsDoorBlockedOffset(walls, at, offset, false)) << "walls on both sides";
    EXPECT_GT(offset.y, 0.f) << "out over the top";
}

} // namespace
} // namespace VehicleTest
