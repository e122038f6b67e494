/*
 * Pins down the conventions of the Math helpers: which way rotations turn, the order and range of
 * Euler angles, how rounding and degenerate input behave, and how points and directions are
 * transformed. Z is forward, X right and Y up. Rotations are mostly judged by what they do to a
 * vector or by the angle between them, because one rotation can have several sets of Euler angles
 * and two quaternions.
 */
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "engine/math/Math.h"

using namespace Engine;

namespace {

// The tolerance is absolute and applies to each component by itself.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST(MathConventions, RotationsTurnAxesTheEngineWay) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Math::Forward, Math::Right},  // positive yaw turns Z towards X
        {{0, -90, 0}, Math::Forward, Math::Left},
        {{90, 0, 0}, Math::Forward, Math::Down},   // positive pitch looks down
        {{0, 0, 90}, Math::Right, Math::Up},       // roll turns X towards Y
        {{0, 180, 0}, Math::Right, Math::Left},
    };
    for (const Case& c : cases) ExpectNear(Math::Euler(c.euler) * c.input, c.expected);
}

TEST(MathConventions, EulerComposesZThenXThenY) {
    Quaternion q = Math::Euler(30, 40, 50);
    // The rightmost factor acts first: 50 degrees about Z, then 30 about X, then 40 about Y,
    // although Euler takes its arguments in the order x, y, z.
    Quaternion composed = Math::AngleAxis(40, Math::Up) * Math::AngleAxis(30, Math::Right) *
                          Math::AngleAxis(50, Math::Forward);
    // q and -q are the same rotation, so a dot product of -1 is as good as 1.
    EXPECT_NEAR(std::abs(Math::Dot(q, composed)), 1.f, 1e-5f);
}

TEST(MathConventions, EulerAnglesReadBackInZeroTo360) {
    const Vector3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {0, 270, 0}, {80, 350, 5}, {0, 0, 0}};
    for (const Vector3& e : cases) {
        Vector3 back = Math::EulerAngles(Math::Euler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.f);
            // 360 itself is outside the range; a tiny negative angle with 360 added could round up
            // to it.
            EXPECT_LT(back[i], 360.f);
        }
        // Same rotation, whatever the angle form.
        EXPECT_NEAR(Math::Angle(Math::Euler(back), Math::Euler(e)), 0.f, 0.05f) << e.x << "," << e.y << "," << e.z;
    }
    // Negative angles come back with 360 added, so -10 reads as 350.
    ExpectNear(Math::EulerAngles(Math::Euler(-10, -20, -30)), {350, 340, 330}, 1e-2f);
}

TEST(MathConventions, YawIsAtan2OfXOverZ) {
    // X is the first argument of atan2 and Z the second, so 0 faces forward and the angle grows
    // towards X, as positive yaw does.
    EXPECT_NEAR(Math::YawRadians({1, 0, 0}), Math::PI / 2, 1e-6f);
    EXPECT_NEAR(Math::YawRadians({0, 0, 1}), 0.f, 1e-6f);
    EXPECT_NEAR(Math::YawRadians({0, 0, -1}), Math::PI, 1e-6f);
}

TEST(MathConventions, DegenerateInputsGiveSafeAnswers) {
    // A vector this short counts as having no direction and gives exactly zero, not a unit vector.
    EXPECT_EQ(Math::Normalized(Vector3(1e-6f, 0, 0)), Vector3(0));
    Quaternion look = Math::LookRotation(Vector3(0));
    EXPECT_EQ(look, Math::Identity());
    ExpectNear(Math::LookRotation({0, 1, 0}) * Math::Forward, {0, 1, 0}); // forward along up still works
    EXPECT_GT(Math::Epsilon, 0.f);
    // Below 1e-44 a float is subnormal, so Epsilon would count as 0 where the processor is set to
    // treat subnormals as zero.
    EXPECT_LT(Math::Epsilon, 1e-44f);
}

TEST(MathConventions, RoundingTakesHalvesToEven) {
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2; std::round would give 3 for the
    // latter.
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
    for (auto [v, expected] : cases) EXPECT_EQ(Math::RoundToInt(v), expected) << v;
}

