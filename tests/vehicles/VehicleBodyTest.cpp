// The vehicle body: who may get in, the pooled controller taken on entering and given back on leaving,
// the door side and the door clearance, the speed, set-up in and out of the pool, and the NPC driver seat.
#include "tests/vehicles/VehicleFixture.h"

#include "character/body/HitEntity.h"
#include "vehicles/CarSpecific.h"
#include "vehicles/DummyDriver.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::DrivableCar;

// Stands for the transformer's car form, which the body knows by its type name.
struct CarTransformer : Engine::Component {
    // The name has to match the one the body looks for; with another, the transformer row below
    // would get an enterable car.
    VANTAGE_COMPONENT("CarTransformer")
};

// A pool that has no entry for the controller counts as none in use.
int ControllersInUse(VehicleWorld& v) {
    const auto* config = v.pool->GetConfig("CarController");
    return config ? config->ItemsInUse() : 0;
}

TEST(VehicleBody, OnlyASlowCarThatIsNotATransformerMayBeEntered) {
    struct Case {
        float speed;
        bool transformer;
        bool able;
    };
    // The limit is 20 m/s and is itself refused: 19.9 passes, 20 does not. The last row stands
    // still, so the transformer alone decides it.
    const Case cases[] = {{0.f, false, true},
                          {19.9f, false, true},
                          {20.f, false, false},
                          {26.f, false, false},
                          {0.f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s, transformer " << c.transformer);
        // A new world for each row, because the transformer component is added to the template and
        // would otherwise reach the later cars.
        VehicleWorld v;
        if (c.transformer) v.Template("vehicles/Sedan")->AddComponent<CarTransformer>();
        DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
        v.Seconds(0.5f);
        // No step runs between setting the speed and asking, so drag and friction cannot bring 20
        // down below the limit.
        car->MainRigidbody()->SetVelocity(car->transform().forward() * c.speed);
        EXPECT_EQ(car->IsAbleToEnter(), c.able);
    }
}

TEST(VehicleBody, EnteringTwiceTakesOneControllerThatGoesHomeOnlyAfterTheDoorHasClosed) {
    VehicleWorld v;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    v.Seconds(0.5f);
    auto* controller = v.Drive(*car);
    ASSERT_NE(controller, nullptr);
    // The second entry goes straight to the body. It must take no further controller from the pool
    // and raise no second "in" event.
    car->Drive(v.hero);
    EXPECT_EQ(ControllersInUse(v), 1);
    // The controller rides as a child at the car's origin, so it moves with the body.
    EXPECT_EQ(&controller->transform().parent()->gameObject(), &car->gameObject());
    EXPECT_EQ(controller->transform().localPosition(), Vector3(0.f));
    EXPECT_EQ(v.journal.Count("in " + car->gameObject().name()), 1);
    EXPECT_FALSE(car->SimpleModel->activeSelf()) << "the detailed model drives";

    v.GetOut(*car);
    EXPECT_EQ(car->Controller(), nullptr);
    // The car has already dropped its controller, but the object stays out of the pool until the
    // door time is over, so the old pointer still gives the time.
    const float door = controller->Specific()->GetOutAnimationTime;
    // The checks stand 0.2 s either side of the door time: for a door of 1 s they come at 0.8 s
    // and 1.2 s.
    v.Seconds(door - 0.2f);
    EXPECT_EQ(ControllersInUse(v), 1) << "it waits for the door";
    EXPECT_EQ(v.journal.Count("out " + car->gameObject().name()), 0);
    v.Seconds(0.4f);
    EXPECT_EQ(ControllersInUse(v), 0);
    EXPECT_EQ(v.journal.Count("out " + car->gameObject().name()), 1) << "raised with the return";
    // The simple model comes back with the controller's return.
    EXPECT_TRUE(car->SimpleModel->activeSelf());
}

TEST(VehicleBody, ThePositiveRightSideCountsAsTheLeftOfThePairing) {
    struct Case {
        const char* what;
        Vector3 localPoint;
        bool onTheLeft;
    };
    // Points are in the car's own axes, x to its right. Positive x answers true, negative x false,
    // and a point on the centre line, equally far from both sides, also false.
    const Case cases[] = {{"on the right axis", {3, 0, 0}, true},
                          {"on the other side", {-3, 0, 0}, false},
                          {"straight ahead, between the probes", {0, 0, 5}, false}};
    VehicleWorld v;
    // Away from the origin and turned by 40 degrees, so an answer worked out in world axes would
    // not pass.
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(5, 0, 5), 40.f);
    v.Seconds(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Turns the local point by the car's rotation and adds the body's position, which gives
        // the world point the method expects.
        const Vector3 p = car->MainRigidbody()->position() + car->transform().rotation() * c.localPoint;
        EXPECT_EQ(car->PointOnTheLeft(p), c.onTheLeft);
    }
}

