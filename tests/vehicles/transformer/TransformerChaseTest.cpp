// Hostile robot cars on the real templates: a car that chased a hero who stands still stops and turns into
// the robot it hides, which then aims at him and queues for a fighter's slot; the transformer count is
// handed from the car to the robot and given back once whichever way it ends; and the robot's death is
// heard only by the autopilot that let it out, never by one reused since.
#include "tests/vehicles/PoliceFixture.h"

#include "npc/controllers/WaitingHumanoidController.h"
#include "vehicles/transformer/CarTransformer.h"
#include "vehicles/transformer/Transformer.h"
#include "vehicles/transformer/TransformerAutopilot.h"
#include "vehicles/transformer/TransformerChase.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::Transformer;
using Game::Vehicle::TransformerAutopilot;
using Game::Vehicle::TransformerForm;

// Seconds for the change from car to robot. The tests wait 0.2 s longer, 3.74 s in all, before
// they expect a finished robot; the change to the car has a further 0.3 s in front of it.
constexpr float kToRobot = 3.54f;

struct ChaseWorld : PoliceWorld {
    // Where the car last stood before it went into the robot.
    Vector3 carAt{0.f};

    // Adds a clip for the change sound to the fixture's list, so that playing it finds something
    // and logs no error of its own.
    ChaseWorld() {
        Game::PointSoundManager::AudioClipConfig change;
        change.name = "audio/chime.wav";
        change.type = Game::TypeOfSound::TransformationMain;
        change.clip = Engine::Resources::Load<Engine::AudioClip>(change.name);
        sounds->AudioClips.push_back(change);
        // Read last, so that whatever the set-up logged belongs to the baseline and not to the
        // test's new errors.
        errorsAtStart = Errors();
    }
    // The given point is on the ground: the template's origin height is added to it, so the car
    // starts standing on the road and not sunk into it.
    Game::Vehicle::TransformerCar SpawnChase(const Vector3& at, float yaw) {
        Engine::SceneObject* car = Template("vehicles/TransformerTrafficCar");
        return Game::Vehicle::SpawnTransformerCar(*car, *Template("vehicles/TransformerAutopilot"),
                                                  at + Vector3(0, OriginHeight(*car), 0), Math::Euler(0, yaw, 0));
    }
    // Chases until the car lets its robot out, for at most `limit` seconds.
    Engine::SceneObject* ChaseUntilDrop(TransformerAutopilot& a, float limit = 20.f) {
        // Runs one frame of 1/60 s at a time and notes the car's place before each, because the
        // car is gone as soon as its robot is out; carAt is therefore at most a frame old. The
        // default limit is about 1200 frames. The robot must stay readable through the autopilot
        // after the pool has taken the autopilot back.
        for (float waited = 0.f; !a.Robot() && waited < limit; waited += 1.f / 60.f) {
            // Without a vehicle the last noted place is kept.
            if (const Game::Vehicle::DrivableVehicle* car = a.Vehicle()) carAt = car->transform().position();
            Frames(1.f / 60.f);
        }
        // Null when the time ran out, which callers must assert on before using the robot.
        return a.Robot();
    }
    // Passing true searches inactive children as well, as in Unity, so the component is found even
    // while its part of the robot is switched off.
    static Transformer* Change(Engine::SceneObject& robot) { return robot.GetComponentInChildren<Transformer>(true); }
};

