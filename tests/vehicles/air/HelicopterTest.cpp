// The helicopter on its real template: the rotors spin up before it lifts, it climbs to its ceiling and no
// further, tilts and pushes with the stick, and an abandoned craft in the air tips over on its own body only.
#include "tests/vehicles/VehicleFixture.h"

#include "vehicles/air/DrivableHelicopter.h"
#include "vehicles/air/HelicopterController.h"
#include "vehicles/air/HelicopterControlPanel.h"
#include "vehicles/air/HelicopterSpecific.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::DrivableHelicopter;
using Game::Vehicle::HelicopterController;

// Adds the steps of a helicopter ride to the vehicle world. Tests either call Fly and wait for the
// real spin-up, or call ReadyToFly to start in the air at once. Leave ends both kinds of ride.
struct HeliWorld : VehicleWorld {
    DrivableHelicopter* SpawnHeli(const Vector3& at) {
        Engine::SceneObject* t = Template("vehicles/Helicopter");
        Engine::SceneObject* o = pool->GetFromPool(*t, at, Math::Identity());
        return o ? o->GetComponent<DrivableHelicopter>() : nullptr;
    }
    // The result is null when the craft is flown by some other kind of controller, so a test can
    // check the wiring with the pointer alone.
    HelicopterController* Fly(DrivableHelicopter& heli) {
        interactions->LastDrivableVehicle = &heli.gameObject();
        interactions->inVehicle = interactions->sitInVehicle = true;
        heli.Drive(hero);
        return dynamic_cast<HelicopterController*>(heli.Controller());
    }
    void Leave(DrivableHelicopter& heli) {
        interactions->inVehicle = interactions->sitInVehicle = false;
        heli.GetOut();
    }
    void Lift(float v) { Engine::Input::SetAxis("Vertical_Heli", v); }
    // Seated, rotors at flying speed, hovering at that height (the spin-up itself is tested on its own).
    HelicopterController* ReadyToFly(DrivableHelicopter& heli, float height) {
        // The pointer is used without a check below, so the craft passed in must be one that a
        // HelicopterController flies.
        HelicopterController* c = Fly(heli);
        // The margin of 0.1 s puts the wait just past the end of the climbing-in, so the
        // controller is initialised before its state is overridden.
        Seconds(HelicopterController::EnterInAnimationLength + 0.1f);
        heli.SetCurrentBladesRotateSpeed(c->AvaibleToFlyBladesRotateSpeed);
        // Only the height changes. Keeping x and z leaves craft that were spawned apart still
        // apart.
        heli.transform().SetPosition(Vector3(heli.transform().position().x, height, heli.transform().position().z));
        heli.MainRigidbody()->SetVelocity(Vector3(0.f));
        // One step lets the controller act on the new rotor speed and height before the test reads
        // anything.
        Steps(1);
        return c;
    }
};

TEST(Helicopter, TemplateIsWiredAsACopterWithGunsRotorsAndData) {
    HeliWorld w;
    DrivableHelicopter* heli = w.SpawnHeli(Vector3(0, 0, 0));
    ASSERT_NE(heli, nullptr);
    EXPECT_EQ(w.world->log.Count(Engine::LogLevel::Error), 0) << w.Errors();
    EXPECT_EQ(heli->GetVehicleType(), Game::VehicleType::Copter);
    EXPECT_NE(heli->BigBlade.get(), nullptr);
    EXPECT_NE(heli->SmallBlade.get(), nullptr);
    EXPECT_NE(heli->MinigunPoint.get(), nullptr);
    EXPECT_EQ(heli->RocketsPoints.size(), 2u);
    EXPECT_NE(heli->GunController.get(), nullptr);
    EXPECT_FLOAT_EQ(heli->MaxBladeRotateSpeed(), 20.f) << "copied from the controller template";
    EXPECT_NE(dynamic_cast<Game::Vehicle::HelicopterSpecific*>(heli->VehicleSpecificPrefab.get()), nullptr);
    EXPECT_TRUE(heli->IsGrounded()) << "nobody flies it";
}

