// The car controller: braking, the six-gear model, the reverse limit, scratch sparks, the brake lights and
// sound, leaving with the door animation (and coming back within it, or the car going home meanwhile),
// and a car without any sound set.
#include "tests/vehicles/VehicleFixture.h"

#include "vehicles/CarSpecific.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::CarController;
using Game::Vehicle::DrivableCar;

// These tests put a player in a sedan and check how its controller turns throttle and speed into
// torque, gears, lights, sounds and sparks. Driving builds the common start: spawn, optional top
// speed, half a second to settle, then the driver gets in and the controller is taken from the
// car. Some tests run the whole loop through input axes and physics steps, others set speed or
// gear and call one controller method, so that a single result can be read. The later ones follow
// the controller through its pool, where it outlives the driver by the length of the door
// animation.
struct Driving {
    VehicleWorld v;
    DrivableCar* car = nullptr;
    CarController* controller = nullptr;
    explicit Driving(float maxSpeed = 0.f, const char* model = "vehicles/Sedan") {
        car = v.Spawn(model, Vector3(0, 0, 0));
        if (maxSpeed > 0.f) car->MaxSpeed = maxSpeed;
        v.Seconds(0.5f);
        controller = v.Drive(*car);
        v.Seconds(0.5f);
    }
    // One physics step at that speed with that throttle.
    void StepAt(float kmh, float throttle) {
        // The speed is set rather than reached, so the step starts from exactly this value: 30
        // km/h becomes 8.33 m/s along the car's nose.
        car->MainRigidbody()->SetVelocity(car->transform().forward() * (kmh / 3.6f));
        v.Axes(throttle, 0.f);
        v.Steps(1);
    }
    // A pool without a config counts as 0, as nothing has been taken from it.
    int InUse(const char* pool) const {
        const auto* config = v.pool->GetConfig(pool);
        return config ? config->ItemsInUse() : 0;
    }
};

TEST(CarController, TheGearWidthIsSeventyPercentOfTheTopSpeedOverFive) {
    Driving d(100.f);
    // 100 * 0.7 / 5 = 14 km/h for each gear, which makes the shift timeout 100 / (14 * 6), about
    // 1.19 s.
    EXPECT_FLOAT_EQ(d.controller->SpeedToNextGear(), 14.f);
    EXPECT_NEAR(d.controller->ShiftGearTimeOut(), 100.f / (14.f * 6.f), 1e-4f);
}

TEST(CarController, PullingBackAtOneKilometreAnHourBrakesAndLightsTheTaillights) {
    struct Case {
        float kmh;
        bool braking;
        bool brakeSound;
    };
    // The limit of 1 km/h is inclusive: at 0.9 pulling back does not brake, at 1 it does. The
    // sound needs more speed than the brake itself, so it is silent at 1 and plays at 30.
    const Case cases[] = {{0.9f, false, false}, {1.f, true, false}, {30.f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kmh);
        Driving d;
        d.StepAt(c.kmh, -1.f);
        EXPECT_EQ(d.controller->IsBraking(), c.braking);
        for (const auto& w : d.controller->ControlledWheels()) {
            EXPECT_FLOAT_EQ(w->BrakeTorque(), c.braking ? CarController::PullForce : 0.f);
            if (c.braking) {
                EXPECT_FLOAT_EQ(w->MotorTorque(), 0.f);
            }
        }
        for (const auto& light : d.controller->Specific()->Taillights)
            EXPECT_EQ(light->activeSelf(), c.braking);
        EXPECT_EQ(d.controller->BrakeAudioSource->isPlaying(), c.brakeSound) << "only above one gear width";
        // Forward throttle at the same speed must put the lights out, so they follow the braking
        // and not the speed.
        d.StepAt(c.kmh, 1.f);
        for (const auto& light : d.controller->Specific()->Taillights)
            EXPECT_FALSE(light->activeSelf());
    }
}

TEST(CarController, GearsShiftAtTheirWidthsAndBackDownHalfAWidthLater) {
    struct Case {
        int gear;
        float kmh;
        int after;
    };
    // Top speed 100: a width of 14 km/h.
    const Case cases[] = {{0, 14.5f, 1}, {1, 14.5f, 2}, {2, 27.f, 2},  {2, 28.5f, 3},
                          {3, 42.5f, 4}, {4, 56.5f, 5}, {5, 70.5f, 6}, {6, 99.f, 6},
                          {3, 20.f, 2},  {3, 22.f, 3},  {2, -1.f, 0},  {0, -20.f, 0}};
    // From gear 1 up, the car shifts up above gear * 14: gear 2 holds at 27 and leaves at 28.5. It
    // shifts down half a width lower, so gear 3, entered at 28, holds at 22 and drops at 20. That
    // gap keeps a car near a limit from shifting back and forth. Rolling backwards goes straight
    // to gear 0, and gear 6 has nothing above it.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gear " << c.gear << " at " << c.kmh);
        Driving d(100.f);
        d.controller->SetGearState(c.gear, 1.f, 0.f);
        // Speed is written directly and ShiftGears called by hand, so no physics step can alter
        // the speed in between and exactly one shift decision is tested.
        d.controller->speed = c.kmh;
        d.v.Axes(1.f, 0.f);
        d.controller->ShiftGears(1.f);
        EXPECT_EQ(d.controller->CurrentGear(), c.after);
        if (c.after > c.gear) {
            EXPECT_LT(d.controller->GearEffect(), 0.51f) << "half the pull after an up-shift";
        }
    }
}

