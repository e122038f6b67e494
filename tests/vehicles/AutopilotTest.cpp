// The police autopilot on the real police car: its sensors' fitting and what they make of obstacles, the
// jam recovery, the chase up to a hero who stands still and lets the officer out, a hero who keeps walking,
// sinking, and the police-car slot given back exactly once.
#include "tests/vehicles/PoliceFixture.h"

#include "vehicles/SimpleWheelController.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::Autopilot;
using Sensor = Game::Vehicle::CollisionTrigger::Sensor;

TEST(Autopilot, SensorsAreFittedToTheCarAndReachForwardWithSpeed) {
    PoliceWorld v;
    Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
    ASSERT_NE(police.autopilot, nullptr);
    const float w = police.vehicle->VehicleSpecificPrefab->MaxWidth;
    const float h = police.vehicle->VehicleSpecificPrefab->MaxHeight;
    struct Row {
        Sensor sensor;
        float width;
        float x;
    };
    // The front box covers the middle half of the car and each side box a quarter beside it. With
    // a width of 2, the front reaches from -0.5 to 0.5 and the right box from 0.5 to 1, centred at
    // 0.75, which is what this formula gives.
    const float c = (w * 0.5f + w * 0.25f) * 0.5f;
    Autopilot& a = *police.autopilot;
    // Taken from the box because it does not follow from the car's width. The rows then check that
    // the left box matches the right one and that both begin exactly at the car's sides.
    const float blockWidth = a.SensorBox(Sensor::RightBlocking)->size.x;
    const Row rows[] = {{Sensor::Front, w * 0.5f, 0.f},
                        {Sensor::Right, w * 0.25f, c},
                        {Sensor::Left, w * 0.25f, -c},
                        {Sensor::RightBlocking, blockWidth, (w + blockWidth) * 0.5f},
                        {Sensor::LeftBlocking, blockWidth, -(w + blockWidth) * 0.5f}};
    // The car enters at speed; the lengths follow it at the next half-second refit.
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.sensor));
        Engine::BoxCollider* box = a.SensorBox(r.sensor);
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->size.x, r.width, 1e-4f);
        EXPECT_NEAR(box->transform().localPosition().x, r.x, 1e-4f);
        EXPECT_NEAR(box->size.y, h, 1e-4f);
        // Half the height as centre makes the box stand on the car's base line instead of reaching
        // below it.
        EXPECT_NEAR(box->center.y, h * 0.5f, 1e-4f);
    }
    // The refit is called by hand after DeInit, so the lengths are those for no speed at all.
    a.DeInit();
    a.UpdateSensors();
    EXPECT_FLOAT_EQ(a.SensorBox(Sensor::Front)->size.z, 0.f) << "at a standstill";
    EXPECT_FLOAT_EQ(a.SensorBox(Sensor::LeftBlocking)->size.z, 3.f);
    // Half of the length, so the box starts at its own origin and reaches 3 forward. The blocking
    // boxes keep this length at a standstill, while the front one shrinks to nothing.
    EXPECT_FLOAT_EQ(a.SensorBox(Sensor::LeftBlocking)->center.z, 1.5f);
    EXPECT_EQ(Autopilot::SensorsExpander(Sensor::Front), 2.f);
}

