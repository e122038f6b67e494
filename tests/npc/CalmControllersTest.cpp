// The calm and frightened controllers: standing, walking to a point behind the may-move sensor,
// strolling the sidewalks and turning back when held up, and fleeing with a kept sidestep.
#include "core/sectors/SectorManager.h"
#include "npc/controllers/PedestrianHumanoidController.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "npc/sensors/DummyNPCSensor.h"
#include "tests/npc/NpcWorld.h"
#include "world/TrafficManager.h"

namespace NpcTest {
namespace {

using Game::NPCControllerType;

TEST(CalmControllers, ASimpleNpcNeverGivenAPointStandsWhereItWasTaken) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/GangPistol", Vector3(3, 0, 4));
    // No move point was ever set, so after a second the NPC may have drifted by less than 0.05 and
    // must not be playing its walk.
    n.w.Step(60);
    EXPECT_FALSE(npc->NPCAnimator->GetBool("Walk"));
    EXPECT_LT(Engine::Math::Distance(npc->transform().position(), Vector3(3, 0, 4)), 0.05f);
}

TEST(CalmControllers, ItWalksToItsPointAndTheSensorHoldsItASecondAfterTheLastContact) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/GangPistol", Vector3(0.f));
    auto* simple = dynamic_cast<Game::SimpleHumanoidController*>(npc->CurrentController());
    ASSERT_NE(simple, nullptr);
    simple->SetMovePoint(Vector3(0, 0, 20));
    n.w.Step(60);
    EXPECT_TRUE(npc->NPCAnimator->GetBool("Walk"));
    const float walked = npc->transform().position().z;
    // Only the animator flag and this distance together show a walk: the flag alone could be set
    // on a body that stays put.
    EXPECT_GT(walked, 0.5f) << "the walk carries the body";

    Game::DummyNPCSensor* sensor = simple->ObstacleSensor.get();
    ASSERT_NE(sensor, nullptr);
    // The sensor is told of the contact by hand. The wall stands far off at (50, 0, 50), so it
    // cannot block the path itself and the stop comes from the sensor alone.
    sensor->OnTriggerStay(*n.Wall(Vector3(50, 0, 50), Vector3(1.f))->GetComponent<Engine::Collider>());
    n.w.Step(54); // 0.9 s
    EXPECT_FALSE(simple->IsMoving());
    EXPECT_FALSE(npc->NPCAnimator->GetBool("Walk"));
    // 54 and 12 frames make 66, or 1.1 s since the contact, so the hold of one second has run out.
    n.w.Step(12);
    EXPECT_TRUE(simple->IsMoving());
}

TEST(CalmControllers, TheRunnerFleesFromTheHeroWithoutADisturber) {
    NpcWorld n;
    n.Hero(Vector3(0.f));
    Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(0, 0, 5));
    auto* runner = dynamic_cast<Game::RunnerHumanoidController*>(npc->ChangeController(NPCControllerType::Runner));
    ASSERT_NE(runner, nullptr);
    n.w.Step(1);
    // The hero is at the origin and the NPC near z = 5, so the run point lies 5 further along the
    // same line, near z = 10. No disturber is set; the hero is what it flees from.
    EXPECT_NEAR(runner->MovePoint.z, npc->transform().position().z + 5.f, 0.01f);
    n.w.Step(90);
    EXPECT_GT(npc->transform().position().z, 6.f) << "it runs away";
}

TEST(CalmControllers, ARunnerBlockedAheadAndRightSidestepsLeftForFiveSeconds) {
    NpcWorld n;
    n.Hero(Vector3(0.f));
    Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(0, 0, 5));
    auto* runner = dynamic_cast<Game::RunnerHumanoidController*>(npc->ChangeController(NPCControllerType::Runner));
    npc->NPCRigidbody->isKinematic = true;
    npc->NPCAnimator->SetEnabled(false); // it stays where it is while the sidestep is read
    // The blocked flags are set directly in place of sensor contacts, which leaves left as the
    // open side.
    runner->frontBlocked = runner->rightBlocked = true;
    runner->CalculateRunPoint();
    // Straight flight is (0, 0, 1), and a fifth of the NPC's right vector is taken off before
    // normalizing. With right at (1, 0, 0) that gives about (-0.196, 0, 0.981).
    const Vector3 left = Engine::Math::Normalized(Vector3(0, 0, 1) - 0.2f * npc->transform().right());
    // For unit vectors a dot product of 1 means the same direction, so this compares headings
    // within a small tolerance.
    EXPECT_NEAR(Engine::Math::Dot(runner->StashedMoveVector(), left), 1.f, 1e-4f);
    EXPECT_FLOAT_EQ(runner->EvadeTimer(), 5.f);
    // With the flags cleared, a fresh calculation alone would go straight. The sidestep must come
    // from the stashed vector while its timer runs.
    runner->DropSensorStatus();
    runner->CalculateRunPoint();
    EXPECT_NEAR(Engine::Math::Dot(runner->StashedMoveVector(), left), 1.f, 1e-4f) << "kept without a block";
    EXPECT_NEAR(Engine::Math::Dot(Engine::Math::Normalized(runner->MovePoint - npc->transform().position()), left),
                1.f, 1e-4f);
    n.w.Step(240); // 4 s
    EXPECT_GT(runner->EvadeTimer(), 0.f) << "still sidestepping";
    // 240 and 70 frames make 310, about 5.2 s, just past the five-second timer. A zero stashed
    // vector stands for no sidestep.
    n.w.Step(70);
    EXPECT_EQ(runner->StashedMoveVector(), Vector3(0.f)) << "straight flight again";
}

