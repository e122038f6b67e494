// The plane's guns on their real templates: taken with the plane on its own mounts, rockets from the
// mounts in turn starting on the first every ride, firing only in the air, a launcher without mounts
// refused, and the older controller known to the guns.
#include "tests/vehicles/air/PlaneFixture.h"

#include "combat/RangeWeaponProjectile.h"
#include "combat/RangedWeapon.h"
#include "vehicles/air/AircraftController.h"
#include "vehicles/air/AircraftGunController.h"
#include "vehicles/air/OldAircraftController.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::AircraftController;
using Game::Vehicle::AircraftGunController;
using Game::Vehicle::DrivableAircraft;

TEST(AircraftGuns, TakenWithThePlaneOnItsMountsAndReturnedWhenThePilotLeaves) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    w.Fly<AircraftController>(*plane);
    AircraftGunController* guns = plane->Guns();
    ASSERT_NE(guns, nullptr);
    ASSERT_NE(guns->Minigun(), nullptr);
    ASSERT_NE(guns->Launcher(), nullptr);
    // The guns come from real templates, so a wiring mistake would show up in the log; the
    // collected errors are printed when the check fails.
    EXPECT_EQ(w.world->log.Count(Engine::LogLevel::Error), 0) << w.Errors();
    EXPECT_EQ(guns->Minigun()->Muzzle.get(), guns->MinigunPoint.get());
    ASSERT_EQ(guns->launcherPoints.size(), 2u);
    // Two mounts are wired, and a new ride points the launcher at the first.
    EXPECT_EQ(guns->Launcher()->Muzzle.get(), guns->launcherPoints[0].get());
    EXPECT_TRUE(guns->launcherPoints[0]->transform().IsChildOf(plane->transform())) << "the mounts ride with it";
    EXPECT_EQ(guns->Launcher()->BaseRigidbody.get(), plane->MainRigidbody());
    EXPECT_EQ(guns->Shooter(), w.hero);
    EXPECT_EQ(guns->OldController(), nullptr) << "flown by the newer controller";
    // The object is remembered before the pilot leaves, because Guns() returns null afterwards and
    // the minigun could no longer be reached through the plane.
    Engine::SceneObject* minigun = &guns->Minigun()->gameObject();
    w.Leave(*plane);
    EXPECT_EQ(plane->Guns(), nullptr);
    EXPECT_FALSE(minigun->activeSelf());
}

TEST(AircraftGuns, RocketsLeaveTheMountsInTurnAndEveryRideStartsOnTheFirst) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    w.Fly<AircraftController>(*plane);
    AircraftGunController* guns = plane->Guns();
    Game::Weapons::RangeWeaponProjectile* launcher = guns->Launcher();
    // Without a delay between attacks, three shots on successive steps can all go off.
    launcher->AttackDelay = 0.f;
    std::vector<int> mounts;
    for (int i = 0; i < 3; ++i) {
        // The index is noted before the shot, so it names the mount about to fire. With two mounts
        // it runs 0, 1 and wraps to 0.
        mounts.push_back(guns->CurrentLauncherPointIndex());
        guns->ShootFromWeapon(*launcher, AircraftGunController::LauncherXMaxAngle,
                              AircraftGunController::LauncherYMaxAngle);
        w.Steps(1);
    }
    EXPECT_EQ(mounts, (std::vector<int>{0, 1, 0}));
    w.Leave(*plane);
    // Long enough for the first ride's controller to go back to its pool after the door, so that
    // the second ride can take it again.
    w.Seconds(4.f);
    w.Fly<AircraftController>(*plane);
    // Only a reused controller could carry over an old index. Three shots left it on mount 1, so
    // the 0 below shows that the new ride resets it.
    ASSERT_EQ(plane->Guns(), guns) << "the pooled controller comes back";
    EXPECT_EQ(guns->CurrentLauncherPointIndex(), 0);
}

