// The hero and a real car: the get-in from the button's action to the seat (the walk, its end beyond reach,
// by the stick and by time, the seat without a navigation agent), the pose handed to the car's driver
// skeleton, the exits by speed and when no wheel touches the ground, the instant exit, death in the seat,
// and the driver seat that stands for him while he drives.
#include <cmath>

#include "character/player/PlayerDieManager.h"
#include "core/pool/PoolManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "npc/DriverStatus.h"
#include "tests/character/interaction/RideFixture.h"

namespace RideTest {
namespace {

namespace Math = Engine::Math;

// Follows the get-in through its two stages. During the walk MoveToCar is set, the agent is on and
// the car carries an obstacle. Once he is seated those three are undone, and the hero becomes a
// child of the car with his own control, physics and collider switched off.
TEST_F(Ride, TheButtonWalksTheHeroToTheDoorAndSeatsHimOnTheDriverSkeleton) {
    ASSERT_EQ(interactions->LastDrivableVehicle.get(), &car->gameObject()) << "the car beside him is offered";
    EXPECT_TRUE(Shown(interactions->GetInVehicleButton));
    interactions->GetIntoVehicle();
    EXPECT_TRUE(hero->MoveToCar);
    EXPECT_TRUE(hero->enableNavMeshAgentOnEnterInVehicle) << "both stand on the course's navigation mesh";
    EXPECT_EQ(hero->CarToMove.get(), &car->EnterFromPosition(0)->gameObject());
    EXPECT_NE(car->gameObject().GetComponent<Engine::NavMeshObstacle>(), nullptr) << "the car carves the mesh";
    Seconds(0.3f);
    EXPECT_TRUE(hero->agent->enabled());
    ASSERT_TRUE(GetIn());
    EXPECT_TRUE(interactions->inVehicle);
    EXPECT_FALSE(hero->MoveToCar);
    EXPECT_FALSE(hero->agent->enabled());
    EXPECT_EQ(car->gameObject().GetComponent<Engine::NavMeshObstacle>(), nullptr) << "removed as seating starts";
    EXPECT_EQ(hero->transform().parent(), &car->transform());
    EXPECT_FALSE(hero->enabled()) << "his body is the car's now";
    EXPECT_TRUE(hero->rigidbody->isKinematic);
    EXPECT_FALSE(hero->collider->enabled());
    EXPECT_TRUE(car->HasController());
    EXPECT_EQ(CameraMode(), "ThirdPersonVehicle");
    // The hips sit on the driver skeleton's and take its pose, bone by bone.
    Engine::Transform* hips = interactions->CharacterHips();
    Engine::Transform* driver = interactions->DriverHips();
    ASSERT_TRUE(hips && driver);
    // Sharing a parent lets the hero's hips take over the driver's local pose directly and move
    // with the car.
    EXPECT_EQ(hips->parent(), driver->parent());
    // The pose is blended in over time, so it is compared only after the blend has had time to
    // finish.
    Seconds(3.5f);
    EXPECT_LT(Math::Distance(hips->position(), driver->position()), 0.05f);
    Engine::Transform* knee = hips->Find("LeftUpperLeg/LeftLowerLeg");
    Engine::Transform* driverKnee = driver->Find("LeftUpperLeg/LeftLowerLeg");
    ASSERT_TRUE(knee && driverKnee);
    // Compares where the lower legs point, since hips in the right place alone would not show that
    // the bones below them follow.
    EXPECT_LT(Math::Angle(knee->rotation() * Math::Forward, driverKnee->rotation() * Math::Forward), 2.f);
    // Pulled onto the enter point while the pose blends.
    EXPECT_LT(Math::Distance(hero->transform().position(), car->EnterFromPosition(0)->position()), 0.35f);
}

// The delay holds for both buttons. Right after seating the get-in button still has its old state
// and the get-out button is not there yet.
TEST_F(Ride, SeatingShowsTheGetOutButtonAndHidesGetInOnlyFiveSecondsLater) {
    ASSERT_TRUE(GetIn());
    EXPECT_FALSE(Shown(interactions->GetOutVehicleButton));
    // Reads the button's own flag, which does not depend on whether the panels above it are
    // active.
    EXPECT_TRUE(interactions->GetInVehicleButton->activeSelf()) << "get-in stays as it was for 5 s";
    Seconds(5.2f);
    EXPECT_TRUE(Shown(interactions->GetOutVehicleButton));
    EXPECT_FALSE(interactions->GetInVehicleButton->activeSelf());
}

// With no agent there is no walk to wait for, so two physics steps are enough to go from the call
// to the seat.
TEST_F(Ride, WithoutANavigationAgentTheHeroIsSeatedAsSoonAsHeMayInteract) {
    hero->agent = nullptr;
    interactions->GetIntoVehicle();
    ASSERT_TRUE(hero->MoveToCar);
    world->StepPhysics(2);
    EXPECT_TRUE(interactions->inVehicle);
    EXPECT_FALSE(hero->MoveToCar);
}

// At 16 m from the car he is one metre past the limit. The second wait makes sure that nothing
// left of the walk seats him or switches the agent back on.
TEST_F(Ride, AWalkThatEndsBeyondFifteenMetresIsOver) {
    interactions->GetIntoVehicle();
    ASSERT_TRUE(hero->MoveToCar);
    hero->transform().SetPosition(car->transform().position() + Vector3(-16, 0, 0));
    world->StepPhysics(1);
    EXPECT_FALSE(hero->MoveToCar);
    EXPECT_FALSE(hero->agent->enabled()) << "not switched on again by the rest of the walk";
    world->StepPhysics(30);
    EXPECT_FALSE(interactions->inVehicle);
    EXPECT_FALSE(hero->agent->enabled());
}

TEST_F(Ride, TheStickCancelsTheWalkAndTakesTheObstaclesAway) {
    interactions->GetIntoVehicle();
    ASSERT_NE(car->gameObject().GetComponent<Engine::NavMeshObstacle>(), nullptr);
    // Any real stick input ends the walk inside this call, while the obstacle is gone only after
    // the next step. The time-out test passes a zero stick so that it does not cancel.
    hero->MoveToCarFunction(Engine::Vector2(0.f, 1.f));
    EXPECT_FALSE(hero->MoveToCar);
    world->Step(1);
    EXPECT_EQ(car->gameObject().GetComponent<Engine::NavMeshObstacle>(), nullptr);
    EXPECT_FALSE(interactions->inVehicle);
}

// The timer is set just under the limit, so one more call takes it past 10 s. At 8 m/s the car is
// over the 7 m/s limit and the timer returns to 0. With the car at rest, the same call seats him.
TEST_F(Ride, TenSecondsOfWalkingSeatHimAtOnceUnlessTheCarKeepsMoving) {
    interactions->GetIntoVehicle();
    // The car rolls faster than 7 m/s: the time-out keeps starting over.
    hero->MoveToCarTimer = 9.99f;
    Moving(8.f);
    hero->MoveToCarFunction(Engine::Vector2(0.f));
    EXPECT_FLOAT_EQ(hero->MoveToCarTimer, 0.f);
    Moving(0.f);
    // Nine metres is too far to have arrived but inside the fifteen that would end the walk, so
    // the seating can come only from the time-out.
    hero->transform().SetPosition(car->transform().position() + Vector3(-9, 0, 0));
    hero->MoveToCarTimer = 9.99f;
    hero->MoveToCarFunction(Engine::Vector2(0.f));
    EXPECT_TRUE(interactions->inVehicle);
    EXPECT_TRUE(interactions->sitInVehicle) << "seated without the get-in animation";
    EXPECT_FALSE(hero->MoveToCar);
}

// The limit belongs to the jump: at exactly 15 m/s he jumps and the car keeps its speed, while at
// 14.9 the car is stopped and he steps out by animation. In both cases control and camera are
// given up within the call, before the animation ends.
TEST_F(Ride, LeavingTheCarByItsSpeed) {
    struct Case {
        float speed;
        bool jump;
    };
    const Case cases[] = {{14.9f, false}, {15.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s");
        SetUp();
        Seated();
        Moving(c.speed);
        interactions->GetOutFromVehicle(false);
        EXPECT_FALSE(interactions->inVehicle);
        EXPECT_FALSE(car->HasController());
        EXPECT_EQ(CameraMode(), "ThirdPersonBig");
        if (!c.jump) {
            EXPECT_LT(Math::Magnitude(Body()->velocity()), 0.01f) << "stopped at once";
            EXPECT_TRUE(anim->IsGettingInOrOut()) << "he steps out";
            Seconds(2.f);
            EXPECT_EQ(hero->transform().parent(), nullptr);
            EXPECT_TRUE(hero->enabled());
            EXPECT_EQ(hero->CurrentRagdoll(), nullptr);
        } else {
            EXPECT_GT(Math::Magnitude(Body()->velocity()), 14.f) << "the car runs on";
            // The ragdoll comes at 1.05 s, so it must be missing after 1 s and present after 1.2
            // s. Jumping out does not kill him.
            Seconds(1.f);
            EXPECT_EQ(hero->CurrentRagdoll(), nullptr) << "1.05 s of jump first";
            Seconds(0.2f);
            ASSERT_NE(hero->CurrentRagdoll(), nullptr);
            EXPECT_FALSE(hero->Dead);
        }
        TearDown();
    }
}

TEST_F(Ride, ACarWithNoWheelOnTheGroundPutsHimOutBesideTheDoor) {
    Seated();
    // Kinematic, so that the lifted car stays in the air during the steps below and its wheels do
    // not touch down again.
    Body()->isKinematic = true;
    car->transform().SetPosition(car->transform().position() + Vector3(0, 4, 0));
    world->StepPhysics(3);
    ASSERT_FALSE(car->ControllerEnabledToExit());
    const Vector3 at = car->transform().position();
    interactions->GetOutFromVehicle(false);
    EXPECT_EQ(hero->transform().parent(), nullptr);
    // Checked without stepping: on this path he is free again before the call returns, unlike the
    // exit by animation.
    EXPECT_TRUE(hero->enabled());
    EXPECT_FALSE(anim->IsGettingInOrOut()) << "no animation: out at once";
    // Beside the car at the door offset, not inside it.
    EXPECT_GT(Math::Distance(hero->transform().position(), at), 0.5f);
    EXPECT_LT(Math::Distance(hero->transform().position(), at), 4.f);
}

// The return value tells the caller what happened: null when he was in no vehicle, otherwise the
// car he left.
TEST_F(Ride, TheInstantExitDoesNothingWithoutAVehicleAndTakesASeatedHeroOut) {
    const Vector3 before = hero->transform().position();
    EXPECT_EQ(interactions->InstantExitVehicle(false), nullptr);
    EXPECT_EQ(hero->transform().position(), before);
    EXPECT_TRUE(hero->enabled());
    Seated();
    EXPECT_EQ(interactions->InstantExitVehicle(false), car);
    EXPECT_FALSE(interactions->inVehicle);
    EXPECT_EQ(hero->transform().parent(), nullptr);
    EXPECT_FALSE(car->HasController());
    EXPECT_EQ(hero->InitiatedDriverStatus.get(), nullptr);
    // Control and parent are released in the call itself, but the camera and the hero's own
    // control are checked only after this wait.
    Seconds(2.f);
    EXPECT_EQ(CameraMode(), "ThirdPersonBig");
    EXPECT_TRUE(hero->enabled());
}

// The seat is a separate entity under the car, which hits are aimed at while the hero's own
// collider is off. It passes damage on to him and comes from a pool, so it can go away before he
// does.
TEST_F(Ride, TheDriverSeatStandsForTheHeroUntilItGoesBackToItsPool) {
    Seated();
    Game::HitEntity* seat = hero->InitiatedDriverStatus.get();
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(car->CurrentDriver.get(), seat);
    EXPECT_EQ(seat->transform().parent(), &car->transform());
    EXPECT_LT(Math::Distance(seat->transform().localPosition(), Vector3(-0.4f, 0.31f, 0.1f)), 1e-4f);
    const float health = hero->Health.Current;
    seat->OnHit(Game::DamageType::Bullet, nullptr, 10.f, seat->transform().position(), Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(hero->Health.Current, health - 10.f) << "hits on the seat reach the hero";
    // Returned while he is still seated. Both of the hero's references must be cleared, since the
    // pool may hand the same object out again.
    Game::PoolManager::Instance().ReturnToPool(&seat->gameObject());
    EXPECT_EQ(hero->InitiatedDriverStatus.get(), nullptr);
    EXPECT_EQ(hero->initiatedDriverStatusGO.get(), nullptr);
    interactions->GetOutFromVehicle(false);
    EXPECT_FALSE(interactions->inVehicle) << "a seat gone before him does not hold him in";
}

// Death in the seat must raise the event once, even though it also takes him out of the vehicle
// and later puts a ragdoll in his place.
TEST_F(Ride, ADeathInTheSeatIsOneDeathUnderTheDeadCamera) {
    Seated();
    int deaths = 0;
    Game::PlayerDieManager* dieManager = Game::PlayerDieManager::Instance();
    ASSERT_NE(dieManager, nullptr);
    auto subscription = dieManager->PlayerDiedEvent.Subscribe([&](float) { ++deaths; });
    hero->OnHit(Game::DamageType::Instant, nullptr, 1000.f, hero->transform().position(), Vector3(0, 0, 1));
    EXPECT_TRUE(hero->Dead);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(interactions->inVehicle);
    EXPECT_EQ(CameraMode(), "Dead");
    // Leaving a car normally ends with the ThirdPersonBig camera. The wait shows that nothing of
    // that exit replaces the Dead camera later.
    Seconds(1.3f);
    EXPECT_NE(hero->CurrentRagdoll(), nullptr);
    EXPECT_EQ(CameraMode(), "Dead");
    EXPECT_EQ(deaths, 1);
    // Called directly after he has left the seat, to show that a repeated call is harmless to the
    // death count.
    interactions->DieInCar();
    EXPECT_EQ(deaths, 1) << "no second death once he is out";
}

TEST_F(Ride, SwitchingHeroesWhileSeatedTakesTheHeroOutFirst) {
    Seated();
    // Keeps hold of the old hero, since the manager's Player refers to the new one after the
    // switch.
    Game::Player* first = hero;
    Game::PlayerManager* players = Game::PlayerManager::Instance();
    players->SwitchPlayer(world->templates().Load("character/Hero"));
    ASSERT_NE(players->Player.get(), first);
    EXPECT_FALSE(interactions->inVehicle);
    EXPECT_EQ(first->transform().parent(), nullptr) << "the hero left behind stands outside the car";
    // The car must keep neither a controller nor a driver, or it would still belong to a hero who
    // is no longer played.
    EXPECT_FALSE(car->HasController());
    EXPECT_EQ(car->CurrentDriver.get(), nullptr);
}

} // namespace
} // namespace RideTest

namespace RideTest {
namespace {

// The Game scene is wired for driving: the buttons, the car panel and the driving camera are there.
TEST(GameSceneRide, TheButtonsTheCarPanelAndTheDrivingCameraAreWired) {
    // This test does not use the Ride fixture, so it resets the shared profile and settings
    // itself, before and after.
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
    {
        // Lives in its own block, so that it is destroyed before the reset at the end.
        Engine::Testing::World world;
        Vantage::RegisterAllTypes();
        Vantage::LoadProjectSettings();
        ASSERT_TRUE(world.runtime().scenes().LoadSceneNow("Game"));
        // Gives the loaded scene's components time to start before their instances are looked up.
        world.Step(2);
        Game::PlayerInteractionsManager* interactions = Game::PlayerInteractionsManager::Instance();
        ASSERT_NE(interactions, nullptr);
        ASSERT_NE(interactions->GetInVehicleButton.get(), nullptr);
        ASSERT_NE(interactions->GetOutVehicleButton.get(), nullptr);
        EXPECT_EQ(interactions->GetOutVehicleButton->transform().parent()->gameObject().name(), "Car");
        Game::CameraManager* rig = Game::CameraManager::Instance();
        ASSERT_NE(rig, nullptr);
        // The lookup is made only to see that it does not throw, which would mean that the driving
        // camera mode is absent.
        EXPECT_NO_THROW(rig->GetCameraModeByType(Game::CameraModes::Type::ThirdPersonVehicle));
        Game::Player* hero = Game::PlayerManager::Instance()->Player.get();
        ASSERT_NE(hero, nullptr);
        // Without this prefab there would be nothing to make the driver seat from when the hero
        // gets in.
        EXPECT_NE(hero->DriverStatusPrefab.get(), nullptr);
        // Errors logged during loading or starting fail the test too, even when the objects above
        // were found. Warnings are allowed.
        for (const Engine::LogEntry& e : world.log.Entries())
            EXPECT_NE(e.level, Engine::LogLevel::Error) << e.message << " (" << e.context << ")";
    }
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
}

} // namespace
} // namespace RideTest