TEST(TransformerChase, ACarStoppedNearAStillHeroTurnsIntoARobotThatAimsAtHimAndQueues) {
    ChaseWorld w;
    w.traffic->MaxCountSmartControllers = 0; // every fighter's slot taken: the robot must wait in the queue
    // The hero stands 45 units straight ahead of the car and faces it, so the chase is a plain run
    // along one axis with no steering to upset it.
    w.PlaceHero(Vector3(0, 0, 45), 180.f);
    const Game::Vehicle::TransformerCar chase = w.SpawnChase(Vector3(0.f), 0.f);
    ASSERT_NE(chase.autopilot, nullptr) << w.NewErrors();
    EXPECT_EQ(chase.vehicle->GetVehicleStatus()->Faction, Game::Faction::Transformer);
    EXPECT_FLOAT_EQ(chase.vehicle->GetVehicleStatus()->Health.Max, 300.f) << "the robot's toughness";
    // Counted once for the car here and once for the robot further down. The total stays at 1
    // across the handover; 2 would mean that the car had kept its slot, and 0 that the robot had
    // taken none.
    EXPECT_EQ(w.traffic->CurrentTransformersCount(), 1);

    Engine::SceneObject* robot = w.ChaseUntilDrop(*chase.autopilot);
    ASSERT_NE(robot, nullptr) << "the car never stopped to let its robot out";
    const Vector3 carAt = w.carAt;
    // Heights are dropped from the car's place, so the distance is along the ground and the car's
    // origin height does not add to it.
    EXPECT_LT(Math::Distance(Vector3(carAt.x, 0, carAt.z), Vector3(0, 0, 45)), 20.f) << "stopped near the hero";
    EXPECT_FALSE(chase.vehicle->gameObject().activeSelf()) << "the car is gone into the robot";
    EXPECT_EQ(w.PoolInUse("TransformerAutopilot"), 0) << "the autopilot went back with the car";
    EXPECT_EQ(w.traffic->CurrentTransformersCount(), 1) << "the car's slot freed, the robot's taken";

    Transformer* change = ChaseWorld::Change(*robot);
    auto* npc = robot->GetComponent<Game::BaseNPC>();
    ASSERT_NE(change, nullptr);
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(change->Transforming());
    ASSERT_NE(npc->CurrentController(), nullptr);
    EXPECT_FALSE(npc->CurrentController()->enabled()) << "no walking or aiming while half made";
    // The robot's origin lies 0.34 below the car's: a car with its origin at 0.5 leaves its robot
    // at 0.16. The 0.3 allowance takes in the last frame, in which the car may have moved on from
    // carAt.
    EXPECT_LT(Math::Distance(robot->transform().position(), carAt - Vector3(0, 0.34f, 0)), 0.3f)
        << "standing where the car was";

    w.Frames(kToRobot + 0.2f);
    EXPECT_EQ(change->CurrentForm(), TransformerForm::Robot);
    EXPECT_FALSE(change->Transforming());
    EXPECT_EQ(npc->LastDesturber.get(), w.hero) << "the hero is its target";
    // With no fighter's slot to be had, the finished robot gets the waiting controller and not the
    // smart one.
    EXPECT_EQ(npc->CurrentControllerType(), Game::NPCControllerType::Waiting);
    auto* waiting = dynamic_cast<Game::WaitingHumanoidController*>(npc->CurrentController());
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->enabled());
    EXPECT_EQ(waiting->CurrentWaitingType(), Game::WaitingType::FakeAiming);
    EXPECT_EQ(w.traffic->SmartQueueLength(), 1u) << "queued for a fighter's slot";

    // Raising the limit is all the test does: the queue has to notice the free slot by itself
    // within the half second that follows.
    w.traffic->MaxCountSmartControllers = 5; // a slot frees up: the robot goes for the hero
    w.Frames(0.5f);
    EXPECT_EQ(npc->CurrentControllerType(), Game::NPCControllerType::Smart);
    EXPECT_EQ(w.traffic->SmartQueueLength(), 0u);
    EXPECT_EQ(w.NewErrors(), "");
}

