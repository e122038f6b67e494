// The tank on its real template: it drives on its two rows of wheels and turns on the spot with the rows
// running opposite ways, reverses from standstill, brakes when left alone, runs an NPC over for a fixed
// hit, and its turret turns to the aim within the gun's elevation limits and fires shells with a recoil
// and a reload; its engine sound stops listening to the game-sound volume when the ride ends.
#include "tests/vehicles/RideFixture.h"

#include <cmath>

#include "character/interaction/TargetManager.h"
#include "core/audio/SoundManager.h"
#include "npc/HumanoidStatusNPC.h"
#include "vehicles/tank/DrivableTank.h"
#include "vehicles/tank/TankController.h"
#include "vehicles/tank/TankGunController.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::DrivableTank;
using Game::Vehicle::TankController;
using Game::Vehicle::TankGunController;

// Spawns the tank at the origin facing +z and seats the hero unless told not to. Without the
// drive, `driver` stays null and the test starts its own rides.
struct TankRide : Ride {
    DrivableTank* tank = nullptr;
    TankController* driver = nullptr;
    explicit TankRide(bool drive = true) {
        tank = Spawn<DrivableTank>("vehicles/Tank", Vector3(0, 0, 0));
        // One second for the springs to settle, so later measurements do not include the drop.
        Frames(60);
        if (drive) driver = Drive<TankController>(*tank);
    }
    // Asked of the tank each time, because leaving the tank clears its turret controller.
    TankGunController* Gun() { return tank->gunControll.get(); }
    // Euler angles may come as 0 to 360, so a barrel raised by 10 degrees can read 350; this turns
    // it into -10. Negative is up.
    float TurretPitch() {
        float x = tank->MainGun->transform().localEulerAngles().x;
        return x > 180.f ? x - 360.f : x;
    }
};

TEST(Tank, DrivesOnBothTracksAndTurnsOnTheSpotWithTheRowsOpposed) {
    TankRide t;
    ASSERT_NE(t.driver, nullptr) << t.v.Errors();
    ASSERT_NE(t.Gun(), nullptr) << "the turret controller came with the drive";
    const Vector3 from = t.tank->transform().position();
    t.v.Axes(1.f, 0.f);
    t.FrameSeconds(4.f);
    const float driven = Math::Distance(t.tank->transform().position(), from);
    EXPECT_GT(driven, 5.f);
    // The cosine of about 11.5 degrees: the tank may wander that far from its first heading over
    // the 4 s.
    EXPECT_GT(t.tank->transform().forward().z, 0.98f) << "straight on even tracks";
    t.v.Axes(0.f, 0.f);
    // Rolling out first lets the turn begin from near rest, and the heading is taken after any
    // drift.
    t.FrameSeconds(3.f);
    const float heading = t.tank->transform().eulerAngles().y;
    t.v.Axes(0.f, 1.f);
    // A few frames carry the steering to the wheels; the torques are read before the long turn.
    t.Frames(3);
    const float left = t.driver->WheelCollidersLeft.front()->motorTorque;
    const float right = t.driver->WheelCollidersRight.front()->motorTorque;
    EXPECT_GT(left, 0.f);
    EXPECT_LT(right, 0.f);
    // Equal and opposite torques leave no net push forwards, which is what makes it a turn on the
    // spot.
    EXPECT_FLOAT_EQ(left, -right);
    t.FrameSeconds(3.f);
    t.v.Axes(0.f, 0.f);
    // DeltaAngle takes the short way round, so a turn from 350 to 20 counts as 30 and not -330.
    const float turned = Math::DeltaAngle(heading, t.tank->transform().eulerAngles().y);
    EXPECT_GT(turned, 10.f) << "steering right turns it clockwise seen from above";
    EXPECT_LT(std::fabs(Math::Dot(t.tank->MainRigidbody()->angularVelocity(), Math::Up)), TankController::MaxAngularVelocity + 0.01f);
    EXPECT_TRUE(t.v.Errors().empty()) << t.v.Errors();
}

TEST(Tank, LeftAloneItBrakesGentlyAndFullReverseFromStandstillBacksUp) {
    TankRide t;
    t.FrameSeconds(1.f);
    // With no input each wheel gets a fifth of the full brake torque.
    for (const auto& w : t.driver->allWheelColliders) EXPECT_FLOAT_EQ(w->brakeTorque, t.driver->BrakeTorque / 5.f);
    t.v.Axes(-1.f, 0.f);
    t.Frames(3);
    EXPECT_TRUE(t.driver->reversing);
    // Reverse gets the whole engine torque with its sign turned, with no braking phase first,
    // since the tank stands still.
    EXPECT_FLOAT_EQ(t.driver->WheelCollidersLeft.front()->motorTorque, -t.driver->EngineTorque);
    t.FrameSeconds(3.f);
    EXPECT_LT(t.tank->Speed(), -1.f) << "backs up";
    t.v.Axes(0.f, 0.f);
}