// Lift is held from the start, so only the rotors keep the craft down. The rotors gain about 1 per
// second once the pilot is seated: after 4 s they stand at 0, after 10 s at 5, and after 18 s they
// would be near 13, which is past flying speed.
TEST(Helicopter, RotorsSpinUpAfterEnteringBeforeItCanLift) {
    HeliWorld w;
    DrivableHelicopter* heli = w.SpawnHeli(Vector3(0, 0, 0));
    HelicopterController* c = w.Fly(*heli);
    ASSERT_NE(c, nullptr);
    w.Lift(1.f);
    w.Seconds(4.f);
    EXPECT_FALSE(c->IsInitialized) << "still climbing in";
    EXPECT_FLOAT_EQ(heli->CurrentBladesRotateSpeed(), 0.f);
    w.Seconds(6.f); // 5 s in the seat, rotors at 5
    EXPECT_TRUE(c->IsInitialized);
    EXPECT_NEAR(heli->CurrentBladesRotateSpeed(), 5.f, 0.1f);
    EXPECT_FALSE(c->AvaibleToFly());
    EXPECT_LT(heli->transform().position().y, 0.3f) << "no lift before the rotors are at speed";
    w.Seconds(8.f);
    EXPECT_TRUE(c->AvaibleToFly());
    EXPECT_GT(heli->transform().position().y, 3.f) << "lifts once the rotors reach flying speed";
    EXPECT_FALSE(heli->MainRigidbody()->useGravity);
}

// Starting at 190 keeps the climb short, and 20 s of full lift leave time to settle. The upper
// bound catches a craft that climbs on, the lower one a craft that is pushed down and does not
// recover.
TEST(Helicopter, ClimbStopsAtTheCeiling) {
    HeliWorld w;
    DrivableHelicopter* heli = w.SpawnHeli(Vector3(0, 0, 0));
    HelicopterController* c = w.ReadyToFly(*heli, 190.f);
    w.Lift(1.f);
    w.Seconds(20.f);
    EXPECT_LT(heli->transform().position().y, 202.f);
    EXPECT_GT(heli->transform().position().y, 185.f);
    // The craft may end the run just below the ceiling, where the downward force does not apply,
    // so the force is checked only at or above it.
    if (heli->MainRigidbody()->position().y >= HelicopterController::MaximumHelicopterY) {
        EXPECT_FLOAT_EQ(c->VerticalForce(), -20.f) << "pushed down above the ceiling";
    }
}

TEST(Helicopter, ReversingTheLiftDecaysFasterThanLettingGo) {
    // Each call builds a fresh world and repeats the same 40 steps of full lift, so both runs
    // start braking from the same force and differ only in the input of the last step.
    auto decayAfter = [](float input) {
        HeliWorld w;
        DrivableHelicopter* heli = w.SpawnHeli(Vector3(0, 0, 0));
        HelicopterController* c = w.ReadyToFly(*heli, 50.f);
        w.Lift(1.f);
        w.Steps(40);
        const float before = c->VerticalForce();
        w.Lift(input);
        w.Steps(1);
        return before - c->VerticalForce();
    };
    const float released = decayAfter(0.f);
    const float reversed = decayAfter(-1.f);
    EXPECT_GT(released, 0.f);
    // If letting go took 0.5 off the force in one step, reversing would have to take about 3. The
    // comparison needs a released loss above zero, which the line before checks.
    EXPECT_NEAR(reversed / released, 6.f, 0.2f) << "six times the brake against the force";
}

// Twenty steps of full stick give about 20 degrees, so the tilt grows by roughly one degree a
// step. Levelling is gradual, so after 4 s the test asks only for a clearly smaller tilt and push,
// not for zero.
TEST(Helicopter, StickTiltsAndPushesAndLevelsWhenReleased) {
    HeliWorld w;
    DrivableHelicopter* heli = w.SpawnHeli(Vector3(0, 0, 0));
    HelicopterController* c = w.ReadyToFly(*heli, 60.f);
    w.Axes(1.f, 0.f);
    w.Steps(20);
    EXPECT_NEAR(c->XTiltAngle(), 20.f, 1.5f);
    EXPECT_GT(c->ZForce(), 5.f);
    w.Axes(0.f, 0.f);
    w.Seconds(4.f);
    EXPECT_LT(std::fabs(c->XTiltAngle()), 10.f);
    EXPECT_LT(c->ZForce(), 5.f);
}

