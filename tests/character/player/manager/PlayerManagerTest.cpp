/*
 * Checks which objects the player manager hands out: the default hero and his parts, his hidden
 * ragdoll, and the entity that stands for him as a target. The target tests change the vehicle or
 * ragdoll state and ask the manager again at once, without a step between. The last test leaves
 * the hero aside and runs physics on a ragdoll made from its own template, to check the rest pose
 * of the joints.
 */
#include <gtest/gtest.h>

#include "character/body/RagdollStatus.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "engine/physics/Joints.h"
#include "tests/character/player/manager/PlayerRig.h"
#include "vehicles/VehicleDriverSource.h"

namespace PlayerManagerTest {
namespace {

// A vehicle part whose driver a test can set or clear at will, to feed the manager's question of
// who drives.
class Seat : public Engine::Component, public Game::Vehicle::IVehicleDriverSource {
    VANTAGE_COMPONENT("TestSeat")
public:
    Engine::Ref<Game::HitEntity> driver;
    Game::HitEntity* GetVehicleDriver() const override { return driver.get(); }
};

TEST(PlayerManager, SetsTheDefaultHeroUpAtCreation) {
    PlayerRig t;
    Game::PlayerManager& m = *t.manager;
    EXPECT_EQ(Game::PlayerManager::Instance(), &m);
    EXPECT_EQ(m.Player.get(), t.hero);
    EXPECT_EQ(m.DefaulPlayer.get(), t.hero);
    EXPECT_EQ(m.AnimationController.get(), t.heroObject->GetComponent<Game::AnimationController>());
    EXPECT_EQ(m.DefaulAnimationController.get(), m.AnimationController.get());
    EXPECT_EQ(m.WeaponController.get(), t.heroObject->GetComponent<Game::WeaponController>());
    EXPECT_EQ(m.DefaultWeaponController.get(), m.WeaponController.get());
    ASSERT_NE(m.CurrentStuffHelper.get(), nullptr);
    EXPECT_EQ(m.CurrentStuffHelper.get(), t.heroObject->GetComponentInChildren<Game::StuffHelper>(true));
    EXPECT_EQ(m.GetDefaultHelper(), t.heroObject->GetComponent<Game::PlayerSetuperHelper>());
    EXPECT_TRUE(m.PlayerIsDefault());
    EXPECT_TRUE(m.IsOriginalPlayer());

    // The hero's own ragdoll exists from the start, hidden, and is the one handed out.
    Engine::SceneObject* ragdoll = m.DefaultRagdollInstance();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_FALSE(ragdoll->activeSelf());
    EXPECT_NE(ragdoll->transform().Find("hips"), nullptr);
    EXPECT_EQ(m.PlayerRagdoll(), ragdoll);

    // The initializer ran once, the animation controller before the hero, the sensor after him.
    EXPECT_EQ(t.InitLines(), (std::vector<std::string>{"init Player Hero full", "init SurfaceSensor Hero"}));
    // Noted by the hero during his own set-up, so it catches an animation controller that was
    // initialised too late, which the log lines can't show.
    EXPECT_TRUE(t.hero->animationReadyAtInit);
}

TEST(PlayerManager, InstanceIsNoneWithoutAManagerAndFoundWhenOneExists) {
    PlayerRig t(false);
    EXPECT_EQ(Game::PlayerManager::Instance(), nullptr);
    // A manager without a hero in the scene names none and makes no ragdoll.
    Engine::Testing::World empty;
    // The rig's world has no manager and Instance has just answered null; finding this one shows
    // that the null isn't remembered.
    auto* m = empty.Create("Players")->AddComponent<Game::PlayerManager>();
    EXPECT_EQ(Game::PlayerManager::Instance(), m);
    EXPECT_EQ(m->Player.get(), nullptr);
    EXPECT_EQ(m->PlayerRagdoll(), nullptr);
    EXPECT_EQ(m->PlayerAsTarget(), nullptr);
}

struct TargetRig : PlayerRig {
    Game::PlayerInteractionsManager* interactions =
        w.Create("Interactions")->AddComponent<Game::PlayerInteractionsManager>();
    Engine::SceneObject* car = w.Create("Car");
    Game::HitEntity* seat = w.Create("DriverSeat")->AddComponent<Game::HitEntity>();

