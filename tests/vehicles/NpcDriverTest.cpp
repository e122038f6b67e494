// The NPC at the wheel: seated and posed with a seat status, walking out by the getting-out sequence (its
// exit point, timing, crime and the officer's physics), thrown out as a ragdoll, killed in the seat, and the
// pedestrian slots the drivers who come out take and give back.
#include "tests/vehicles/PoliceFixture.h"

#include "npc/DriverStatus.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::DrivableCar;
using Game::Vehicle::DummyDriver;

// Follows an NPC driver from his seat to the street and back into the pools. Many tests seat an
// officer with SeatedPolice, send him out through InitOutOfVehicle, the timed walk, or
// DropRagdoll, the immediate throw, and find the resulting NPC with Officers. The driver at the
// wheel is only a placeholder with a model and a seat status; the NPC who comes out is a separate
// object, so health, disturber and water state have to be carried over. Tests with several cases
// build a new world for each, which keeps the journal, the counts and the pools apart.
struct SeatedCar {
    DrivableCar* car = nullptr;
    DummyDriver* driver = nullptr;
};

// The car has to exist before an officer can be seated in it. The pointers returned own nothing
// and are good only while the world lives; tests go on reading the driver through them after he
// has gone back to the pool.
SeatedCar SeatedPolice(PoliceWorld& v, const Vector3& at = Vector3(0, 0, 0)) {
    SeatedCar s;
    s.car = v.Spawn("vehicles/Police", at);
    s.driver = v.SeatOfficer(*s.car);
    return s;
}

// Finds a node by its path below the root and gives null when there is none, so callers assert the
// result before using it.
Engine::Transform* Bone(Engine::SceneObject& root, const char* path) { return root.transform().Find(path); }

TEST(NpcDriver, ASeatedOfficerIsPosedLikeTheCarsSkeletonAndTheCarKnowsHisSeat) {
    PoliceWorld v;
    SeatedCar s = SeatedPolice(v);
    ASSERT_TRUE(s.driver->HaveDriver());
    ASSERT_TRUE(s.driver->DriverOnVehicle());
    Engine::SceneObject* model = s.driver->InitedDriverModel();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->transform().IsChildOf(s.driver->transform()));
    auto* specific = s.car->VehicleSpecificPrefab.get();
    const Engine::Transform* sourceLeg = Bone(*specific->Skeleton, "Hips/LeftUpperLeg");
    const Engine::Transform* seatedLeg = Bone(*model, "Hips/LeftUpperLeg");
    ASSERT_TRUE(sourceLeg && seatedLeg);
    EXPECT_LT(Math::Angle(seatedLeg->localRotation(), sourceLeg->localRotation()), 0.01f) << "legs bent to sit";
    EXPECT_NEAR(Math::Distance(model->transform().localPosition(), specific->Skeleton->transform().localPosition()),
                0.f, 1e-4f);
    ASSERT_NE(s.driver->DriverStatus.get(), nullptr);
    // The car refers to its driver twice: CurrentDriver is the seat status that takes damage,
    // DummyDriver is the placeholder that runs the exits.
    EXPECT_EQ(s.car->CurrentDriver.get(), s.driver->DriverStatus.get());
    EXPECT_EQ(s.car->DummyDriver.get(), s.driver);
    const Engine::Transform& seat = s.driver->DriverStatus->transform();
    EXPECT_TRUE(seat.IsChildOf(s.car->transform()));
    // Local positions again, so the check does not depend on where the car stands.
    EXPECT_NEAR(Math::Distance(seat.localPosition(), specific->DriverStatusPosition), 0.f, 1e-4f);
    EXPECT_EQ(s.driver->DriverStatus->Faction, Game::Faction::Police);
}

