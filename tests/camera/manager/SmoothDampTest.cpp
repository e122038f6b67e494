/*
 * Checks the smoothing functions as pure arithmetic, with no scene or camera. The caller owns the
 * velocity, which goes in by reference and comes back updated, so most tests follow both the
 * returned value and that variable. Single steps are compared with worked numbers, and longer runs
 * check convergence, the turning direction of angles and the independence of vector axes.
 */
#include <gtest/gtest.h>

#include "camera/utils/SmoothDamp.h"

namespace Game::Testing {
namespace {

TEST(SmoothDampTest, OneStepMatchesTheCriticallyDampedForm) {
    struct Case {
        float current, target, velocity, smoothTime, dt;
        float value, newVelocity;
    };
    // omega = 2 / smoothTime, x = omega dt, decay = 1 / (1 + x + 0.48 x^2 + 0.235 x^3).
    const Case cases[] = {
        {0.f, 1.f, 0.f, 1.f, 0.1f, 0.0172634f, 0.327579f},
        {1.f, 1.f, 0.f, 0.3f, 0.1f, 1.f, 0.f},
        {5.f, 5.f, 2.f, 1.f, 0.f, 5.f, 2.f}, // no time passes: nothing moves, the velocity is kept
    };
    // First case: omega = 2, x = 0.2, decay = 1 / 1.22108 = 0.818947; the value is 1 - 1.2 * decay
    // = 0.01726 and the velocity 0.4 * decay = 0.32758.
    for (const Case& c : cases) {
        float v = c.velocity;
        EXPECT_NEAR(Smooth::Damp(c.current, c.target, v, c.smoothTime, c.dt), c.value, 1e-5f);
        EXPECT_NEAR(v, c.newVelocity, 1e-5f);
    }
}

TEST(SmoothDampTest, TheSmoothTimeIsFlooredSoZeroClosesAtOnceWithoutNaN) {
    float floorVelocity = 0.f;
    const float atFloor = Smooth::Damp(0.f, 4.f, floorVelocity, Smooth::kMinSmoothTime, 1.f / 60.f);
    EXPECT_NEAR(atFloor, 4.f, 1e-3f);
    for (float smoothTime : {0.f, -1.f, 0.00001f}) {
        float v = 0.f;
        // Exact equality holds because a smooth time below the floor is replaced by it, which
        // leaves the same computation with the same inputs.
        EXPECT_EQ(Smooth::Damp(0.f, 4.f, v, smoothTime, 1.f / 60.f), atFloor) << smoothTime;
        EXPECT_EQ(v, floorVelocity);
        EXPECT_FALSE(std::isnan(v));
    }
}

TEST(SmoothDampTest, KeptVelocityCarriesThroughSteps) {
    float v = 0.f, x = 0.f, last = 0.f;
    for (int i = 0; i < 120; ++i) {
        x = Smooth::Damp(x, 10.f, v, 0.5f, 1.f / 60.f);
        EXPECT_GE(x, last); // critically damped: no overshoot from rest
        EXPECT_LE(x, 10.f);
        last = x;
    }
    // 120 frames are 2 s, four smooth times. With omega = 4 the gap left is about 10 * (1 + 8) *
    // e^-8 = 0.03, inside the tolerance.
    EXPECT_NEAR(x, 10.f, 0.05f);
    float fresh = 0.f;
    float moving = v = 20.f;
    moving = Smooth::Damp(0.f, 10.f, v, 0.5f, 1.f / 60.f);
    // Both steps cover the same gap, so the starting velocity of 20 alone accounts for the larger
    // move.
    EXPECT_GT(moving, Smooth::Damp(0.f, 10.f, fresh, 0.5f, 1.f / 60.f));
}

TEST(SmoothDampTest, AnglesGoTheShortWayRound) {
    struct Case {
        float current, target;
        int direction; // +1 up, -1 down
    };
    // From 350 to 10 the short way is +20, so the result must rise above 350 instead of wrapping
    // to a small angle.
    const Case cases[] = {{350.f, 10.f, +1}, {10.f, 350.f, -1}, {90.f, 180.f, +1}, {-170.f, 170.f, -1}};
    for (const Case& c : cases) {
        float v = 0.f;
        const float out = Smooth::DampAngle(c.current, c.target, v, 0.3f, 1.f / 60.f);
        EXPECT_EQ(out > c.current ? 1 : -1, c.direction) << c.current << " -> " << c.target;
        EXPECT_LT(std::fabs(out - c.current), 20.f);
        float a = c.current;
        v = 0.f;
        for (int i = 0; i < 300; ++i)
            a = Smooth::DampAngle(a, c.target, v, 0.3f, 1.f / 60.f);
        // The running angle may end a full turn away from the target, such as 370 for 10, so the
        // difference is taken modulo 360.
        EXPECT_NEAR(Engine::Math::DeltaAngle(a, c.target), 0.f, 0.01f);
    }
}

TEST(SmoothDampTest, VectorsDampEachAxisWithItsOwnVelocity) {
    Engine::Vector3 v{0.f}, p{0.f};
    p = Smooth::Damp(p, Engine::Vector3(1, -2, 0), v, 1.f, 0.1f);
    EXPECT_NEAR(p.x, 0.0172634f, 1e-5f);
    EXPECT_NEAR(p.y, -2.f * 0.0172634f, 1e-5f);
    // This axis starts on its target with no velocity, so its result is exactly zero; any leak
    // from the x or y velocity would show here.
    EXPECT_EQ(p.z, 0.f);
    EXPECT_NEAR(v.x, 0.327579f, 1e-5f);
    EXPECT_NEAR(v.y, -2.f * 0.327579f, 1e-5f);
}

} // namespace
} // namespace Game::Testing
