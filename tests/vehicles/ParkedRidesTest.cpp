// The bicycle, the motorcycle and the tank parked in the real Game scene: each stands upright and at rest
// on its wheels beside the avenue, whole, and lets the hero on.
#include <cmath>
#include <string>

#include "tests/world/CityFixture.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleStatus.h"

namespace Vantage::Testing {
namespace {

using Engine::Vector3;
namespace Math = Engine::Math;

class ParkedRides : public CityScene {};

TEST_F(ParkedRides, EachStandsAtRestBesideTheAvenueReadyToBeRidden) {
    const char* names[] = {"ParkedMotorcycle", "ParkedBicycle", "ParkedTank"};
    std::vector<Vector3> start;
    for (const char* name : names) {
        Engine::SceneObject* object = world->scene().Find(name);
        ASSERT_NE(object, nullptr) << name;
        start.push_back(object->transform().position());
    }
    world->StepPhysics(250);
    for (size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        auto* ride = world->scene().Find(names[i])->GetComponent<Game::Vehicle::DrivableVehicle>();
        ASSERT_NE(ride, nullptr);
        const Vector3 at = ride->transform().position();
        EXPECT_LT(Math::Distance(at, start[i]), 0.3f) << "stays where it was parked";
        EXPECT_GT(std::fabs(at.x), 10.f) << "off the promenade";
        EXPECT_GT(Math::Dot(ride->transform().up(), Math::Up), 0.99f) << "upright";
        EXPECT_LT(Math::Magnitude(ride->MainRigidbody()->velocity()), 0.05f) << "at rest";
        Game::Vehicle::VehicleStatus* status = ride->GetVehicleStatus();
        ASSERT_NE(status, nullptr);
        EXPECT_FLOAT_EQ(status->Health.Current, status->Health.Max);
        EXPECT_TRUE(ride->IsAbleToEnter());
    }
    for (const Engine::LogEntry& e : world->log.Entries())
        EXPECT_NE(e.level, Engine::LogLevel::Error) << e.message << " (" << e.context << ")";
}

} // namespace
} // namespace Vantage::Testing