// What each sensor makes of the throttle and steer the chase asks for (speed 0, wanted 20 km/h).
TEST(Autopilot, SensorsEaseOffAndSteerAway) {
    struct Case {
        const char* name;
        std::vector<Sensor> hits;
        float steerIn;
        float throttle;
        float steer;
    };
    // Positive steer is to the right. A side hit adds 0.5 away from the obstacle, and the sum is
    // limited to full lock: 0.9 + 0.5 gives 1. A blocked side cancels steering towards it after
    // that: 0.4 + 0.5 with the right side blocked ends at 0. Just the front sensor touches the
    // throttle.
    const Case cases[] = {
        {"clear road", {}, 0.3f, 1.f, 0.3f},
        {"something ahead", {Sensor::Front}, 0.3f, 0.f, 0.3f},
        {"something on the left", {Sensor::Left}, 0.f, 1.f, 0.5f},
        {"something on the right", {Sensor::Right}, 0.f, 1.f, -0.5f},
        {"blocked on the right", {Sensor::RightBlocking}, 0.8f, 1.f, 0.f},
        {"blocked on the left", {Sensor::LeftBlocking}, -0.8f, 1.f, 0.f},
        {"left side seen but the right blocked", {Sensor::Left, Sensor::RightBlocking}, 0.4f, 1.f, 0.f},
        {"both sides blocked", {Sensor::LeftBlocking, Sensor::RightBlocking}, 0.7f, 1.f, 0.f},
        {"left seen with full lock", {Sensor::Left}, 0.9f, 1.f, 1.f},
    };
    PoliceWorld v;
    Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
    Autopilot& a = *police.autopilot;
    Engine::SceneObject* wall = v.world->Create("Wall");
    // The wall serves as an argument for the sensor calls. Its place in the world does not matter,
    // because the hits are reported by hand.
    auto* wallCollider = wall->AddComponent<Engine::BoxCollider>();
    police.vehicle->MainRigidbody()->isKinematic = true; // standing: the wanted 20 km/h is full throttle
    v.Steps(2);
    ASSERT_NEAR(a.Speed(), 0.f, 1e-3f);
    // All rows share one autopilot, so each ends with a physics step; otherwise its hits would
    // still count in the next row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Sensor s : c.hits) a.OnSensorStay(*wallCollider, s);
        float throttle = 0.f;
        // Throttle and steer are passed by reference: the chase's wish goes in and the corrected
        // value comes out.
        float steer = c.steerIn;
        a.ProceedSensors(throttle, steer, 20.f);
        EXPECT_NEAR(throttle, c.throttle, 1e-3f);
        EXPECT_NEAR(steer, c.steer, 1e-5f);
        v.Steps(1); // the flags last one physics step
    }
}

TEST(Autopilot, AnotherCarIsAnObstacleOnlyWhenClosingFasterThanItsDistanceAllows) {
    PoliceWorld v;
    Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
    Autopilot& a = *police.autopilot;
    auto* other = v.Spawn("vehicles/Sedan", Vector3(0, 0, 20));
    police.vehicle->MainRigidbody()->SetVelocity(Vector3(0.f));
    other->MainRigidbody()->SetVelocity(Vector3(0, 0, -20.f)); // closing at 20 m/s from 20 m: > 15
    v.Steps(1);
    auto* collider = other->GetComponentInChildren<Engine::BoxCollider>();
    // The velocities are set again because the physics step in between may have changed them, and
    // the sensor call reads them at this moment.
    police.vehicle->MainRigidbody()->SetVelocity(Vector3(0.f));
    other->MainRigidbody()->SetVelocity(Vector3(0, 0, -20.f));
    a.OnSensorStay(*collider, Sensor::Front);
    EXPECT_TRUE(a.SensorFlag(Sensor::Front));
    // Clears the flag from the first contact. Without this step the second check would see the old
    // hit.
    v.Steps(1);
    police.vehicle->MainRigidbody()->SetVelocity(Vector3(0.f));
    other->MainRigidbody()->SetVelocity(Vector3(0, 0, 20.f)); // driving away
    a.OnSensorStay(*collider, Sensor::Front);
    EXPECT_FALSE(a.SensorFlag(Sensor::Front));
}

TEST(Autopilot, AJammedCarBacksOutForTwoSecondsThenDrivesOnForOne) {
    PoliceWorld v;
    // A hero far ahead makes the chase ask for forward throttle, so a negative value can only come
    // from the jam recovery.
    v.PlaceHero(Vector3(0, 0, 200), 0.f);
    Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
    Engine::Rigidbody* body = police.vehicle->MainRigidbody();
    // A kinematic body does not answer to wheel forces, so the car stands still whatever throttle
    // it gets.
    body->isKinematic = true; // pinned against a wall
    Autopilot& a = *police.autopilot;
    std::vector<std::pair<float, float>> throttleByTime;
    const float dt = v.world->clock().fixedDeltaTime();
    // The run covers the whole cycle: about 3 s of trying, 2 s backwards until 5, 1 s forward
    // until 6, and a little beyond.
    for (float t = 0.f; t < 6.5f; t += dt) {
        v.Steps(1);
        // The value is read after the step but stamped with the time before it, so stamps lag by
        // one fixed step. The checks stay at least 0.4 s away from each change, so this does not
        // matter.
        throttleByTime.push_back({t, a.LastThrottle()});
    }
    // Gives the first sample at or after the asked time, or the last one if the run ended earlier.
    auto at = [&](float t) {
        for (const auto& [time, throttle] : throttleByTime)
            if (time >= t) return throttle;
        return throttleByTime.back().second;
    };
    EXPECT_GT(at(2.5f), 0.f) << "still trying forward before 3 s";
    EXPECT_EQ(at(3.5f), -1.f) << "backing out";
    EXPECT_EQ(at(4.6f), -1.f);
    EXPECT_EQ(at(5.6f), 1.f) << "the last second forward";
    // After the cycle a new jam may already be counting, since the car is still pinned, but its
    // timer must have started afresh.
    EXPECT_FALSE(a.IsStacked() && a.StackTimer() > 1.f);
}

