// Every car template, as authored, has what its code needs: a controller, model data with doors and brake
// lights, four wheels of which two steer, a status that explodes into a wreck, and the door points.
#include "tests/vehicles/VehicleFixture.h"

#include "combat/Explosion.h"
#include "vehicles/CarSpecific.h"
#include "vehicles/DestroyedCar.h"
#include "vehicles/VehicleSource.h"

namespace VehicleTest {
namespace {

// Every template gets a fresh world, so a logged error belongs to the car named in the trace. A
// failed ASSERT leaves the whole test, not just the round: if it fails for the sedan, the other
// two cars are not checked.
TEST(VehicleContent, EveryCarTemplateIsWiredForDrivingAndDestruction) {
    for (const char* name : {"Sedan", "Sports", "Police"}) {
        SCOPED_TRACE(name);
        VehicleWorld v;
        Game::Vehicle::DrivableCar* car = v.Spawn(std::string("vehicles/") + name, Vector3(0, 0, 0));
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(v.world->log.Count(Engine::LogLevel::Error), 0) << v.Errors();
        ASSERT_NE(car->VehicleControllerPrefab.get(), nullptr);
        EXPECT_NE(car->VehicleControllerPrefab->GetComponent<Game::Vehicle::CarController>(), nullptr);
        // The cast gives null both for an unset prefab and for model data of another type, so one
        // check covers both.
        auto* model = dynamic_cast<Game::Vehicle::CarSpecific*>(car->VehicleSpecificPrefab.get());
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model->CarAnimator.get(), nullptr);
        EXPECT_EQ(model->Taillights.size(), 2u);
        EXPECT_GE(model->EngineSounds.size(), 7u) << "one per gear from neutral up";
        EXPECT_NE(car->SoundsPrefab.get(), nullptr);
        EXPECT_NE(car->SimpleModel.get(), nullptr);

        int steering = 0;
        // The size is an exact match: a spare wheel registered as a fifth would fail just as a
        // missing one would.
        ASSERT_EQ(car->CarWheels().size(), 4u);
        for (const auto& w : car->CarWheels()) {
            EXPECT_NE(w->Wheel.get(), nullptr);
            EXPECT_NE(w->WheelModel.get(), nullptr);
            steering += w->IsSteeringWheel ? 1 : 0;
        }
        EXPECT_EQ(steering, 2);

        Game::Vehicle::VehicleStatus* status = car->GetVehicleStatus();
        ASSERT_NE(status, nullptr);
        EXPECT_NE(status->MainCollider.get(), nullptr);
        EXPECT_NE(status->CoverWheelsHeightFactor, 1.f) << "cars switch between real and simulated wheels";
        ASSERT_NE(status->Explosion.get(), nullptr);
        EXPECT_NE(status->Explosion->GetComponent<Game::Weapons::Explosion>(), nullptr);
        ASSERT_NE(status->DestroyReplace.get(), nullptr);
        auto* wreck = status->DestroyReplace->GetComponent<Game::Vehicle::DestroyedCar>();
        ASSERT_NE(wreck, nullptr);
        // Only the sum counts, so the wreck may split its four wheels between the two lists in any
        // way.
        EXPECT_EQ(wreck->LeftWheels.size() + wreck->RightWheels.size(), 4u);
        // The status and the car are each checked for the layer, because a contact can name the
        // status's object as the thing that was hit, as the collision tests do.
        EXPECT_EQ(status->gameObject().layer(), Engine::Layers::NameToLayer("BigDynamic"));
        EXPECT_EQ(car->gameObject().layer(), Engine::Layers::NameToLayer("BigDynamic"));

        // This has to stop the test on a wrong size, since points 0 and 1 are read by index below.
        ASSERT_EQ(car->VehiclePoints.EnterFromPositions.size(), 5u);
        for (const auto& p : car->VehiclePoints.EnterFromPositions)
            EXPECT_NE(p.get(), nullptr);
        EXPECT_NE(car->VehiclePoints.CenterOfMass.get(), nullptr);
        EXPECT_NE(car->GetVehicleSource(), nullptr);
        EXPECT_NE(car->WaterSensor.get(), nullptr);
        // The left door point lies on the body's left, the right one on its right.
        EXPECT_LT(car->EnterFromPosition(0)->localPosition().x, 0.f);
        EXPECT_GT(car->EnterFromPosition(1)->localPosition().x, 0.f);
    }
}

// The cars stand 10 m apart in one world so that they do not touch. Speed, acceleration and health
// are compared with each other, not with fixed numbers: they can be retuned freely as long as the
// sports car stays strictly faster and the police car strictly tougher than the sedan.
TEST(VehicleContent, EachCarHasItsOwnModelAndHandling) {
    VehicleWorld v;
    auto* sedan = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
    auto* sports = v.Spawn("vehicles/Sports", Vector3(10, 0, 0));
    auto* police = v.Spawn("vehicles/Police", Vector3(20, 0, 0));
    EXPECT_GT(sports->MaxSpeed, sedan->MaxSpeed);
    EXPECT_GT(sports->Acceleration, sedan->Acceleration);
    EXPECT_GT(police->GetVehicleStatus()->Health.Max, sedan->GetVehicleStatus()->Health.Max);
    EXPECT_EQ(police->VehicleSpecificPrefab->Name, Game::Vehicle::VehicleList::Police);
    EXPECT_TRUE(sedan->Tuning);
    EXPECT_FALSE(police->Tuning) << "a police car keeps its livery";
}

} // namespace
} // namespace VehicleTest