// A non-finite or huge float cast straight to int is undefined (an infinite pose once indexed far out of
// an array); the integer helpers saturate and read NaN as 0.
TEST(MathConventions, IntegerHelpersSaturateBeyondIntRangeAndReadNaNAsZero) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    // 2147483648 is one more than the largest int, and that int itself becomes this value when
    // converted to float, so a check with > against it would let the value through. The last row
    // is an ordinary one: -2.5 rounds to the even -2, its floor is -3 and its ceiling -2.
    const std::tuple<float, int, int, int> cases[] = {
        {inf, top, top, top},       {-inf, bottom, bottom, bottom}, {nan, 0, 0, 0},
        {3e38f, top, top, top},     {-3e38f, bottom, bottom, bottom}, {2147483648.f, top, top, top},
        {-2147483648.f, bottom, bottom, bottom}, {-2.5f, -2, -3, -2},
    };
    for (auto [v, round, floor, ceil] : cases) {
        EXPECT_EQ(Math::RoundToInt(v), round) << v;
        EXPECT_EQ(Math::FloorToInt(v), floor) << v;
        EXPECT_EQ(Math::CeilToInt(v), ceil) << v;
    }
}

TEST(MathConventions, SignedAngleFollowsTheAxis) {
    // Turning from the first vector to the second counts as positive when it goes the way a
    // positive rotation about the axis does.
    EXPECT_NEAR(Math::SignedAngle(Math::Forward, Math::Right, Math::Up), 90.f, 1e-4f);
    EXPECT_NEAR(Math::SignedAngle(Math::Forward, Math::Left, Math::Up), -90.f, 1e-4f);
    EXPECT_NEAR(Math::Angle(Math::Forward, Math::Back), 180.f, 1e-3f);
}

TEST(MathConventions, LookRotationFacesTheDirection) {
    Vector3 dir = Math::Normalized({1, 0.5f, -2});
    Quaternion q = Math::LookRotation(dir);
    ExpectNear(q * Math::Forward, dir);
    // Many rotations face dir; this asks for one that keeps the up side up.
    EXPECT_GT((q * Math::Up).y, 0.f);
}

TEST(MathHelpers, ScalarsAndVectorsTable) {
    EXPECT_FLOAT_EQ(Math::MoveTowards(0.f, 10.f, 3.f), 3.f);
    // The step stops at the target and does not go on to 12.
    EXPECT_FLOAT_EQ(Math::MoveTowards(9.f, 10.f, 3.f), 10.f);
    // The short way round across 360, not -340.
    EXPECT_FLOAT_EQ(Math::DeltaAngle(350.f, 10.f), 20.f);
    // t is clamped to 1 here, while LerpUnclamped goes on past the end.
    EXPECT_FLOAT_EQ(Math::Lerp(0.f, 10.f, 2.f), 10.f);
    EXPECT_FLOAT_EQ(Math::LerpUnclamped(0.f, 10.f, 2.f), 20.f);
    EXPECT_FLOAT_EQ(Math::InverseLerp(2.f, 4.f, 3.f), 0.5f);
    ExpectNear(Math::ProjectOnPlane({1, 2, 3}, Math::Up), {1, 0, 3});
    // The vector is 5 long and is cut to length 1 with its direction kept.
    ExpectNear(Math::ClampMagnitude({3, 4, 0}, 1.f), {0.6f, 0.8f, 0});
    ExpectNear(Math::MoveTowards(Vector3(0), {10, 0, 0}, 4.f), {4, 0, 0});
    ExpectNear(Math::Slerp(Math::Forward, Math::Right, 0.5f), Math::Normalized({1, 0, 1}));
}

TEST(MathHelpers, TransformsOfPointsAndDirections) {
    Matrix4 m = Math::TRS({1, 2, 3}, Math::Euler(0, 90, 0), {2, 2, 2});
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), the yaw
    // turns it to (2, 0, 0), and adding (1, 2, 3) gives (3, 2, 3).
    ExpectNear(Math::MultiplyPoint(m, Math::Forward), {3, 2, 3});
    // A direction is scaled and turned but not moved.
    ExpectNear(Math::MultiplyVector(m, Math::Forward), {2, 0, 0});
}