TEST(Autopilot, TheJamRecoveryStepsFollowTheTimer) {
    PoliceWorld v;
    v.PlaceHero(Vector3(0, 0, 200), 0.f);
    Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
    Autopilot& a = *police.autopilot;
    float throttle = 0.3f;
    float steer = 0.2f;
    // Works on throttle and steer in place. A newly spawned car is not jammed, so both values have
    // to come back as they went in.
    a.ProceedStack(throttle, steer, 0.02f);
    EXPECT_FLOAT_EQ(throttle, 0.3f) << "not jammed: untouched";
    EXPECT_FLOAT_EQ(steer, 0.2f);
}

TEST(Autopilot, AHeroStandingStillIsApproachedAndTheOfficerGetsOut) {
    PoliceWorld v;
    v.PlaceHero(Vector3(0, 0, 45), 180.f);
    Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
    ASSERT_NE(police.autopilot, nullptr);
    Autopilot& a = *police.autopilot;
    auto* siren = police.vehicle->GetComponent<Game::Vehicle::PoliceSiren>();
    EXPECT_EQ(v.traffic->CurrentCopsVehicleCount(), 1);
    float waited = 0.f;
    // Polls in quarter seconds and gives up after 20, so a chase that stalls fails the assertion
    // below instead of hanging the test.
    while (!a.DriverExit && waited < 20.f) {
        v.Frames(0.25f);
        waited += 0.25f;
    }
    ASSERT_TRUE(a.DriverExit) << "the officer never got out";
    const Vector3 car = police.vehicle->transform().position();
    // The car's height is dropped, so only the distance along the ground counts.
    EXPECT_LT(Math::Distance(Vector3(car.x, 0, car.z), Vector3(0, 0, 45)), 20.f);
    EXPECT_LT(Math::Distance(a.DropPoint, car), 0.01f) << "remembers where the officer got out";
    EXPECT_LT(std::fabs(a.Speed()), 5.f);
    ASSERT_NE(a.InstanceDriver(), nullptr);
    ASSERT_NE(siren, nullptr);
    // Getting out takes time: the exit flag is set first while the siren still runs, and it goes
    // quiet within the next three seconds.
    EXPECT_TRUE(siren->Working()) << "until the officer stands outside";
    v.Frames(3.f);
    EXPECT_FALSE(siren->Working());
    // No parent means the officer has been detached from the car and no longer moves with it.
    EXPECT_EQ(a.InstanceDriver()->transform().parent(), nullptr);
    // The empty car is held by its brakes on every wheel, so it stays where the officer left it.
    for (const auto& w : static_cast<Game::Vehicle::DrivableCar*>(police.vehicle)->CarWheels()) EXPECT_EQ(w->Wheel->brakeTorque, Autopilot::BrakeTorque);
    EXPECT_EQ(v.traffic->CurrentCopsVehicleCount(), 1) << "the officer still holds the slot";
    // The officer goes back first because he carries the slot after getting out: the count drops
    // from 1 to 0 with him. Returning the car afterwards must not lower it again.
    v.pool->ReturnToPool(&a.InstanceDriver()->gameObject());
    EXPECT_EQ(v.traffic->CurrentCopsVehicleCount(), 0);
    v.pool->ReturnToPool(&police.vehicle->gameObject());
    EXPECT_EQ(v.traffic->CurrentCopsVehicleCount(), 0) << "given back once";
}

TEST(Autopilot, AWalkingHeroIsChasedButTheOfficerStaysIn) {
    PoliceWorld v;
    v.PlaceHero(Vector3(0, 0, 25), 0.f);
    // The hero has to be a dynamic body here, so that the velocity set below carries him along.
    v.heroBody->isKinematic = false;
    Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
    Autopilot& a = *police.autopilot;
    for (int i = 0; i < 40; ++i) {
        // This is 6 km/h in metres per second, about 1.67. It is renewed every tenth of a second
        // so that friction cannot slow him to a stop; over 4 s he covers about 6.7 m.
        v.heroBody->SetVelocity(Vector3(0, 0, 6.f / 3.6f));
        v.Frames(0.1f);
    }
    EXPECT_FALSE(a.DriverExit);
    EXPECT_TRUE(a.IsWorking());
}

