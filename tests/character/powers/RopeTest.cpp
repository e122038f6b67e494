// The rope's line: its spiral, the timing of growing out, straightening and following, a miss and the
// shrink of a drag.
#include <gtest/gtest.h>

#include "character/powers/Rope.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Clock.h"
#include "tests/support/Harness.h"

namespace {

using Engine::Vector3;
using RopeNamespace::Rope;
using RopeNamespace::RopePointsMaker;
using RopeNamespace::State;

// Checks the rope's shape as plain geometry first and then its life on a clock of 0.01 s frames.
// RopePointsMaker turns a distance into local points along z; Rope feeds them to a LineRenderer
// and passes from disabled through increasing and straightening to decreasing, while a miss goes
// from straightening back to disabled. How much of the rope shows is read from a float on the
// line's material. The point counts follow from a 0.1 m spacing over at most 20 m, plus the
// target: 1.1 m gives 12 + 1 = 13, and 35 m gives 201 + 1 = 202.
TEST(RopeSpiral, TenPointsATurnShrinkingToTheTargetThenStraight) {
    struct Case {
        float distance;
        size_t points;
    } cases[] = {{1.1f, 13u}, {35.f, 202u}, {20.f, 202u}, {0.05f, 2u}};
    for (const Case& c : cases) {
        RopePointsMaker maker(Rope::kPhiSpeed, Rope::kMaxRadius, Rope::kMaxSpiralLength, Rope::kAxialStep);
        const std::vector<Vector3>& p = maker.CreateCurve(c.distance);
        ASSERT_EQ(p.size(), c.points) << c.distance;
        EXPECT_EQ(p.front(), Vector3(0.f));
        EXPECT_EQ(p.back(), Vector3(0, 0, c.distance)) << "the last point sits on the target";
        // The two ends are left out: the first point is the origin, and the last sits on the
        // target, off the 0.1 m grid when the distance exceeds the spiral.
        for (size_t i = 1; i + 1 < p.size(); ++i) {
            const float r = std::sqrt(p[i].x * p[i].x + p[i].y * p[i].y);
            EXPECT_LE(r, 0.1001f);
            EXPECT_NEAR(p[i].z, 0.1f * static_cast<float>(i), 1e-3f);
        }
    }
    RopePointsMaker maker(Rope::kPhiSpeed, Rope::kMaxRadius, Rope::kMaxSpiralLength, Rope::kAxialStep);
    const std::vector<Vector3> p = maker.CreateCurve(35.f);
    // The radius follows the length still to go: one step in, 19.9 m of the 20 remain, which gives
    // about 0.0995, just under the full 0.1.
    EXPECT_NEAR(std::sqrt(p[1].x * p[1].x + p[1].y * p[1].y), std::tan(0.1f / 20.f) * 19.9f, 1e-4f);
    std::vector<Vector3> half;
    maker.straighteningPoints(0.5f, half);
    // Straightening squeezes the points toward the axis and leaves their z alone, so the rope
    // keeps its length while the spiral flattens.
    EXPECT_NEAR(half[1].x, p[1].x * 0.5f, 1e-6f);
    EXPECT_EQ(half[1].z, p[1].z);
}

struct RopeRig {
    Engine::Testing::World w;
    Engine::SceneObject* hand = w.Create("Hand");
    Engine::LineRenderer* line = nullptr;
    Rope* rope = nullptr;
    RopeRig() {
        hand->transform().SetPosition(Vector3(0, 1.5f, 0));
        Engine::SceneObject* o = w.Create("Rope");
        line = o->AddComponent<Engine::LineRenderer>();
        line->sharedMaterial = std::make_shared<Engine::Material>("Unlit");
        rope = o->AddComponent<Rope>();
        rope->HookPlaceholder = hand;
        // One frame passes before any shot, so the tests start from a rope that has already been
        // updated once.
        w.Step(1, 0.01f);
    }
    float Progress() const { return line->sharedMaterial->GetFloat(Rope::kProgressProperty); }
    void Frames(int n) { w.Step(n, 0.01f); }
};

TEST(Rope, StartsHiddenAndAShotAtArmsLengthDoesNothing) {
    RopeRig r;
    EXPECT_EQ(r.rope->state, State::disabled);
    EXPECT_FALSE(r.rope->RopeEnabled());
    // The distance counts from the hand at height 1.5: 0.9 m is refused without a change of state,
    // 1.1 m is accepted.
    r.rope->ShootTarget(Vector3(0, 1.5f, 0.9f), 0.2f, 0.2f, false);
    EXPECT_EQ(r.rope->state, State::disabled);
    EXPECT_FALSE(r.rope->RopeEnabled());
    r.rope->ShootTarget(Vector3(0, 1.5f, 1.1f), 0.2f, 0.2f, false);
    EXPECT_EQ(r.rope->state, State::increasing);
    EXPECT_EQ(r.line->positionCount(), 13);
}

TEST(Rope, GrowsOutStraightensAndFollowsAMovingTarget) {
    RopeRig r;
    Engine::SceneObject* car = r.w.Create("Car");
    car->transform().SetPosition(Vector3(0, 1.5f, 10));
    r.rope->ShootMovingTarget(*car, Vector3(0, 1, 0), 0.2f, 0.2f, false);
    EXPECT_TRUE(r.rope->RopeEnabled());
    r.Frames(10);
    // One frame is 0.05 of the growth, so the tolerance allows a single frame of difference.
    EXPECT_NEAR(r.Progress(), 0.5f, 0.06f) << "half grown after 0.1 s";
    EXPECT_EQ(r.rope->state, State::increasing);
    r.Frames(11);
    EXPECT_EQ(r.rope->state, State::straightening);
    // 42 frames in all are 0.42 s, past 0.2 s of growing and 0.2 s of straightening.
    r.Frames(21);
    EXPECT_EQ(r.rope->state, State::decreasing);
    EXPECT_EQ(r.line->positionCount(), 2);
    // The decreasing state still holds the rope at full length and follows the target; shrinking
    // begins with Decrease().
    car->transform().SetPosition(Vector3(5, 1.5f, 10));
    r.Frames(1);
    // The line stores local points, so its end is taken to world space before it is compared with
    // the car's position plus the offset of 1 m up.
    const Vector3 end = r.line->transform().TransformPoint(r.line->GetPosition(1));
    EXPECT_NEAR(Engine::Math::Distance(end, Vector3(5, 2.5f, 10)), 0.f, 1e-3f) << "the far end stays on the car";
    EXPECT_EQ(r.line->GetPosition(0), Vector3(0.f));

    r.rope->Decrease();
    r.Frames(5);
    EXPECT_TRUE(r.rope->RopeEnabled());
    EXPECT_NEAR(r.Progress(), 0.5f, 0.11f);
    r.Frames(6);
    EXPECT_FALSE(r.rope->RopeEnabled()) << "shrunk away in 0.1 s";
}

TEST(Rope, AMissVanishesRightAfterStraightening) {
    RopeRig r;
    r.rope->ShootFail(Vector3(0, 0, 1), 100.f, 0.2f, 0.2f, false);
    EXPECT_EQ(r.line->positionCount(), 202);
    EXPECT_TRUE(r.rope->failShoot);
    r.Frames(39);
    EXPECT_TRUE(r.rope->RopeEnabled());
    // Straight at 0.4 s, gone on the frame after.
    r.Frames(3);
    EXPECT_FALSE(r.rope->RopeEnabled());
    EXPECT_EQ(r.rope->state, State::disabled);
}

TEST(Rope, DisableHidesItFromAnyState) {
    RopeRig r;
    r.rope->ShootTarget(Vector3(0, 5, 20), 0.2f, 0.2f, false);
    r.Frames(3);
    r.rope->Disable();
    EXPECT_FALSE(r.rope->RopeEnabled());
    // Half a second is longer than the 0.4 s of growing and straightening, so no later stage may
    // bring the rope back.
    r.Frames(50);
    EXPECT_EQ(r.rope->state, State::disabled);
}

} // namespace