TEST(CarController, AtAStandstillTheGearModelLeavesThePullAlone) {
    Driving d;
    d.controller->SetGearState(0, 0.f, 0.f);
    d.controller->speed = 0.05f;
    d.controller->ShiftGears(1.f);
    // The pull was set to 0 and has to stay there. At 0.05 km/h the model must not start raising
    // it.
    EXPECT_FLOAT_EQ(d.controller->GearEffect(), 0.f);
}

TEST(CarController, AfterAnUpShiftThePullStaysHalvedForTheShiftTimeout) {
    Driving d(100.f);
    d.v.Axes(1.f, 0.f);
    int gear = d.controller->CurrentGear();
    float shiftedAt = -1.f;
    // One step at a time, to catch the very step in which gear 1 becomes 2, since the timeout is
    // counted from there. The cap ends the loop if the shift never comes.
    for (int i = 0; i < 1000 && shiftedAt < 0.f; ++i) {
        d.v.Steps(1);
        if (d.controller->CurrentGear() == 2 && gear == 1) shiftedAt = d.v.Now();
        gear = d.controller->CurrentGear();
    }
    ASSERT_GT(shiftedAt, 0.f);
    const float timeout = d.controller->ShiftGearTimeOut();
    // Just short of the timeout the pull must still be halved. The next wait ends 0.9 s past it,
    // when recovery has begun.
    d.v.Seconds(timeout - 0.1f);
    EXPECT_NEAR(d.controller->GearEffect(), 0.5f, 0.02f);
    d.v.Seconds(1.f);
    EXPECT_GT(d.controller->GearEffect(), 0.51f) << "recovering towards full pull";
}

TEST(CarController, InReverseTheCarTopsOutAtHalfItsTopSpeed) {
    Driving d(60.f);
    d.v.Axes(-1.f, 0.f);
    // Long enough to reach the reverse limit, half of 60. Speed is negative when driving
    // backwards, hence -30.
    d.v.Seconds(25.f);
    EXPECT_NEAR(d.car->Speed(), -30.f, 1.5f);
    d.v.Axes(1.f, 0.f);
    d.v.Seconds(1.f);
    EXPECT_GT(d.car->Speed(), -28.f) << "pulling forward acts above the limit";
}