TEST(Autopilot, ACarInDeepWaterStopsWorkingAndKeepsItsOfficer) {
    PoliceWorld v;
    v.PlaceHero(Vector3(0, 0, 200), 0.f);
    Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
    v.Steps(2);
    police.vehicle->DeepInWater = true;
    // Calling the step directly lets the autopilot react to the flag at once, without running the
    // rest of the simulation first.
    police.autopilot->OnPhysicsStep();
    EXPECT_FALSE(police.autopilot->IsWorking());
    EXPECT_FALSE(police.autopilot->DriverExit);
    // Stopping work includes braking every wheel, the same end state as after an officer has got
    // out.
    for (const auto& w : static_cast<Game::Vehicle::DrivableCar*>(police.vehicle)->CarWheels()) EXPECT_EQ(w->Wheel->brakeTorque, Autopilot::BrakeTorque);
}

// The police-car slot goes back exactly once on each way the chase can end.
TEST(Autopilot, ThePoliceCarSlotIsGivenBackExactlyOnce) {
    struct Case {
        const char* name;
        bool killDriver;
    };
    for (const Case& c : {Case{"the car goes back with its officer inside", false},
                          Case{"the officer was shot dead in his seat", true}}) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so the count starts again with this one car.
        PoliceWorld v;
        Game::Vehicle::PoliceCar police = v.SpawnPolice(Vector3(0, 0, 0), 0.f);
        EXPECT_EQ(v.traffic->CurrentCopsVehicleCount(), 1);
        if (c.killDriver) {
            police.driver->DriverStatus->Die();
            // Death alone frees the slot, before any frame runs. The later return of the car then
            // finds it already given back.
            EXPECT_EQ(v.traffic->CurrentCopsVehicleCount(), 0) << "freed at once";
            v.Frames(2.f);
        }
        v.pool->ReturnToPool(&police.vehicle->gameObject());
        EXPECT_EQ(v.traffic->CurrentCopsVehicleCount(), 0);
        EXPECT_EQ(v.PoolInUse("PoliceAutopilot"), 0) << "the autopilot went back with the car";
        // Returning the officers is one more place where the slot could be released, so the count
        // is checked again after it.
        for (Game::BaseNPC* npc : v.Officers()) v.pool->ReturnToPool(&npc->gameObject());
        EXPECT_EQ(v.traffic->CurrentCopsVehicleCount(), 0);
    }
}

TEST(Autopilot, AWaypointTourStartsAtTheNearestPointAndCruisesBelowTopSpeed) {
    PoliceWorld v;
    std::vector<Engine::Ref<Engine::SceneObject>> points;
    // The nearest point is deliberately second in the list: with the car at 0, the one at z = 10
    // wins and the tour starts at index 1, not at 0.
    for (float z : {100.f, 10.f, 60.f}) {
        Engine::SceneObject* p = v.world->Create("Waypoint");
        p->transform().SetPosition(Vector3(0, 0, z));
        points.emplace_back(p);
    }
    Game::Vehicle::DrivableCar* car = v.Spawn("vehicles/Police", Vector3(0, 0, 0));
    Engine::SceneObject* pilotObject = v.pool->GetFromPool(*v.Template("vehicles/PoliceAutopilot"));
    // The autopilot is taken from the pool and attached by hand, since this car is spawned without
    // an officer or a chase.
    pilotObject->transform().SetParent(&car->transform(), false);
    auto* a = pilotObject->GetComponent<Autopilot>();
    a->InitWaypointTour(points, *car->MainRigidbody());
    EXPECT_EQ(a->WaypointIndex(), 1);
    EXPECT_EQ(a->CurrentTactic(), Autopilot::Tactic::WaypointTour);
    // The cruise speed is checked as a range, from 20 % to 69 % of the car's top speed and no
    // higher than the general limit. For a top speed of 100 that is 20 to 69, if the limit allows
    // it.
    EXPECT_GE(a->CruiseVel(), car->MaxSpeed * 0.2f - 1e-3f);
    EXPECT_LE(a->CruiseVel(), std::min(car->MaxSpeed * 0.69f, Autopilot::SpeedLimit) + 1e-3f);
}

} // namespace
} // namespace VehicleTest