TEST(Tank, AnImpactOnAnNpcDealsAFixedCollisionHitFromTheDriver) {
    TankRide t;
    // Thirty metres ahead of a parked tank, so the two never touch and the one hit is the
    // collision built by hand below.
    Engine::SceneObject* dummy = Engine::Instantiate(t.v.scene(), *t.v.Template("world/TargetDummy"), Vector3(0, 0.9f, 30),
                                                     Math::Identity());
    auto* npc = dummy->GetComponent<Game::HumanoidStatusNPC>();
    ASSERT_NE(npc, nullptr);
    npc->Health.Setup(500.f, 500.f);
    t.Frames(2);
    Engine::Collision hit;
    hit.gameObject = dummy;
    Engine::ContactPoint contact;
    contact.point = Vector3(0, 1, 29.8f);
    contact.normal = Vector3(0, 0, -1);
    hit.contacts.push_back(contact);
    t.tank->OnCollisionSpecific(hit);
    // 500 less a fixed 100. The tank is standing and no impact speed is filled in, so the damage
    // cannot come from speed.
    EXPECT_FLOAT_EQ(npc->Health.Current, 400.f);
    EXPECT_EQ(npc->LastDamageType, Game::DamageType::Collision);
}

TEST(Tank, TheGunNeverPointsMoreThanItsLimitsUpOrDown) {
    TankRide t;
    TankGunController* gun = t.Gun();
    ASSERT_NE(gun, nullptr);
    const Vector3 muzzle = t.tank->MainGun->transform().position();
    // Targets are offsets from the gun. The first lies about 79 degrees up (100 over 20), the
    // second about 72 degrees down (30 over 10), so the barrel should end on its stops. Up is
    // negative pitch, hence the minus before MaxElevationLimit.
    struct Case {
        Vector3 target;
        float lowest, highest;
    } cases[] = {{muzzle + Vector3(0, 100, 20), -gun->MaxElevationLimit - 0.1f, -gun->MaxElevationLimit + 0.1f},
                 {muzzle + Vector3(0, -30, 10), gun->MinElevationLimit - 0.1f, gun->MinElevationLimit + 0.1f},
                 {muzzle + Vector3(0, 0, 50), -1.f, 1.f}};
    // The cases share one gun, so the barrel swings from the top stop to the bottom one and then
    // back to level, with two seconds for each.
    for (const Case& c : cases) {
        for (int i = 0; i < 120; ++i) {
            gun->MoveBarrel(c.target);
            t.Frames(1);
        }
        EXPECT_GE(t.TurretPitch(), c.lowest) << c.target.y;
        EXPECT_LE(t.TurretPitch(), c.highest) << c.target.y;
    }
}

TEST(Tank, TheTurretTurnsTowardsTheAimWithinItsHinge) {
    TankRide t;
    TankGunController* gun = t.Gun();
    const Vector3 right = t.tank->transform().position() + Vector3(40, 2, 0);
    // The barrel moves a little per call, so the aim is repeated each frame, for six seconds.
    for (int i = 0; i < 60 * 6; ++i) {
        gun->MoveBarrel(right);
        t.Frames(1);
    }
    // Taken into the hull's own frame, so any movement of the hull does not count as turret yaw.
    const Vector3 f = t.tank->transform().InverseTransformDirection(t.tank->Tower->transform().forward());
    // With x first, straight ahead is 0 and due right is +90.
    const float yaw = std::atan2(f.x, f.z) * Math::Rad2Deg;
    EXPECT_GT(yaw, 45.f) << "turned towards a point on its right";
    EXPECT_GT(gun->inputSteer, -0.01f);
    // Two degrees of slack for the hinge giving a little at its limit.
    EXPECT_LE(std::fabs(yaw), static_cast<float>(gun->MaximumRotaitonLimit) + 2.f);
}

