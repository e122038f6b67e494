// The cars parked in the real Game scene: each stands on an avenue carriageway, upright and at rest on its
// own wheels' height, whole and ready to be entered.
#include <cmath>
#include <string>

#include "tests/world/CityFixture.h"
#include "vehicles/DrivableCar.h"
#include "vehicles/VehicleStatus.h"

namespace Vantage::Testing {
namespace {

using Engine::Vector3;
namespace Math = Engine::Math;

class ParkedCars : public CityScene {};

TEST_F(ParkedCars, EachStandsAtRestOnTheAvenueReadyToBeEntered) {
    const char* names[] = {"ParkedSedan", "ParkedSports", "ParkedSedan2", "ParkedPolice"};
    world->StepPhysics(150);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Engine::SceneObject* object = world->scene().Find(name);
        ASSERT_NE(object, nullptr);
        auto* car = object->GetComponent<Game::Vehicle::DrivableCar>();
        ASSERT_NE(car, nullptr);
        const Vector3 at = car->transform().position();
        EXPECT_GT(std::fabs(at.x), 10.f) << "off the promenade";
        EXPECT_LT(std::fabs(at.x), 17.f) << "inside the kerb";
        EXPECT_GT(Math::Dot(car->transform().up(), Math::Up), 0.99f) << "upright";
        EXPECT_LT(Math::Magnitude(car->MainRigidbody()->velocity()), 0.05f) << "at rest";
        EXPECT_NEAR(at.y, 0.34f, 0.1f) << "neither sunk nor floating";
        Game::Vehicle::VehicleStatus* status = car->GetVehicleStatus();
        ASSERT_NE(status, nullptr);
        EXPECT_FLOAT_EQ(status->Health.Current, status->Health.Max);
        EXPECT_TRUE(car->IsAbleToEnter());
    }
    // The cars' own errors name their templates or objects.
    for (const Engine::LogEntry& e : world->log.Entries()) {
        if (e.level != Engine::LogLevel::Error) continue;
        const std::string line = e.message + " " + e.context;
        EXPECT_EQ(line.find("vehicles/"), std::string::npos) << line;
        EXPECT_EQ(line.find("Parked"), std::string::npos) << line;
    }
}

} // namespace
} // namespace Vantage::Testing