TEST(CarController, SparksFlyFromAGrazeNotFromAHeadOnHit) {
    struct Case {
        const char* what;
        Vector3 relativeVelocity;
        int sparks;
    };
    // The normal points along x, so x is the speed into the wall and z the speed along it. The
    // first case slides at 10 with little push, the second is all push, and the third slides too
    // but only at 2.
    const Case cases[] = {{"scraping along a wall", {-0.5f, 0, 10}, 1},
                          {"head-on", {-10, 0, 0}, 0},
                          {"a slow graze", {-0.2f, 0, 2}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Driving d;
        Engine::Collision col;
        Engine::ContactPoint p;
        p.point = Vector3(1, 0.5f, 0);
        p.normal = Vector3(1, 0, 0);
        col.contacts.push_back(p);
        col.relativeVelocity = c.relativeVelocity;
        d.controller->Particles(col);
        EXPECT_EQ(d.InUse("ScratchSparks"), c.sparks);
    }
}

TEST(CarController, ACarStopsOnTheSpotAndSitsOnItsOwnFriction) {
    Driving d;
    d.StepAt(40.f, 1.f);
    d.controller->StopVehicle(true);
    // Read without a step in between, so the call itself must clear the velocity rather than leave
    // it to the brakes.
    EXPECT_EQ(d.car->MainRigidbody()->velocity(), Vector3(0.f));
    for (const auto& w : d.controller->ControlledWheels())
        EXPECT_FLOAT_EQ(w->BrakeTorque(), CarController::BrakeTorque);
    EXPECT_FLOAT_EQ(d.car->GetVehicleStatus()->MainCollider->material.dynamicFriction,
                    d.controller->standartFrictionMaterial.dynamicFriction);
}

TEST(CarController, OnlyAllWheelsInTheAirMakeItACrashExit) {
    Driving d;
    EXPECT_TRUE(d.controller->EnabledToExit());
    EXPECT_TRUE(d.controller->OnGround());
    // Kinematic keeps the car hanging at 5 m while two steps let the wheels notice that they have
    // lost the ground.
    d.car->MainRigidbody()->isKinematic = true;
    d.car->transform().SetPosition(Vector3(0, 5, 0));
    d.v.Steps(2);
    EXPECT_FALSE(d.controller->EnabledToExit());
    EXPECT_FALSE(d.controller->OnGround());
}

TEST(CarController, BackInWithinTheDoorAnimationTheOldControllerLeavesTheCarAlone) {
    Driving d;
    CarController* first = d.controller;
    d.v.GetOut(*d.car);
    d.v.Seconds(1.f);
    CarController* second = d.v.Drive(*d.car);
    ASSERT_NE(second, nullptr);
    // The first controller is still in use, so the pool has to hand out another one, and for a
    // while two of them refer to the same car.
    ASSERT_NE(second, first) << "the first one still closes its door";
    // One second of the animation has already passed, so waiting its full length goes beyond the
    // moment the first controller finishes. That must not shut down the car, which now belongs to
    // the second. The 3 s stand in if the door model is already gone.
    d.v.Seconds(first->Specific() ? first->Specific()->GetOutAnimationTime : 3.f);
    EXPECT_EQ(d.car->Controller(), second);
    EXPECT_TRUE(second->IsInitialized);
    for (const auto& w : d.car->CarWheels())
        EXPECT_TRUE(w->IsReal()) << "still on its real wheels";
    EXPECT_EQ(d.v.journal.Count("out " + d.car->gameObject().name()), 0) << "he never left";
    EXPECT_EQ(d.InUse("CarController"), 1) << "the first one went home";
    EXPECT_FALSE(first->gameObject().activeInHierarchy());
}

TEST(CarController, ACarTakenHomeDuringTheDoorAnimationStillSendsItsOldControllerHome) {
    Driving d;
    CarController* first = d.controller;
    d.v.GetOut(*d.car);
    d.v.Seconds(1.f);
    // The car leaves in the middle of the animation, so the old controller has to finish by itself
    // and return both itself and its door model.
    d.v.pool->ReturnToPool(&d.car->gameObject());
    d.v.Seconds(3.f);
    EXPECT_EQ(d.InUse("CarController"), 0);
    EXPECT_FALSE(first->DeInitPending());
    // Left under the car, the pooled controller would be switched on and off along with it.
    EXPECT_NE(first->transform().parent(), &d.car->transform()) << "parked under its own pool";
    EXPECT_EQ(d.InUse(d.car->VehicleSpecificPrefab->gameObject().name().c_str()), 0) << "and its door model";
}

TEST(CarController, ACarWithoutASoundSetDrivesInSilence) {
    VehicleWorld v;
    Engine::SceneObject* sedan = v.Template("vehicles/Sedan");
    // The template is changed before Spawn, so the car is created without sounds. The door model
    // carries clips of its own, which is why they are cleared as well.
    sedan->GetComponent<DrivableCar>()->SoundsPrefab = nullptr;
    auto* model = dynamic_cast<Game::Vehicle::CarSpecific*>(
        sedan->GetComponent<DrivableCar>()->VehicleSpecificPrefab.get());
    model->EngineSounds.clear();
    model->GearShiftSound.reset();
    DrivableCar* car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    v.Seconds(0.5f);
    CarController* controller = v.Drive(*car);
    v.Axes(1.f, 0.f);
    v.Seconds(4.f);
    EXPECT_GT(car->Speed(), 20.f) << "it drives";
    // Past gear 1 the car has shifted at least once, so the shift without a clip has been
    // exercised too.
    EXPECT_GT(controller->CurrentGear(), 1);
    EXPECT_FALSE(controller->EngineAudioSource->isPlaying());
    EXPECT_EQ(v.world->log.Count(Engine::LogLevel::Error), 0) << v.Errors();
}

TEST(CarController, TheEngineLoopPlaysTheClipOfTheGear) {
    Driving d;
    Engine::AudioSource* engine = d.controller->EngineAudioSource.get();
    EXPECT_TRUE(engine->isPlaying()) << "started with the body's first clip";
    d.v.Axes(1.f, 0.f);
    d.v.Seconds(6.f);
    const auto& clips = d.controller->Specific()->EngineSounds;
    const int gear = d.controller->CurrentGear();
    // A gear above 1 shows that the clip has moved on from the starting one. Gears beyond the last
    // clip keep using the last: with 4 clips, gear 6 plays index 3.
    ASSERT_GT(gear, 1);
    EXPECT_EQ(engine->clip,
              clips[static_cast<size_t>(std::min<int>(gear, static_cast<int>(clips.size()) - 1))]);
    EXPECT_GT(engine->pitch, 0.4f);
    d.v.GetOut(*d.car);
    EXPECT_FALSE(engine->isPlaying()) << "the engine stops with the driver";
}

TEST(CarController, DrowningBeforeTheCarIsSetUpChangesNothing) {
    VehicleWorld v;
    // Taken straight from the pool and never given a car, so Drowning has to cope without one and
    // leave the engine enabled.
    Engine::SceneObject* object = v.pool->GetFromPool(*v.Template("vehicles/CarController"));
    auto* controller = object->GetComponent<CarController>();
    controller->Drowning();
    EXPECT_TRUE(controller->EngineEnabled());
}

} // namespace
} // namespace VehicleTest