TEST(Tank, FireLaunchesAShellWithARecoilAndTheGaugeRefillsOverTheReload) {
    TankRide t;
    TankGunController* gun = t.Gun();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->tankWeapon.get(), nullptr) << t.v.Errors();
    // Straight along world z from the muzzle, which works because the tank has not turned since it
    // was spawned.
    Engine::SceneObject* dummy = Engine::Instantiate(t.v.scene(), *t.v.Template("world/TargetDummy"),
                                                     t.tank->MainGunOut->transform().position() + Vector3(0, 0, 25),
                                                     Math::Identity());
    // Made wide and tall so that a slight drop or sway of the barrel still lets the shell hit.
    dummy->transform().SetLocalScale(Vector3(8, 4, 1));
    auto* npc = dummy->GetComponent<Game::HumanoidStatusNPC>();
    t.Frames(2);
    const float before = npc->Health.Current;
    // The gun lies level: fire along it.
    Engine::Input::Press("Fire");
    t.Frames(1);
    Engine::Input::Release("Fire");
    Engine::Rigidbody* turret = t.tank->Tower->GetComponent<Engine::Rigidbody>();
    // Read one frame after the shot, while the turret still carries the kick; a negative product
    // means it moves against its own forward direction.
    EXPECT_LT(Math::Dot(turret->velocity(), t.tank->Tower->transform().forward()), 0.f) << "kicked back";
    EXPECT_TRUE(gun->tankWeapon->IsRecharging);
    EXPECT_LT(gun->tankWeapon->GetRechargeStatus(), 0.1f);
    t.FrameSeconds(2.f);
    EXPECT_LT(npc->Health.Current, before) << "the shell hit";
    // On top of the 2 s already waited, so the reload has had more than its full delay.
    t.FrameSeconds(gun->tankWeapon->RechargeDelay);
    EXPECT_FALSE(gun->tankWeapon->IsRecharging) << "loaded again";
}

TEST(Tank, TheGameSoundHandlerGoesWithTheRide) {
    TankRide t(false);
    // Several rides, because a handler left over from one, or not added again for the next, would
    // show only after the first.
    for (int ride = 0; ride < 3; ++ride) {
        auto* driver = t.Drive<TankController>(*t.tank);
        ASSERT_NE(driver, nullptr);
        EXPECT_TRUE(driver->ListensToGameSound());
        t.Frames(5);
        t.GetOut(*t.tank);
        t.Frames(5);
        // The controller is back in the pool but still exists, so it can be asked through the old
        // pointer.
        EXPECT_FALSE(driver->ListensToGameSound()) << "ride " << ride;
        const float volume = driver->currentVolume;
        // Raised by hand; a controller still listening would change its volume here.
        Game::SoundManager::instance().GameSoundChanged(0.25f);
        EXPECT_FLOAT_EQ(driver->currentVolume, volume) << "a pooled controller hears nothing";
    }
}

TEST(Tank, LeavingBrakesEveryWheelHardAndReturnsTheTurret) {
    TankRide t;
    // Kept before leaving, since the brake figures are read from the controller after the tank has
    // let it go.
    auto* driver = t.driver;
    t.Frames(10);
    t.GetOut(*t.tank);
    t.Frames(2);
    EXPECT_EQ(t.tank->gunControll.get(), nullptr);
    // The wheels belong to the tank, so the brake set on leaving must stay on them without a
    // controller.
    for (const auto* row : {&t.tank->WheelCollidersLeft, &t.tank->WheelCollidersRight})
        for (const auto& w : *row) EXPECT_FLOAT_EQ(w->brakeTorque, driver->BrakeTorque * TankController::DeInitBrakeMultipler);
    t.tank->StopVehicle();
    EXPECT_FLOAT_EQ(t.tank->WheelCollidersLeft.front()->brakeTorque, t.tank->StoppedBrakeTorque);
}

TEST(Tank, ATrackWithFewerThanThreeWheelsIsASetUpFault) {
    Ride r;
    Engine::SceneObject* t = r.v.Template("vehicles/Tank");
    // A copy, so the short row does not end up in the shared template.
    Engine::SceneObject* copy = Engine::Instantiate(r.v.scene(), *t, Vector3(0, 5, 0), Math::Identity());
    // A tank authored with a short left row.
    copy->SetActive(false);
    auto* tank = copy->GetComponent<DrivableTank>();
    tank->WheelCollidersLeft.resize(2);
    // Emptied here so that the error found below must come from the OnCreate that follows.
    r.v.world->log.Clear();
    tank->OnCreate();
    EXPECT_NE(r.v.Errors().find("WheelCollidersLeft"), std::string::npos) << r.v.Errors();
}

} // namespace
} // namespace VehicleTest