// The transformer count comes back to nought once, however the chase ends.
TEST(TransformerChase, TheTransformerSlotIsGivenBackExactlyOnce) {
    // The three ends follow the order of the chase: before the robot exists, while it is changing,
    // and once it stands.
    enum class End { CarReturnedWhileChasing, RobotReturnedMidChange, RobotReturnedAfterChange };
    struct Case {
        const char* name;
        End end;
    };
    const Case cases[] = {
        {"the car leaves the world while it chases", End::CarReturnedWhileChasing},
        {"the robot leaves the world half made", End::RobotReturnedMidChange},
        {"the robot leaves the world after the change", End::RobotReturnedAfterChange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so the count starts from nought and one case's leftovers
        // cannot hide another's.
        ChaseWorld w;
        w.traffic->MaxCountSmartControllers = 0;
        w.PlaceHero(Vector3(0, 0, 45), 180.f);
        const Game::Vehicle::TransformerCar chase = w.SpawnChase(Vector3(0.f), 0.f);
        ASSERT_NE(chase.autopilot, nullptr);
        // One second is too short for the car to reach a hero 45 units away, so no robot exists
        // yet and the car still holds the slot.
        if (c.end == End::CarReturnedWhileChasing) {
            w.Frames(1.f);
            // Handed straight to the pool without telling the chase, so the clean-up has to hang
            // on the return itself: the slot, the autopilot and the faction must all be undone by
            // it.
            w.pool->ReturnToPool(&chase.vehicle->gameObject());
            EXPECT_EQ(w.traffic->CurrentTransformersCount(), 0);
            EXPECT_EQ(w.PoolInUse("TransformerAutopilot"), 0);
            EXPECT_EQ(chase.vehicle->GetVehicleStatus()->Faction, Game::Faction::NoneFaction);
            continue;
        }
        Engine::SceneObject* robot = w.ChaseUntilDrop(*chase.autopilot);
        ASSERT_NE(robot, nullptr);
        Transformer* change = ChaseWorld::Change(*robot);
        auto* npc = robot->GetComponent<Game::BaseNPC>();
        // Kept before the return, because the NPC may no longer hold it afterwards. The change
        // switched this controller off, and one pooled in that state would be useless to the next
        // NPC that takes it.
        Game::BaseControllerNPC* held = npc->CurrentController();
        ASSERT_NE(held, nullptr);
        // The mid-change case skips this wait and goes on with the robot just let out.
        if (c.end == End::RobotReturnedAfterChange) w.Frames(kToRobot + 0.2f);
        EXPECT_EQ(w.traffic->CurrentTransformersCount(), 1);
        w.pool->ReturnToPool(robot);
        EXPECT_EQ(w.traffic->CurrentTransformersCount(), 0);
        EXPECT_FALSE(change->Inited()) << "the robot's change was taken down";
        EXPECT_FALSE(change->Transforming());
        EXPECT_TRUE(held->enabled()) << "its controller went back to the pool able to run";
        EXPECT_EQ(w.traffic->SmartQueueLength(), 0u) << "a robot gone leaves the queue";
        // Waits out the full length of a change after the return, so that a timer left running
        // would have ended and released the slot a second time by now.
        w.Frames(kToRobot + 0.2f);
        EXPECT_EQ(w.traffic->CurrentTransformersCount(), 0) << "given back once";
    }
}

// The robot's death reaches the autopilot that let it out only while that autopilot still stands for it.
TEST(TransformerChase, TheRobotsDeathIsHeardOnlyByItsOwnAutopilot) {
    // What happens to the autopilot between letting the robot out and the robot's death.
    enum class Then { Nothing, ChangeDropedCopKillEvent, DeInit };
    struct Case {
        const char* name;
        Then then;
        bool heard;
    };
    const Case cases[] = {
        {"the autopilot still stands for the robot", Then::Nothing, true},
        {"the autopilot let go of the robot's death", Then::ChangeDropedCopKillEvent, false},
        {"the autopilot was taken down for reuse", Then::DeInit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChaseWorld w;
        w.PlaceHero(Vector3(0, 0, 45), 180.f);
        // A bare autopilot on a bare car: nothing takes it down when it returns itself.
        Game::Vehicle::DrivableCar* car = w.Spawn("vehicles/TransformerTrafficCar", Vector3(0, 0, 40), 180.f);
        ASSERT_NE(car, nullptr);
        // Taken from the pool and put together by hand instead of through SpawnTransformerCar(),
        // which leaves the test in charge of when the autopilot is taken down.
        Engine::SceneObject* pilotObject = w.pool->GetFromPool(*w.Template("vehicles/TransformerAutopilot"));
        pilotObject->transform().SetParent(&car->transform(), false);
        auto* a = pilotObject->GetComponent<TransformerAutopilot>();
        a->InitChase(*car->MainRigidbody());
        // Called directly, with no chase before it. The robot must be out when the call returns,
        // as no frame is run before it is read.
        a->DropPassangers();
        ASSERT_NE(a->Robot(), nullptr) << w.NewErrors();
        EXPECT_TRUE(a->DriverExit);
        EXPECT_FALSE(a->IsWorking());
        // Both ways of letting go come after the drop, when the link to the robot's death exists,
        // and before Die(); in any other order the cases would prove nothing.
        if (c.then == Then::ChangeDropedCopKillEvent) a->ChangeDropedCopKillEvent();
        if (c.then == Then::DeInit) a->DeInit();
        // Robot() must still answer after either call above, as the death is raised on the robot
        // it returns.
        a->Robot()->GetComponent<Game::HitEntity>()->Die();
        EXPECT_EQ(a->DriverWasKilled, c.heard);
    }
}

// A robot NPC riding as its car is held: it neither walks nor aims from inside; out again it runs.
TEST(TransformerChase, ARobotNpcIsHeldWhileItRidesAsItsCar) {
    ChaseWorld w;
    Engine::SceneObject* robot = w.pool->GetFromPool(*w.Template("npc/TransformerRobot"), Vector3(0, 0, 20),
                                                     Math::Identity());
    ASSERT_NE(robot, nullptr);
    // Gives the NPC a moment to take up its controller, which is read just below.
    w.Frames(0.2f);
    Transformer* change = ChaseWorld::Change(*robot);
    auto* npc = robot->GetComponent<Game::BaseNPC>();
    ASSERT_NE(npc->CurrentController(), nullptr);
    change->Transform();
    // To the car takes 0.3 + 3.54 s, and with the margin 4.04 s; waiting for kToRobot alone would
    // end before the car form is reached.
    w.Frames(0.3f + kToRobot + 0.2f);
    ASSERT_EQ(change->CurrentForm(), TransformerForm::Car) << w.NewErrors();
    EXPECT_FALSE(npc->CurrentController()->enabled());
    // The same component puts the hero at the wheel when he is the one changing, so an NPC's
    // change must leave his interaction state alone.
    EXPECT_EQ(w.interactions->inVehicle, false) << "the hero was not put in the robot's car";
    // Immediate: no frame runs before the checks, so the form and the controller must both be
    // right when the call returns.
    change->ResetToRobotForm();
    EXPECT_EQ(change->CurrentForm(), TransformerForm::Robot);
    EXPECT_TRUE(npc->CurrentController()->enabled());
}

TEST(TransformerChase, ACarWhoseRobotTemplateIsNoTransformerStaysParkedAndSaysSo) {
    ChaseWorld w;
    Game::Vehicle::DrivableCar* car = w.Spawn("vehicles/TransformerTrafficCar", Vector3(0, 0, 40), 0.f);
    ASSERT_NE(car, nullptr);
    // Swapped on this one car for a template with no transformer in it, and before the drop, which
    // is when the robot is made.
    car->GetComponent<Game::Vehicle::CarTransformer>()->NPCRobotPrefab = w.Template("vehicles/PoliceOfficer");
    Engine::SceneObject* pilotObject = w.pool->GetFromPool(*w.Template("vehicles/TransformerAutopilot"));
    pilotObject->transform().SetParent(&car->transform(), false);
    auto* a = pilotObject->GetComponent<TransformerAutopilot>();
    a->InitChase(*car->MainRigidbody());
    a->DropPassangers();
    // A failed drop must leave the autopilot with no robot, and must not send the car back to the
    // pool as a successful one does.
    EXPECT_EQ(a->Robot(), nullptr);
    EXPECT_TRUE(car->gameObject().activeSelf()) << "the car stays";
    EXPECT_LT(Math::Magnitude(car->MainRigidbody()->velocity()), 0.01f) << "braked to a stop";
    // The message has to name the field, so that whoever set up the car can find the wrong entry.
    EXPECT_TRUE(w.world->log.Contains("NPCRobotPrefab names no robot", Engine::LogLevel::Error)) << w.NewErrors();
}

} // namespace
} // namespace VehicleTest