TEST(CalmControllers, ACowardHitWhileRunningMostlyKeepsRunningFromTheNewDisturber) {
    NpcWorld n;
    n.Hero(Vector3(0.f));
    Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(0, 0, 5));
    Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(30, 0, 30));
    // A fixed seed makes the 350 draws, and so the share measured below, repeat from run to run.
    npc->SeedRandom(3);
    int runs = 0;
    for (int i = 0; i < 350; ++i) {
        // Every round starts from a running NPC with its health set up anew, so the rounds differ
        // only in the random draw.
        npc->ChangeController(NPCControllerType::Runner);
        NpcWorld::Status(*npc).Health.Setup();
        NpcWorld::Status(*npc).OnHit(Game::DamageType::MeleeHit, &NpcWorld::Status(*officer), 0.f, Vector3(0.f),
                                     Vector3(0.f));
        if (auto* runner = dynamic_cast<Game::RunnerHumanoidController*>(npc->CurrentController())) {
            ++runs;
            // The hero is present as well, so this shows that the runner took the officer who hit
            // it as its disturber.
            EXPECT_EQ(runner->Disturber.get(), &NpcWorld::Status(*officer));
        } else {
            EXPECT_EQ(npc->CurrentControllerType(), NPCControllerType::Waiting);
        }
    }
    // 5/7 of 350 is 250 runs, and the tolerance of 0.06 allows about 21 either way.
    EXPECT_NEAR(runs / 350.0, 5.0 / 7.0, 0.06);
}

TEST(CalmControllers, ADeadNpcsHitChangesNoController) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/GangPistol", Vector3(0.f));
    Game::HumanoidStatusNPC& status = NpcWorld::Status(*npc);
    auto* simple = dynamic_cast<Game::SimpleHumanoidController*>(npc->CurrentController());
    // Death is set by hand and the hit reaction called directly, so the controller's own handling
    // of a dead NPC is what gets tested.
    status.Dead = true;
    simple->ChangeControllerOnHit(&status);
    EXPECT_EQ(npc->CurrentController(), simple);
    EXPECT_EQ(npc->LastDesturber.get(), nullptr);
}

// A world with the sector and traffic templates in it, for pedestrians that need sidewalk points.
// The traffic manager is seeded so that its random choices repeat.
struct Sidewalks : NpcWorld {
    Game::TrafficManager* traffic = nullptr;
    Sidewalks() {
        Engine::Instantiate(w.scene(), *w.templates().Load("core/Sectors"));
        traffic = Engine::Instantiate(w.scene(), *w.templates().Load("world/Traffic"))
                      ->GetComponent<Game::TrafficManager>();
        traffic->SeedRandom(5);
    }
};

TEST(CalmControllers, APedestrianWithoutAPathTakesTheNearestSidewalkPoint) {
    Sidewalks s;
    ASSERT_FALSE(s.traffic->listPointsSidewalk().empty());
    const Game::Traffic::RoadPoint* point = s.traffic->listPointsSidewalk()[0];
    Game::HumanoidNPC* npc = s.Npc("npc/Pedestrian", point->Point + Vector3(0.2f, 0, 0.1f));
    auto* walker = dynamic_cast<Game::PedestrianHumanoidController*>(npc->CurrentController());
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(walker->CurrentFromPoint(), nullptr);
    // The NPC starts slightly off the point, so the expected start comes from the traffic
    // manager's own search, not from assuming that this point is the nearest.
    EXPECT_EQ(walker->CurrentFromPoint(),
              s.traffic->FindClosestPedestrianPoint(point->Point + Vector3(0.2f, 0, 0.1f)));
    EXPECT_NE(walker->CurrentToPoint(), nullptr);
    // Lines count from 1 up to and including the point's LineCount.
    EXPECT_GE(walker->CurrentLine(), 1);
    EXPECT_LE(walker->CurrentLine(), walker->CurrentFromPoint()->LineCount);
}

TEST(CalmControllers, APedestrianHeldUpForMoreThanFourSecondsTurnsBack) {
    Sidewalks s;
    const Game::Traffic::RoadPoint* point = s.traffic->listPointsSidewalk()[0];
    Game::HumanoidNPC* npc = s.Npc("npc/Pedestrian", point->Point);
    auto* walker = dynamic_cast<Game::PedestrianHumanoidController*>(npc->CurrentController());
    ASSERT_NE(walker->CurrentToPoint(), nullptr);
    // Both ends are noted before the hold, because turning back is recognized by their having
    // changed places.
    Game::Traffic::RoadPoint* from = walker->CurrentFromPoint();
    Game::Traffic::RoadPoint* to = walker->CurrentToPoint();
    Game::DummyNPCSensor* sensor = walker->ObstacleSensor.get();
    Engine::Collider& crowd = *s.Wall(Vector3(50, 0, 50), Vector3(1.f))->GetComponent<Engine::Collider>();
    // The contact is renewed every frame, since the sensor lets go a second after the last one.
    // The wall is far away and only feeds the sensor.
    for (int i = 0; i < 270; ++i) { // 4.5 s held
        sensor->OnTriggerStay(crowd);
        s.w.Step(1);
    }
    EXPECT_EQ(walker->CurrentFromPoint(), to);
    EXPECT_EQ(walker->CurrentToPoint(), from);
}

} // namespace
} // namespace NpcTest