TEST(AircraftGuns, FiresOnlyInTheAirOnceSettledIn) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    w.Fly<AircraftController>(*plane);
    Game::Weapons::RangedWeapon* minigun = plane->Guns()->Minigun();
    w.Seconds(1.f); // settled on its wheels
    ASSERT_TRUE(plane->IsGrounded());
    // The cartridge count stands in for firing: it stays equal while nothing is shot and drops
    // with the first bullet.
    const int loaded = minigun->AmmoInCartridgeCount();
    // The button stays pressed through both halves of the test, so being in the air is what makes
    // the difference, not a new press.
    Engine::Input::Press("Fire");
    w.Seconds(1.f);
    EXPECT_EQ(minigun->AmmoInCartridgeCount(), loaded) << "no firing on the ground";
    PlaneWorld::PlaceInTheAir(*plane, 60.f);
    w.Seconds(0.5f);
    EXPECT_LT(minigun->AmmoInCartridgeCount(), loaded) << "fires in the air";
    Engine::Input::Release("Fire");
}

TEST(AircraftGuns, BothButtonsFireTheMinigunAndARocketTogether) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    w.Fly<AircraftController>(*plane);
    // The controller settles in during these steps; the buttons are pressed only afterwards.
    w.Steps(2);
    PlaneWorld::PlaceInTheAir(*plane, 60.f);
    AircraftGunController* guns = plane->Guns();
    const int bullets = guns->Minigun()->AmmoInCartridgeCount();
    const int rockets = guns->Launcher()->AmmoInCartridgeCount();
    Engine::Input::Press("Fire");
    Engine::Input::Press("Fire2");
    // The loop below ends on the step the first rocket leaves, which is why exactly one may be
    // missing. The limit of 100 steps keeps a launcher that never fires from hanging the test; the
    // count check then fails.
    int step = 0;
    while (guns->Launcher()->AmmoInCartridgeCount() == rockets && step++ < 100) w.Steps(1);
    Engine::Input::Release("Fire");
    Engine::Input::Release("Fire2");
    EXPECT_EQ(guns->Launcher()->AmmoInCartridgeCount(), rockets - 1);
    EXPECT_LT(guns->Minigun()->AmmoInCartridgeCount(), bullets) << "the minigun fired by the first rocket";
    // One rocket has left from mount 0, so the next one is due from mount 1.
    EXPECT_EQ(guns->CurrentLauncherPointIndex(), 1);
}

TEST(AircraftGuns, ALauncherWithoutMountsIsRefusedWithAnError) {
    PlaneWorld w;
    // Cleared on the template before the ride, because the guns the plane takes are made from it.
    w.Template("vehicles/AircraftGuns")->GetComponent<AircraftGunController>()->launcherPoints.clear();
    DrivableAircraft* plane = w.SpawnPlane(Vector3(0, 0, 0));
    w.Fly<AircraftController>(*plane);
    AircraftGunController* guns = plane->Guns();
    ASSERT_NE(guns, nullptr);
    // Only the launcher is dropped. The gun controller itself and the minigun must survive the
    // missing mounts.
    EXPECT_EQ(guns->Launcher(), nullptr);
    EXPECT_NE(guns->Minigun(), nullptr) << "the minigun still works";
    EXPECT_NE(w.Errors().find(AircraftGunController::kNoMountsError), std::string::npos) << w.Errors();
    EXPECT_NE(w.Errors().find("Plane"), std::string::npos) << "names the plane";
}

TEST(AircraftGuns, KnowTheOlderControllerWhenItFlies) {
    PlaneWorld w;
    DrivableAircraft* plane = w.SpawnOldPlane(Vector3(0, 0, 0));
    w.Fly<Game::Vehicle::OldAircraftController>(*plane);
    ASSERT_NE(plane->Guns(), nullptr);
    // The counterpart of the null that a plane with the newer controller gives.
    EXPECT_NE(plane->Guns()->OldController(), nullptr);
    w.Steps(2);
    PlaneWorld::PlaceInTheAir(*plane, 60.f);
    Game::Weapons::RangedWeapon* minigun = plane->Guns()->Minigun();
    // Knowing the older controller is not enough: the minigun must also fire while that controller
    // flies the plane, shown again by the falling count.
    const int loaded = minigun->AmmoInCartridgeCount();
    Engine::Input::Press("Fire");
    w.Seconds(0.5f);
    Engine::Input::Release("Fire");
    EXPECT_LT(minigun->AmmoInCartridgeCount(), loaded);
}

} // namespace
} // namespace VehicleTest
