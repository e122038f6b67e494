// The sedan on flat ground: how fast it gets to 100 km/h, its top speed, how far it needs to stop from
// 100 km/h on its tyres, and whether a steady turn holds the circle its steering angle gives.
#include <cmath>
#include <iostream>

#include "tests/vehicles/VehicleFixture.h"

namespace VehicleTest {
namespace {

constexpr float kGravity = 9.81f;

struct Sedan {
    VehicleWorld v;
    Game::Vehicle::DrivableCar* car = nullptr;
    Game::Vehicle::CarController* controller = nullptr;
    Sedan() {
        car = v.Spawn("vehicles/Sedan", Vector3(0, 0, 0));
        v.Seconds(1.f);
        controller = v.Drive(*car);
        v.Seconds(0.5f);
    }
    float Kmh() { return car->Speed(); }
    Vector3 At() { return car->transform().position(); }
    // The grip of the tyres' rolling direction, as the wheel collider uses it.
    float Mu() {
        const auto* w = car->CarWheels().front()->Wheel.get();
        return w->forwardFriction.extremumValue * w->forwardFriction.stiffness;
    }
};

TEST(CarHandling, SedanAcceleratesTopsOutAndStopsWithinWhatItsTyresAllow) {
    Sedan s;
    ASSERT_NE(s.controller, nullptr);
    s.v.Axes(1.f, 0.f);
    float t = 0.f, to100 = -1.f;
    while (t < 30.f && to100 < 0.f) {
        s.v.Steps(1);
        t += 0.02f;
        if (s.Kmh() >= 100.f) to100 = t;
    }
    ASSERT_GT(to100, 0.f) << "never reached 100 km/h";
    // On to the top speed: the speed stops growing.
    float top = s.Kmh(), best = top, since = 0.f;
    while (since < 4.f && t < 90.f) {
        s.v.Steps(1);
        t += 0.02f;
        since += 0.02f;
        top = s.Kmh();
        if (top > best + 0.2f) {
            best = top;
            since = 0.f;
        }
    }
    // Down to 100 km/h again, then the brake.
    s.v.Axes(0.f, 0.f);
    while (s.Kmh() > 100.f)
        s.v.Steps(1);
    const float v0 = s.Kmh() / 3.6f;
    const Vector3 from = s.At();
    s.v.Axes(-1.f, 0.f);
    int steps = 0;
    while (s.Kmh() > 1.f && steps < 2000) {
        s.v.Steps(1);
        ++steps;
    }
    s.v.Axes(0.f, 0.f);
    const float distance = Math::Distance(s.At(), from);
    const float expected = v0 * v0 / (2.f * s.Mu() * kGravity);
    std::cout << "sedan: 0-100 km/h " << to100 << " s, top speed " << best << " km/h, braking from "
              << v0 * 3.6f << " km/h " << distance << " m (v^2/(2 mu g) = " << expected << " m, mu " << s.Mu()
              << ")\n";
    ::testing::Test::RecordProperty("zero_to_100_s", std::to_string(to100));
    ::testing::Test::RecordProperty("top_speed_kmh", std::to_string(best));
    ::testing::Test::RecordProperty("braking_m", std::to_string(distance));
    EXPECT_LT(to100, 15.f);
    EXPECT_NEAR(best, s.car->MaxSpeed, s.car->MaxSpeed * 0.05f);
    EXPECT_NEAR(distance, expected, expected * 0.15f);
}

// The circle through the points, by least squares (centre and radius).
void FitCircle(const std::vector<Vector3>& points, float& cx, float& cz, float& r) {
    double sx = 0, sz = 0, sxx = 0, szz = 0, sxz = 0, sxxx = 0, szzz = 0, sxzz = 0, sxxz = 0;
    const double n = static_cast<double>(points.size());
    for (const Vector3& p : points) {
        const double x = p.x, z = p.z;
        sx += x, sz += z, sxx += x * x, szz += z * z, sxz += x * z;
        sxxx += x * x * x, szzz += z * z * z, sxzz += x * z * z, sxxz += x * x * z;
    }
    // Solve for the centre from the normal equations of (x-a)^2 + (z-b)^2 = r^2.
    const double a11 = 2 * (sxx - sx * sx / n), a12 = 2 * (sxz - sx * sz / n), a22 = 2 * (szz - sz * sz / n);
    const double b1 = sxxx + sxzz - sx * (sxx + szz) / n, b2 = sxxz + szzz - sz * (sxx + szz) / n;
    const double det = a11 * a22 - a12 * a12;
    const double a = (b1 * a22 - b2 * a12) / det, b = (a11 * b2 - a12 * b1) / det;
    double rr = 0;
    for (const Vector3& p : points)
        rr += std::sqrt((p.x - a) * (p.x - a) + (p.z - b) * (p.z - b));
    cx = static_cast<float>(a);
    cz = static_cast<float>(b);
    r = static_cast<float>(rr / n);
}

TEST(CarHandling, ASteadyTurnAtFiftyHoldsTheCircleOfItsSteeringAngle) {
    Sedan s;
    const float steer = 0.1f;
    const float angle = steer * Game::Vehicle::CarController::SteerMaxAngle;
    const auto& wheels = s.car->CarWheels();
    const float wheelbase =
        Math::Distance(wheels[0]->transform().localPosition(), wheels[2]->transform().localPosition());
    const float expected = wheelbase / std::tan(angle * Math::Deg2Rad);
    // Hold 50 km/h with the throttle while the wheel stays where it is.
    auto hold = [&](int steps, std::vector<Vector3>* track) {
        for (int i = 0; i < steps; ++i) {
            const float error = 50.f - s.Kmh();
            s.v.Axes(std::clamp(error * 0.2f, -1.f, 1.f), steer);
            s.v.Steps(1);
            if (track && i % 5 == 0) track->push_back(s.At());
        }
    };
    hold(600, nullptr);
    std::vector<Vector3> track;
    hold(1000, &track);
    float cx = 0, cz = 0, radius = 0;
    FitCircle(track, cx, cz, radius);

    std::cout << "sedan at " << s.Kmh() << " km/h, steering " << angle << " deg: circle of " << radius
              << " m (wheelbase / tan(angle) = " << expected << " m)\n";
    ::testing::Test::RecordProperty("turn_radius_m", std::to_string(radius));
    EXPECT_NEAR(s.Kmh(), 50.f, 3.f);
    EXPECT_NEAR(radius, expected, expected * 0.1f);
}

} // namespace
} // namespace VehicleTest
