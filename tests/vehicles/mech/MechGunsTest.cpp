// The mech's guns on their real templates: owned by the hero who boarded, so his shots and rockets count as
// his (the hits themselves are checked end to end); both guns on their mounts; the sector about the body's back; a launch empties the reload gauge,
// which fills again as the launcher reloads.
#include "tests/vehicles/VehicleFixture.h"

#include "combat/RangeWeaponProjectile.h"
#include "combat/RangedWeapon.h"
#include "vehicles/mech/DrivableMech.h"
#include "vehicles/mech/MechGunController.h"

namespace VehicleTest {
namespace {

using Game::Mech::DrivableMech;
using Game::Mech::MechGunController;

// Takes a Bigfoot mech from the pool at the origin, unrotated and not yet boarded. A test must
// call Board() before it asks for guns, and it builds a world of its own, so reload state and
// pooled weapons never carry over to the next test.
struct GunWorld : VehicleWorld {
    DrivableMech* mech = nullptr;
    GunWorld() {
        Engine::SceneObject* t = Template("vehicles/BigfootMech");
        mech = pool->GetFromPool(*t, Vector3(0.f), Math::Identity())->GetComponent<DrivableMech>();
    }
    // Sets the interaction flags by hand before Drive(), in place of walking up and sitting down.
    // The result can be null, so the tests assert on it first.
    MechGunController* Board() {
        interactions->LastDrivableVehicle = &mech->gameObject();
        interactions->inVehicle = interactions->sitInVehicle = true;
        mech->Drive(hero);
        return mech->GunController();
    }
};

TEST(MechGuns, TheHeroWhoBoardedOwnsEveryWeapon) {
    GunWorld w;
    MechGunController* guns = w.Board();
    ASSERT_NE(guns, nullptr);
    ASSERT_NE(guns->Gun(0), nullptr);
    ASSERT_NE(guns->Gun(1), nullptr);
    ASSERT_NE(guns->Launcher(), nullptr);
    EXPECT_EQ(guns->Shooter(), w.hero);
    EXPECT_EQ(guns->Gun(0)->WeaponOwner(), w.hero);
    EXPECT_EQ(guns->Gun(1)->WeaponOwner(), w.hero);
    EXPECT_EQ(guns->Launcher()->WeaponOwner(), w.hero) << "rocket kills are credited to the hero";
    // Compares addresses, so the muzzle must be the mount itself and not another point at the same
    // place.
    EXPECT_EQ(guns->Gun(0)->Muzzle.get(), w.mech->LasergunPoint1.get());
    EXPECT_EQ(guns->Gun(1)->Muzzle.get(), w.mech->LasergunPoint2.get());
    EXPECT_EQ(guns->Launcher()->Muzzle.get(), w.mech->LauncherPoint1.get());
    // The launcher hangs beside its muzzle point, under the same parent, not beneath the point.
    EXPECT_EQ(guns->Launcher()->transform().parent(), w.mech->LauncherPoint1->transform().parent());
    EXPECT_EQ(w.world->log.Count(Engine::LogLevel::Error), 0) << w.Errors();
}

TEST(MechGuns, TheSectorLiesAboutTheBodysBack) {
    GunWorld w;
    MechGunController* guns = w.Board();
    ASSERT_NE(guns, nullptr);
    // Turns the forward axis: yaw 0 gives (0, 0, 1) and yaw 180 gives (0, 0, -1). World directions
    // will do because the mech stands unrotated.
    const auto dir = [](float yawDegrees, float pitchDegrees = 0.f) {
        return Math::Euler(pitchDegrees, yawDegrees, 0) * Vector3(0, 0, 1);
    };
    // Has to come before the flag is set: afterwards the same direction is refused, as the yaw 0
    // case shows.
    EXPECT_TRUE(guns->DirectionPermittedForShooting(dir(0))) << "no limit unless set";
    guns->LimitedShotDirections = true;
    struct Case {
        float yaw;
        // Allowed 20 degrees to either side of the back and refused at 40, so the edge may move
        // between those two without failing here.
        bool allowed;
    } cases[] = {{180, true}, {160, true}, {200, true}, {140, false}, {220, false}, {0, false}, {90, false}};
    for (const Case& c : cases) EXPECT_EQ(guns->DirectionPermittedForShooting(dir(c.yaw)), c.allowed) << c.yaw;
}

TEST(MechGuns, ALaunchEmptiesTheGaugeWhichFillsAsTheLauncherReloads) {
    GunWorld w;
    MechGunController* guns = w.Board();
    ASSERT_NE(guns, nullptr);
    Game::Weapons::RangeWeaponProjectile* launcher = guns->Launcher();
    ASSERT_NE(launcher, nullptr);
    guns->Launch();
    w.Steps(1);
    EXPECT_LT(launcher->GetRechargeStatus(), 0.1f) << "a launch starts the reload";
    // Waits by the launcher's own delay, so a retuned template needs no change here.
    w.Seconds(launcher->RechargeDelay + 0.2f);
    EXPECT_GE(launcher->GetRechargeStatus(), 1.f) << "reloaded";
}

TEST(MechGuns, LeavingReturnsTheWeaponsAndForgetsTheOwner) {
    GunWorld w;
    MechGunController* guns = w.Board();
    ASSERT_NE(guns, nullptr);
    // Kept before GetOut(), because Gun(0) is null afterwards. The object can still be asked: the
    // pool switches it off and does not destroy it.
    Engine::SceneObject* gun = &guns->Gun(0)->gameObject();
    w.interactions->inVehicle = w.interactions->sitInVehicle = false;
    w.mech->GetOut();
    EXPECT_FALSE(gun->activeSelf());
    EXPECT_EQ(guns->Shooter(), nullptr);
    EXPECT_EQ(guns->Gun(0), nullptr);
}

} // namespace
} // namespace VehicleTest