// Walls beside a parked sedan, and where its door test sends the hero out.
struct DoorRig {
    // Each case builds its own rig, so walls from one never stand in another.
    VehicleWorld v;
    DrivableCar* car = nullptr;
    uint32_t mask = 0;
    explicit DoorRig(float tilt = 0.f) {
        car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
        v.Seconds(1.f);
        // Kinematic after a second of settling: neither gravity nor a wall placed against it can
        // move the car, and the tilt set next stays.
        car->MainRigidbody()->isKinematic = true;
        car->transform().SetRotation(Math::Euler(0, 0, tilt));
        // Just the layer that Wall() uses, so what lies on other layers does not count as
        // blocking.
        mask = 1u << Engine::Layers::NameToLayer("SimpleStaticObject");
    }
    void Wall(const Vector3& at, const Vector3& size) {
        Engine::SceneObject* w = v.world->Create("Wall");
        w->SetLayer(Engine::Layers::NameToLayer("SimpleStaticObject"));
        w->transform().SetPosition(at);
        w->AddComponent<Engine::BoxCollider>()->size = size;
        // One step lets physics take in the new collider before the door test looks for it.
        v.Steps(1);
    }
    // The result tells whether the left door is blocked; `offset` is filled in either way with
    // where the hero should go, relative to the car.
    bool Blocked(Vector3& offset, bool horizontalOnly = false) {
        return car->IsDoorBlockedOffset(mask, car->transform().position(), offset, horizontalOnly);
    }
};

TEST(VehicleBody, TheDoorTestSendsTheHeroOutOnTheFreeSideOrOverTheRoof) {
    {
        SCOPED_TRACE("both sides free: out of the left door");
        DoorRig r;
        Vector3 offset;
        // False still comes with an offset: the left exit distance along the car's negative right
        // axis.
        EXPECT_FALSE(r.Blocked(offset));
        EXPECT_NEAR(Math::Distance(offset, -r.car->transform().right() * r.car->ExitLeftMinDistance), 0.f,
                    1e-4f);
    }
    {
        SCOPED_TRACE("left blocked: out on the right");
        DoorRig r;
        // The wall covers x from -1.4 to -1.0, from the ground to 3 m and 3 m to each end, so it
        // shuts off the whole left side.
        r.Wall(Vector3(-1.2f, 1.5f, 0), Vector3(0.4f, 3, 6));
        Vector3 offset;
        EXPECT_TRUE(r.Blocked(offset));
        EXPECT_NEAR(Math::Distance(offset, r.car->transform().right() * r.car->ExitRightMinDistance), 0.f,
                    1e-4f);
    }
    // The tilted case shows that the way over the roof is straight up in the world and does not
    // lean with the car.
    for (float tilt : {0.f, 10.f}) {
        SCOPED_TRACE(testing::Message() << "both blocked, tilted " << tilt);
        DoorRig r(tilt);
        r.Wall(Vector3(-1.2f, 1.5f, 0), Vector3(0.4f, 3, 6));
        r.Wall(Vector3(1.2f, 1.5f, 0), Vector3(0.4f, 3, 6));
        Vector3 offset;
        EXPECT_TRUE(r.Blocked(offset));
        EXPECT_NEAR(Math::Distance(offset, Vector3(0, r.car->ExitUpMinDistance, 0)), 0.f, 1e-4f);
    }
    {
        SCOPED_TRACE("no left distance and only the horizontal check: never blocked");
        DoorRig r;
        // With no left distance the horizontal check has no length to look along, so even a wall
        // beside the door does not block it.
        r.car->ExitLeftMinDistance = 0.f;
        r.Wall(Vector3(-1.2f, 1.5f, 0), Vector3(0.4f, 3, 6));
        Vector3 offset;
        EXPECT_FALSE(r.Blocked(offset, true));
    }
}

TEST(VehicleBody, ABodyWithoutModelDataTestsItsDoorAtTheDefaultHeight) {
    struct Case {
        bool withModel;
        bool blocked;
    };
    // A bar on the left at the default height's ray: the sedan's own height (1.5 m) casts under it.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.withModel ? "with model data" : "without");
        DoorRig r;
        // Clears the model data on this one car and leaves the template as it was.
        if (!c.withModel) r.car->VehicleSpecificPrefab = nullptr;
        const float defaultRay = r.car->transform().position().y + 1.f;
        // The bar is 0.2 m high and spans 0.9 to 1.1 m above the car's origin, so a ray at the
        // default 1 m meets it and a lower one passes beneath.
        r.Wall(Vector3(-1.2f, defaultRay, 0), Vector3(0.3f, 0.2f, 0.3f));
        Vector3 offset;
        EXPECT_EQ(r.Blocked(offset, true), c.blocked);
    }
}