TEST(NpcDriver, APoseCopiesOnlyNodesWithANamesakeInTheSource) {
    PoliceWorld v;
    Engine::SceneObject* source = v.world->Create("Source");
    Engine::SceneObject* sourceArm = v.world->Create("Arm", source);
    sourceArm->transform().SetLocalPosition(Vector3(1, 2, 3));
    Engine::SceneObject* model = v.world->Create("Model");
    Engine::SceneObject* arm = v.world->Create("Arm", model);
    Engine::SceneObject* tail = v.world->Create("Tail", model);
    tail->transform().SetLocalPosition(Vector3(0, 0, -1));
    // The roots have different names, yet the scale is expected to arrive: the pair passed in is
    // copied as it is, and only the nodes below are matched by name.
    source->transform().SetLocalScale(Vector3(2.f));
    DummyDriver::CopyTransformRecurse(&source->transform(), &model->transform());
    EXPECT_EQ(model->transform().localScale(), Vector3(2.f));
    // The local position arrives unchanged as (1, 2, 3), not multiplied by the root's scale of 2.
    EXPECT_EQ(arm->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(tail->transform().localPosition(), Vector3(0, 0, -1)) << "no namesake: kept";
    DummyDriver::CopyTransformRecurse(nullptr, &model->transform()); // nothing to copy from: no crash
}

// Each way out: who let the driver out, where he stands, how long the sequence takes and what it costs.
TEST(NpcDriver, TheWayOutDependsOnWhetherTheDriverIsForcedAndAlive) {
    struct Case {
        const char* name;
        bool force;
        bool dead;
        // Index for EnterFromPosition: 0 for an unforced exit, 2 for a forced one, 4 for a dead
        // driver.
        int exitPoint;
        // Length of the whole sequence. At 2.8 the checks fall at 0.1, at 0.1 + 1.4 = 1.5 while it
        // still runs, and at 1.5 + 1.4 + 0.1 = 3.0, just after its end.
        float seconds;
        int crimes;
    };
    const Case cases[] = {{"an officer let out of his car", false, false, 0, 2.8f, 0},
                          {"a live driver pulled out by the hero", true, false, 2, 3.f, 1},
                          {"a driver shot dead, taken out by the hero", false, true, 4, 1.7f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PoliceWorld v;
        SeatedCar s = SeatedPolice(v);
        // He must be dead before the exit starts, because the exit point and the duration depend
        // on it.
        if (c.dead) s.driver->DriverDie();
        int exits = 0;
        s.driver->DummyExitEvent.Add([&exits] { ++exits; });
        const Engine::Transform* point = s.car->EnterFromPosition(c.exitPoint);
        ASSERT_NE(point, nullptr);
        const int crimesBefore = v.journal.crimes;
        s.driver->InitOutOfVehicle(c.force, v.hero, false);
        // Already false when the call returns, before a single frame has run.
        EXPECT_FALSE(s.driver->DriverOnVehicle());
        v.Frames(0.1f);
        std::vector<Game::BaseNPC*> officers = v.Officers();
        ASSERT_EQ(officers.size(), 1u);
        Game::BaseNPC* officer = officers.front();
        EXPECT_EQ(officer->CurrentControllerType(), Game::NPCControllerType::VehicleInteractions);
        EXPECT_LT(Math::Distance(officer->transform().position(), point->position()), 0.3f) << "at the exit point";
        EXPECT_TRUE(officer->transform().IsChildOf(s.car->transform())) << "rides with the car at first";
        // A kinematic body is not moved by forces or collisions, so physics cannot disturb him
        // during the sequence.
        EXPECT_TRUE(officer->NPCRigidbody->isKinematic);
        EXPECT_EQ(v.journal.crimes - crimesBefore, c.crimes);
        // The hero is recorded even for the unforced exit, which is not a crime.
        EXPECT_EQ(officer->LastDesturber.get(), v.hero);

        v.Frames(c.seconds * 0.5f);
        EXPECT_EQ(officer->transform().parent(), nullptr) << "on his own feet halfway";
        EXPECT_EQ(exits, 0);
        v.Frames(c.seconds * 0.5f + 0.1f);
        EXPECT_EQ(exits, 1) << "the exit is told once, at the end";
        EXPECT_FALSE(s.driver->gameObject().activeSelf()) << "the placeholder went back to the pool";
        EXPECT_EQ(s.car->CurrentDriver.get(), nullptr);
        // A dead driver stays down, so the checks for restored physics and an upright stance apply
        // only to the living.
        if (c.dead) {
            EXPECT_TRUE(officer->StatusNpc->Dead) << "a dead driver dies when his exit ends";
        } else {
            EXPECT_FALSE(officer->NPCRigidbody->isKinematic);
            EXPECT_FALSE(officer->GetComponent<Engine::CapsuleCollider>()->isTrigger) << "solid again";
            EXPECT_EQ(officer->QuietControllerType, Game::NPCControllerType::Pedestrian);
            EXPECT_NE(officer->CurrentControllerType(), Game::NPCControllerType::VehicleInteractions);
            EXPECT_NEAR(officer->transform().up().y, 1.f, 1e-3f) << "upright";
        }
        EXPECT_EQ(v.NewErrors(), "");
    }
}

TEST(NpcDriver, ASecondDisturbanceMakesNoSecondNpc) {
    PoliceWorld v;
    SeatedCar s = SeatedPolice(v);
    s.driver->InitOutOfVehicle(false, v.hero, false);
    // No frame runs between the three calls, so the first must mark the driver as gone at once.
    // Had the forced exit or the drop got through, each would have added a crime, as the other
    // tests show.
    s.driver->InitOutOfVehicle(true, v.hero, false);
    s.driver->DropRagdoll(v.hero, Vector3(0, 1, 0), false, false, 0.f);
    v.Frames(0.2f);
    EXPECT_EQ(v.Officers().size(), 1u);
    EXPECT_EQ(v.journal.crimes, 0) << "only the first, unforced exit counted";
}

TEST(NpcDriver, AWoundedDriverWalksAwayWounded) {
    PoliceWorld v;
    SeatedCar s = SeatedPolice(v);
    // Set on the seat status and expected on the NPC's own StatusNpc, so the wound has to be
    // copied from one object to the other.
    s.driver->DriverStatus->Health.Current = 37.f;
    s.driver->InitOutOfVehicle(false, v.hero, false);
    v.Frames(0.1f);
    ASSERT_EQ(v.Officers().size(), 1u);
    EXPECT_FLOAT_EQ(v.Officers().front()->StatusNpc->Health.Current, 37.f);
}

TEST(NpcDriver, ADriverSinkingWithHisCarIsThrownOutAsARagdollUnderTheSurface) {
    PoliceWorld v;
    SeatedCar s = SeatedPolice(v);
    s.driver->DropRagdoll(nullptr, Vector3(0.f), false, true, 3.f);
    // No frames are stepped here: the ragdoll is there as soon as DropRagdoll returns.
    ASSERT_EQ(v.Officers().size(), 1u);
    // The water fields belong to the humanoid status, so the base pointer is cast, and the
    // assertion stops the test if the NPC has another kind.
    auto* status = dynamic_cast<Game::HumanoidStatusNPC*>(v.Officers().front()->StatusNpc.get());
    ASSERT_NE(status, nullptr);
    // The height passed in is lowered by 1.6 on its way to the ragdoll, so 3 becomes 1.4.
    EXPECT_FLOAT_EQ(status->LastWaterHeight, 3.f - 1.6f);
    EXPECT_TRUE(status->IsInWater);
    // He cannot get up, which would be a crime had the hero been named; with a null disturber
    // nothing is recorded.
    EXPECT_EQ(v.journal.crimes, 0) << "nobody disturbed him";
    EXPECT_FALSE(s.driver->gameObject().activeSelf());
    EXPECT_FALSE(s.driver->HaveDriver());
}

TEST(NpcDriver, AKickedOutDriverWhoCannotGetUpIsACrimeAndOneWhoCanIsAnAttack) {
    for (bool canWakeUp : {false, true}) {
        SCOPED_TRACE(canWakeUp ? "gets up" : "stays down");
        PoliceWorld v;
        SeatedCar s = SeatedPolice(v);
        // Taken before the drop, while he is still seated, because the journal is expected to name
        // this seat as the one attacked.
        Game::HitEntity* seat = s.driver->DriverStatus.get();
        s.driver->DropRagdoll(v.hero, Vector3(0, 1, 0), canWakeUp, false, 0.f);
        EXPECT_EQ(v.journal.crimes, canWakeUp ? 0 : 1);
        EXPECT_EQ(v.journal.attacked.size(), canWakeUp ? 1u : 0u);
        // EXPECT_EQ does not stop the test, so the list is checked again before front, which is
        // undefined on an empty vector.
        if (canWakeUp && !v.journal.attacked.empty()) {
            EXPECT_EQ(v.journal.attacked.front(), seat);
        }
    }
}

TEST(NpcDriver, ADriverKilledInHisSeatSlumpsAndHisPoliceCarLetsHimOut) {
    PoliceWorld v;
    v.PlaceHero(Vector3(0, 0, 15), 0.f);
    Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
    ASSERT_NE(police.driver, nullptr);
    Engine::SceneObject* model = police.driver->InitedDriverModel();
    // Death starts at the seat status and not with DriverDie, so this covers the whole chain from
    // seat to placeholder to autopilot. No frame is stepped, so all of it must happen within the
    // call.
    police.driver->DriverStatus->Die();
    EXPECT_TRUE(police.driver->DriverDead);
    const Engine::Transform* spine = Bone(*model, "Hips/Spine");
    const Engine::Transform* deadSpine = Bone(*police.vehicle->VehicleSpecificPrefab->SkeletonDead, "Hips/Spine");
    ASSERT_TRUE(spine && deadSpine);
    EXPECT_LT(Math::Angle(spine->localRotation(), deadSpine->localRotation()), 0.01f) << "slumped";
    EXPECT_TRUE(police.autopilot->DriverExit);
    EXPECT_TRUE(police.autopilot->DriverWasKilled);
    EXPECT_FALSE(police.autopilot->IsWorking());
}

// Only drivers who come out alive count as pedestrians, and each gives back exactly the slot it took.
TEST(NpcDriver, DriversWhoComeOutTakeAndGiveBackPedestrianSlotsOnlyWhenAlive) {
    struct Case {
        const char* name;
        bool dead;
        bool thrown;
        // How far the pedestrian count should rise while he is out: one for a living driver, none
        // for a dead one.
        int whileOut;
    };
    const Case cases[] = {{"alive, walked out", false, false, 1},
                          {"alive, thrown out", false, true, 1},
                          {"dead, taken out", true, false, 0},
                          {"dead, thrown out", true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PoliceWorld v;
        // Read before the officer is seated, so a slot wrongly taken by the seating itself would
        // show up too.
        const int before = v.traffic->CurrentPedestrianCount();
        SeatedCar s = SeatedPolice(v);
        if (c.dead) s.driver->DriverDie();
        if (c.thrown)
            s.driver->DropRagdoll(nullptr, Vector3(0.f), false, false, 0.f);
        else
            s.driver->InitOutOfVehicle(true, v.hero, false);
        v.Frames(0.2f);
        ASSERT_EQ(v.Officers().size(), 1u);
        EXPECT_EQ(v.traffic->CurrentPedestrianCount() - before, c.whileOut);
        // With the 0.2 above this makes 3.7 seconds, longer than the slowest exit of 3, so the
        // walk is over before the NPCs are returned.
        v.Frames(3.5f);
        for (Game::BaseNPC* npc : v.Officers()) v.pool->ReturnToPool(&npc->gameObject());
        // A dead driver took no slot, so giving one back for him would leave the count one too
        // low.
        EXPECT_EQ(v.traffic->CurrentPedestrianCount(), before) << "back to the truth, never below";
    }
}

TEST(NpcDriver, APoliceCarGoingBackTakesItsOfficerSeatedOrHalfwayOutWithIt) {
    for (bool leaving : {false, true}) {
        SCOPED_TRACE(leaving ? "half-way out of the door" : "seated");
        PoliceWorld v;
        v.PlaceHero(Vector3(0, 0, 300), 0.f);
        Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
        ASSERT_NE(police.driver, nullptr);
        EXPECT_EQ(v.PoolInUse("PoliceDriverModel"), 1);
        EXPECT_EQ(v.PoolInUse("PoliceDriverSeat"), 1);
        if (leaving) {
            police.driver->InitOutOfVehicle(false, v.hero, false);
            // Half a second into an exit of 2.8 seconds, so the officer is out of his seat but his
            // sequence is still running.
            v.Frames(0.5f);
            ASSERT_EQ(v.PoolInUse("PoliceOfficer"), 1);
        }
        // Only the car is returned; its placeholder, model, seat, officer and autopilot have to
        // follow without being returned one by one.
        v.pool->ReturnToPool(&police.vehicle->gameObject());
        for (const char* pool : {"PoliceDriver", "PoliceDriverModel", "PoliceDriverSeat", "PoliceOfficer", "PoliceAutopilot"})
            EXPECT_EQ(v.PoolInUse(pool), 0) << pool;
        if (leaving) {
            // The interrupted exit had made the officer kinematic and a trigger. An officer taken
            // from the pool afterwards must not carry that over.
            Engine::SceneObject* officer = v.pool->GetFromPool(*v.Template("vehicles/PoliceOfficer"));
            auto* npc = officer->GetComponent<Game::BaseNPC>();
            EXPECT_FALSE(npc->NPCRigidbody->isKinematic) << "its physics given back";
            EXPECT_FALSE(officer->GetComponent<Engine::CapsuleCollider>()->isTrigger);
        }
        Game::Vehicle::PoliceCar again = v.SpawnPolice(Vector3(20, 0, 0), 0.f);
        ASSERT_NE(again.driver, nullptr);
        int models = 0;
        for (Engine::Transform* child : again.driver->transform().children())
            models += child->gameObject().name().find("PoliceDriverModel") == 0 ? 1 : 0;
        EXPECT_EQ(models, 1) << "one officer at the wheel, not two";
    }
}

TEST(NpcDriver, ADriverWithoutAModelTemplateSeatsNobody) {
    PoliceWorld v;
    DrivableCar* car = v.Spawn("vehicles/Police", Vector3(0, 0, 0));
    Engine::SceneObject* object = v.pool->GetFromPool(*v.Template("vehicles/PoliceDriver"));
    auto* driver = object->GetComponent<DummyDriver>();
    // Cleared on the pooled instance before InitDriver, which then has no model to seat.
    driver->DriverModel = nullptr;
    driver->InitDriver(*car);
    EXPECT_FALSE(driver->HaveDriver());
    // Asking an empty seat to let its driver out must do nothing: no officer may appear.
    driver->InitOutOfVehicle(false, v.hero, false);
    v.Frames(0.2f);
    EXPECT_TRUE(v.Officers().empty());
}

} // namespace
} // namespace VehicleTest