    TargetRig() { car->AddComponent<Seat>()->driver = seat; }
    // Puts the hero on the ground by hand: the manager's ragdoll starts hidden and is switched on,
    // a status is placed under it, and the hero is told to lie as it. The status must hang below
    // that ragdoll to be found as the target.
    void LieDown() {
        Engine::SceneObject* ragdoll = manager->PlayerRagdoll();
        ragdoll->SetActive(true);
        w.Create("WakeUper", ragdoll)->AddComponent<Game::RagdollStatus>();
        hero->LieAs(ragdoll);
    }
};

TEST(PlayerManager, PlayerAsTargetIsTheSeatWhileDrivingTheStatusWhileLyingElseTheHero) {
    TargetRig t;
    EXPECT_EQ(t.manager->PlayerAsTarget(), t.hero);

    // Sitting alone is not enough: the vehicle must have the hero's seat as its driver.
    t.interactions->inVehicle = true;
    EXPECT_EQ(t.manager->PlayerAsTarget(), t.hero);
    // Now both conditions hold, seated in a vehicle and that vehicle reporting a driver, and the
    // target moves from the hero to the seat.
    t.interactions->LastDrivableVehicle = t.car;
    EXPECT_EQ(t.manager->PlayerAsTarget(), t.seat);
    t.car->GetComponent<Seat>()->driver = nullptr;
    EXPECT_EQ(t.manager->PlayerAsTarget(), t.hero);
    // The reverse case: the vehicle reports its driver again, but the hero has got out, so the old
    // vehicle must not count.
    t.interactions->inVehicle = false;
    t.car->GetComponent<Seat>()->driver = t.seat;
    EXPECT_EQ(t.manager->PlayerAsTarget(), t.hero);
}

TEST(PlayerManager, PlayerAsTargetIsTheRagdollStatusWhileTheHeroLies) {
    TargetRig t;
    t.LieDown();
    ASSERT_EQ(t.hero->CurrentRagdoll(), t.manager->PlayerRagdoll());
    Game::HitEntity* target = t.manager->PlayerAsTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->type().name(), "RagdollStatus");
    EXPECT_EQ(&target->transform().parent()->gameObject(), t.manager->PlayerRagdoll());
}

} // namespace
} // namespace PlayerManagerTest

namespace PlayerManagerTest {
namespace {

// The hero's hidden ragdoll comes into being switched on, so its joints rest at the template's pose: a
// fall that copies a bent pose onto the bones and switches it on again finds its limits about that rest.
TEST(PlayerManager, TheHiddenRagdollsJointsKeepTheTemplatesRestPose) {
    PlayerRig t;
    Engine::SceneObject* jointed = t.w.templates().Add("test/JointedRagdoll", [](Engine::SceneObject& r) {
        Engine::SceneObject* hips = r.scene().CreateObject("hips", &r);
        hips->transform().SetLocalPosition(Engine::Vector3(0, 5, 0));
        hips->AddComponent<Engine::SphereCollider>()->radius = 0.1f;
        // Kinematic hips and a shin without gravity leave the knee joint as what moves the shin.
        hips->AddComponent<Engine::Rigidbody>()->isKinematic = true;
        Engine::SceneObject* shin = r.scene().CreateObject("shin", hips);
        shin->transform().SetLocalPosition(Engine::Vector3(0, -0.5f, 0));
        auto* capsule = shin->AddComponent<Engine::CapsuleCollider>();
        capsule->radius = 0.05f;
        capsule->height = 0.4f;
        capsule->center = Engine::Vector3(0, -0.2f, 0);
        shin->AddComponent<Engine::Rigidbody>()->useGravity = false;
        auto* knee = shin->AddComponent<Engine::CharacterJoint>();
        knee->axis = Engine::Vector3(1, 0, 0);
        // Narrow limits, so a bend of 60 degrees lies far outside them and the joint has to pull
        // it back.
        knee->lowTwistLimit = -5.f;
        knee->highTwistLimit = 5.f;
        knee->swing1Limit = knee->swing2Limit = 5.f;
    });
    jointed->transform()
        .Find("hips/shin")
        ->gameObject()
        .GetComponent<Engine::CharacterJoint>()
        ->connectedBody = jointed->transform().Find("hips")->gameObject().GetComponent<Engine::Rigidbody>();
    Engine::SceneObject* ragdoll = t.manager->MakeRagdollInstance(*jointed);
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_FALSE(ragdoll->activeSelf());
    Engine::Transform* shin = ragdoll->transform().Find("hips/shin");
    // Bent while the ragdoll is inactive, as in a fall that copies a pose before switching it on.
    // Had the joint taken its rest from this pose, the shin would stay near 60 degrees; with the
    // template's rest it returns towards the 5 degree limits, and the 12 below leaves room for the
    // solver.
    shin->SetLocalRotation(Engine::Math::Euler(60, 0, 0));
    ragdoll->SetActive(true);
    t.w.StepPhysics(120);
    EXPECT_LT(Engine::Math::Angle(shin->localRotation(), Engine::Math::Identity()), 12.f);
}

} // namespace
} // namespace PlayerManagerTest
