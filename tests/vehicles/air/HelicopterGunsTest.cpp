// The helicopter's guns on their real templates: taken with the craft, rockets from the mounts in turn
// starting on the first mount every ride, no shots behind the craft, and a launcher without mounts refused.
#include "tests/vehicles/VehicleFixture.h"

#include "combat/RangeWeaponProjectile.h"
#include "combat/RangedWeapon.h"
#include "vehicles/air/DrivableHelicopter.h"
#include "vehicles/air/HelicopterController.h"
#include "vehicles/air/HelicopterGunController.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::DrivableHelicopter;
using Game::Vehicle::HelicopterGunController;

// Spawns one craft at the origin and keeps its pointer for the whole test, so the same craft can
// be boarded, left and boarded again.
struct GunWorld : VehicleWorld {
    DrivableHelicopter* heli = nullptr;
    GunWorld() {
        Engine::SceneObject* t = Template("vehicles/Helicopter");
        heli = pool->GetFromPool(*t, Vector3(0, 0, 0), Math::Identity())->GetComponent<DrivableHelicopter>();
    }
    // Both seat flags go up before Drive, so the hero already counts as seated when the craft is
    // taken. The guns are read only after that, because the craft holds a gun controller just for
    // the length of a ride.
    HelicopterGunController* Board() {
        interactions->inVehicle = interactions->sitInVehicle = true;
        heli->Drive(hero);
        return heli->Guns();
    }
    void Leave() {
        interactions->inVehicle = interactions->sitInVehicle = false;
        heli->GetOut();
    }
};

TEST(HelicopterGuns, TakenWithTheCraftAndReturnedWhenThePilotLeaves) {
    GunWorld w;
    HelicopterGunController* guns = w.Board();
    ASSERT_NE(guns, nullptr);
    ASSERT_NE(guns->Minigun(), nullptr);
    ASSERT_NE(guns->Launcher(), nullptr);
    EXPECT_EQ(guns->Minigun()->Muzzle.get(), w.heli->MinigunPoint.get());
    EXPECT_EQ(guns->Launcher()->Muzzle.get(), w.heli->RocketsPoints[0].get());
    EXPECT_EQ(guns->Launcher()->BaseRigidbody.get(), w.heli->MainRigidbody()) << "rockets keep the craft's speed";
    EXPECT_EQ(guns->Shooter(), w.hero) << "the pilot fires when no seat status is known";
    EXPECT_EQ(w.world->log.Count(Engine::LogLevel::Error), 0) << w.Errors();
    // The object is remembered before leaving, since Guns() is null afterwards and the weapon
    // could no longer be reached through the craft.
    Engine::SceneObject* minigun = &guns->Minigun()->gameObject();
    w.Leave();
    EXPECT_EQ(w.heli->Guns(), nullptr);
    EXPECT_FALSE(minigun->activeSelf()) << "the weapons went back to the pool";
}

// The index is read before each shot, so the list shows the mount that shot uses. With two mounts
// the three shots use 0, 1 and 0, which leaves the index at 1. The odd number of shots matters:
// after an even number the index would be back at 0 by itself, and the check on the second ride
// would prove nothing.
TEST(HelicopterGuns, RocketsLeaveTheMountsInTurnAndEveryRideStartsOnTheFirst) {
    GunWorld w;
    HelicopterGunController* guns = w.Board();
    ASSERT_NE(guns, nullptr);
    Game::Weapons::RangeWeaponProjectile* launcher = guns->Launcher();
    // Without a delay the launcher can fire on consecutive steps, so each pass of the loop moves
    // on by one mount.
    launcher->AttackDelay = 0.f;
    std::vector<int> mounts;
    for (int i = 0; i < 3; ++i) {
        mounts.push_back(guns->CurrentLauncherPointIndex());
        // Called directly rather than through the fire button, so the craft needs no seated pilot
        // and no height here.
        guns->ShootFromWeapon(*launcher, HelicopterGunController::LauncherXMaxAngle,
                              HelicopterGunController::LauncherYMaxAngle);
        w.Steps(1);
    }
    EXPECT_EQ(mounts, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(guns->CurrentLauncherPointIndex(), 1);
    w.Leave();
    w.Seconds(4.f);
    HelicopterGunController* again = w.Board();
    ASSERT_EQ(again, guns) << "the pooled controller comes back";
    EXPECT_EQ(again->CurrentLauncherPointIndex(), 0);
}

// LimitDirection is static and needs only a transform, so a bare body stands in for the craft. The
// third aim points backwards and up: its x of -0.6 must come out on the +x side, while its y stays
// 0.8.
TEST(HelicopterGuns, AShotBehindTheCraftGoesForward) {
    Engine::Testing::World world;
    Engine::SceneObject* body = world.Create("Body");
    body->transform().SetRotation(Math::Euler(0, 90, 0)); // facing +x
    struct Case {
        Vector3 aim;
        float forwardSign;
    } cases[] = {{Vector3(-1, 0, 0), 1.f}, {Vector3(1, 0, 0), 1.f}, {Vector3(-0.6f, 0.8f, 0), 1.f}};
    for (const Case& c : cases) {
        const Vector3 d = HelicopterGunController::LimitDirection(body->transform(), c.aim, 45.f, 70.f);
        EXPECT_GT(Math::Dot(d, body->transform().forward()) * c.forwardSign, 0.f);
        EXPECT_NEAR(d.y, c.aim.y, 1e-5f) << "the height of the aim is kept";
    }
}

TEST(HelicopterGuns, ALauncherWithoutMountsIsRefusedWithAnError) {
    GunWorld w;
    // The mounts have to go before boarding, because the launcher is set up, or refused, while the
    // craft is being taken.
    w.heli->RocketsPoints.clear();
    HelicopterGunController* guns = w.Board();
    ASSERT_NE(guns, nullptr);
    EXPECT_EQ(guns->Launcher(), nullptr);
    EXPECT_NE(guns->Minigun(), nullptr) << "the minigun still works";
    EXPECT_EQ(w.world->log.Count(Engine::LogLevel::Error), 1) << w.Errors();
    EXPECT_NE(w.Errors().find(HelicopterGunController::kNoMountsError), std::string::npos) << w.Errors();
    EXPECT_NE(w.Errors().find("Helicopter"), std::string::npos) << "names the craft";
}

TEST(HelicopterGuns, OnlyAnAirborneInitialisedCraftFires) {
    GunWorld w;
    HelicopterGunController* guns = w.Board();
    ASSERT_NE(guns, nullptr);
    Game::Weapons::RangedWeapon* minigun = guns->Minigun();
    const int loaded = minigun->AmmoInCartridgeCount();
    // One press holds the button until the release at the end, so only the state of the craft
    // decides when shots begin.
    Engine::Input::Press("Fire");
    w.Seconds(1.f);
    EXPECT_EQ(minigun->AmmoInCartridgeCount(), loaded) << "no firing while climbing in";
    // Together with the second above this makes 5.5 s, enough to finish climbing in.
    w.Seconds(4.5f);
    // Seated now; up in the air it fires.
    w.heli->transform().SetPosition(Vector3(0, 30, 0));
    w.heli->MainRigidbody()->SetVelocity(Vector3(0.f));
    w.Seconds(0.5f);
    EXPECT_LT(minigun->AmmoInCartridgeCount(), loaded) << "fires in the air once seated";
    Engine::Input::Release("Fire");
}

} // namespace
} // namespace VehicleTest