// After 20 s, about 5 of them spent climbing in, the rotors are near 15, so the cap of 10 on
// leaving really cuts the speed. From there they lose about 1 per second, which gives 8 after 2 s.
// The controller stays with the craft for a while and is gone by 6 s.
TEST(Helicopter, LeavingOnTheGroundCapsTheRotorsAndTheyWindDown) {
    HeliWorld w;
    DrivableHelicopter* heli = w.SpawnHeli(Vector3(0, 0, 0));
    w.Fly(*heli);
    w.Seconds(20.f); // rotors at 15, no lift asked
    ASSERT_GT(heli->CurrentBladesRotateSpeed(), 10.f);
    w.Leave(*heli);
    EXPECT_LE(heli->CurrentBladesRotateSpeed(), 10.f);
    EXPECT_TRUE(heli->MainRigidbody()->useGravity);
    w.Seconds(2.f);
    EXPECT_NEAR(heli->CurrentBladesRotateSpeed(), 8.f, 0.2f);
    w.Seconds(4.f);
    EXPECT_EQ(heli->Controller(), nullptr);
}

// The second craft stands 40 units away with nobody in it, so any spin it shows could only come
// from a tip-over applied to the wrong body. The controller pointer is still good after Leave
// because the craft keeps its controller while the evacuation is pending.
TEST(Helicopter, AbandonedInTheAirItTipsOverItsOwnBodyAfterTheJump) {
    HeliWorld w;
    DrivableHelicopter* heli = w.SpawnHeli(Vector3(0, 0, 0));
    DrivableHelicopter* other = w.SpawnHeli(Vector3(40, 0, 0));
    HelicopterController* c = w.ReadyToFly(*heli, 40.f);
    ASSERT_NE(c, nullptr);
    w.Leave(*heli);
    EXPECT_TRUE(c->EvacuationPending());
    EXPECT_FALSE(heli->MainRigidbody()->useGravity) << "held for the jump";
    w.Seconds(2.9f);
    EXPECT_TRUE(heli->MainRigidbody()->useGravity);
    EXPECT_GT(Math::Magnitude(heli->MainRigidbody()->angularVelocity()), 0.01f) << "tips over";
    EXPECT_LT(Math::Magnitude(other->MainRigidbody()->angularVelocity()), 0.001f) << "the other craft is untouched";
}

// Init has to drop the pending tip-over, or it would come due during the new ride and spin a craft
// whose pilot never left.
TEST(Helicopter, ReusingTheControllerCancelsAPendingTipOver) {
    HeliWorld w;
    DrivableHelicopter* heli = w.SpawnHeli(Vector3(0, 0, 0));
    DrivableHelicopter* second = w.SpawnHeli(Vector3(30, 40, 0));
    HelicopterController* c = w.ReadyToFly(*heli, 40.f);
    w.Leave(*heli);
    ASSERT_TRUE(c->EvacuationPending());
    // The same pooled controller flies another craft before the tip-over was due.
    c->Init(second);
    EXPECT_FALSE(c->EvacuationPending());
    // With gravity on, the second craft would fall from 40 and could start turning on impact,
    // which would look like a tip-over.
    second->MainRigidbody()->useGravity = false;
    // Longer than the 2.9 s within which an abandoned craft has begun to tip, so a tip-over that
    // was still pending would show.
    w.Seconds(3.f);
    EXPECT_LT(Math::Magnitude(second->MainRigidbody()->angularVelocity()), 0.05f);
}

TEST(Helicopter, PanelInstanceWithoutAPanelIsAnError) {
    HeliWorld w;
    EXPECT_EQ(Game::Vehicle::HelicopterControlPanel::Registered(), nullptr);
    EXPECT_THROW(
        {
            try {
                Game::Vehicle::HelicopterControlPanel::Instance();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "HelicopterControlPanel is not initialized");
                // Thrown again so that EXPECT_THROW sees it too. The inner catch checks the text,
                // the outer macro the type.
                throw;
            }
        },
        std::logic_error);
}

} // namespace
} // namespace VehicleTest