TEST(VehicleBody, SpeedIsSignedKilometresAnHourAlongTheBody) {
    struct Case {
        const char* what;
        Vector3 localVelocity;
        float kmh;
    };
    // Metres a second times 3.6: 10 gives 36 and -5 gives -18. Sideways movement has no part along
    // the body and gives 0.
    const Case cases[] = {{"forward", {0, 0, 10}, 36.f},
                          {"reversing", {0, 0, -5}, -18.f},
                          {"sliding sideways", {8, 0, 0}, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VehicleWorld v;
        // Turned by 30 degrees, so the speed has to be measured along the body and not along world
        // z.
        DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0), 30.f);
        v.Seconds(0.5f);
        car->MainRigidbody()->SetVelocity(car->transform().rotation() * c.localVelocity);
        EXPECT_NEAR(car->Speed(), c.kmh, 0.3f);
    }
}

TEST(VehicleBody, ATemplateWithoutAControllerIsNamedInAnError) {
    VehicleWorld v;
    // Cleared on the template before the spawn, so the car comes out of the pool without it; the
    // template belongs to this test's world.
    v.Template("vehicles/Sedan")->GetComponent<DrivableCar>()->VehicleControllerPrefab = nullptr;
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    // The error is expected from set-up, before anyone tries to drive.
    EXPECT_TRUE(v.world->log.Contains(car->gameObject().name() +
                                          " DrivableVehicle is missing VehicleControllerPrefab",
                                      Engine::LogLevel::Error));
    car->Drive(v.hero);
    EXPECT_EQ(car->Controller(), nullptr) << "nothing to drive with";
}

TEST(VehicleBody, ACarPlacedInASceneSetsItselfUpLikeAPooledOne) {
    VehicleWorld v;
    Engine::SceneObject* sedan = v.Template("vehicles/Sedan");
    const float standing = VehicleWorld::OriginHeight(*sedan);
    // Instantiated directly and not taken from the pool, so the car has to run its own set-up.
    Engine::SceneObject* placed =
        Engine::Instantiate(v.scene(), *sedan, Vector3(0, standing, 0), Math::Identity());
    auto* car = placed->GetComponent<DrivableCar>();
    // Nearly empty on purpose: full health half a second later proves that the set-up ran.
    car->GetVehicleStatus()->Health.Current = 1.f;
    v.Seconds(0.5f);
    EXPECT_FLOAT_EQ(car->GetVehicleStatus()->Health.Current, car->GetVehicleStatus()->Health.Max);
    EXPECT_TRUE(car->CarWheels().front()->IsSimulateWheel()) << "parked cars rest on their own collider";
    // Within 5 cm of the starting height, so the car has neither sunk nor been thrown up when its
    // wheels gave way to the collider.
    EXPECT_NEAR(car->transform().position().y, standing, 0.05f);
}

TEST(VehicleBody, AnNpcDriversSeatLastsUntilTheDriverGoesHomeUnlessThePlayerOwnsTheCar) {
    for (bool playersCar : {false, true}) {
        SCOPED_TRACE(playersCar ? "the player's last vehicle" : "a traffic car");
        VehicleWorld v;
        DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
        // Builds a small driver template in code, with the hit entity on a child as the seat's
        // target.
        Engine::SceneObject* driverTemplate =
            v.world->templates().Add("test/Driver", [](Engine::SceneObject& root) {
                root.AddComponent<Game::Vehicle::DummyDriver>();
                root.scene().CreateObject("Seat", &root)->AddComponent<Game::HitEntity>();
            });
        Engine::SceneObject* driverObject = v.pool->GetFromPool(*driverTemplate);
        auto* driver = driverObject->GetComponent<Game::Vehicle::DummyDriver>();
        // The template leaves this reference empty, and the car takes its current driver from it,
        // so it is set before seating.
        driver->DriverStatus = driverObject->GetComponentInChildren<Game::HitEntity>();
        // A faction to lose, so that the change on the driver's departure can be seen.
        car->GetVehicleStatus()->Faction = Game::Faction::Civilian;
        // Marked as the player's before the driver leaves, since that is when the car decides what
        // to keep.
        if (playersCar) v.interactions->LastDrivableVehicle = &car->gameObject();
        car->SetDummyDriver(driver);
        EXPECT_EQ(car->CurrentDriver.get(), driver->DriverStatus.get());
        // The return to the pool is what ends the seat; the test makes no call on the car itself.
        v.pool->ReturnToPool(driverObject);
        EXPECT_EQ(car->DummyDriver.get(), nullptr);
        // The dummy driver goes in both cases. A traffic car also loses its current driver and its
        // faction, while the player's car keeps both.
        EXPECT_EQ(car->CurrentDriver.get() != nullptr, playersCar);
        EXPECT_EQ(car->GetVehicleStatus()->Faction,
                  playersCar ? Game::Faction::Civilian : Game::Faction::NoneFaction);
    }
}

} // namespace
} // namespace VehicleTest
