// The tweener: timing in single precision, the pose at the end, several tweens on one node, callbacks
// that start tweens, zero-length tweens and where the tweener lives.
#include <gtest/gtest.h>

#include "character/powers/Tweener.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

namespace {

using Engine::Vector3;
namespace Math = Engine::Math;

// Checks tweens that advance once per physics step of 0.02 s. MoveTo and RotateTo add a tween to
// the tweener's list; each pass moves the nodes in list order, and a tween that reaches its time
// sets the exact goal, calls its callback and leaves the list. The world has to exist before
// Instance() is called, because the tweener hangs under that world's camera root.
struct TweenRig {
    Engine::Testing::World w;
    Game::Tweener* tweener = nullptr;
    Engine::SceneObject* node = nullptr;
    TweenRig() {
        tweener = Game::Tweener::Instance();
        node = w.Create("Node");
    }
};

TEST(Tweener, LivesUnderTheCameraRootAndIsMadeOnce) {
    Engine::Testing::World w;
    Game::Tweener* t = Game::Tweener::Instance();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject().name(), "Tweener");
    ASSERT_NE(t->transform().parent(), nullptr);
    EXPECT_EQ(t->transform().parent()->gameObject().name(), "GameCamera");
    EXPECT_EQ(Game::Tweener::Instance(), t);
}

TEST(Tweener, AThreeTenthsTurnEndsOnTheSixteenthStepAtItsTarget) {
    TweenRig r;
    const Engine::Quaternion goal = Math::Euler(0, 90, 0);
    int calls = 0;
    r.tweener->RotateTo(*r.node, goal, 0.3f, [&] { ++calls; });
    r.w.StepPhysics(15);
    // Fifteen steps of 0.02 add up to just under 0.3 in single precision.
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(r.tweener->tweens.size(), 1u);
    // Timeout counts the elapsed time upward, so here it stands just short of the duration.
    EXPECT_LT(r.tweener->tweens[0]->Timeout, 0.3f);
    r.w.StepPhysics(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(r.tweener->tweens.empty());
    EXPECT_LT(Math::Angle(r.node->transform().rotation(), goal), 0.01f);
    r.w.StepPhysics(3);
    EXPECT_EQ(calls, 1) << "a finished tween is gone";
}

TEST(Tweener, MovesLinearlyAndAZeroTimeEndsAtOnce) {
    TweenRig r;
    r.tweener->MoveTo(*r.node, Vector3(10, 0, 0), 0.2f);
    r.w.StepPhysics(5);
    // Five steps are 0.1 s of 0.2 s, so half of the 10 m is done.
    EXPECT_NEAR(r.node->transform().position().x, 5.f, 1e-3f);

    Engine::SceneObject* other = r.w.Create("Other");
    bool done = false;
    // A duration of zero must not end in a division by zero: one pass puts the node on its goal
    // and calls back.
    r.tweener->MoveTo(*other, Vector3(0, 3, 0), 0.f, [&] { done = true; });
    r.w.StepPhysics(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(other->transform().position(), Vector3(0, 3, 0));
}

TEST(Tweener, TheLaterTweenOnANodeWins) {
    TweenRig r;
    r.tweener->MoveTo(*r.node, Vector3(10, 0, 0), 1.f);
    r.tweener->MoveTo(*r.node, Vector3(0, 0, -10), 1.f);
    r.w.StepPhysics(10);
    // After 0.2 s the first tween alone would have x at 2. The second writes the whole position
    // after it, from its own start at the origin, so x stays 0 and z is -2.
    EXPECT_NEAR(r.node->transform().position().x, 0.f, 1e-4f);
    EXPECT_NEAR(r.node->transform().position().z, -2.f, 1e-3f);
}

TEST(Tweener, ATweenStartedByACallbackWaitsForTheNextPassAndDisturbsNoOther) {
    TweenRig r;
    Engine::SceneObject* other = r.w.Create("Other");
    Game::Tween* chained = nullptr;
    // This callback grows the list while the tweener is walking through it, which must neither
    // skip nor repeat the tween that follows.
    r.tweener->MoveTo(*r.node, Vector3(1, 0, 0), 0.02f, [&] {
        r.tweener->MoveTo(*r.node, Vector3(1, 5, 0), 0.1f);
        // The list holds pointers to its tweens, so this address stays good when the list grows.
        chained = r.tweener->tweens.back().get();
    });
    r.tweener->MoveTo(*other, Vector3(0, 0, 4), 0.04f);
    r.w.StepPhysics(1);
    ASSERT_NE(chained, nullptr);
    EXPECT_FLOAT_EQ(chained->Timeout, 0.f) << "not advanced in the pass that made it";
    // 0.02 s of 0.04 s is half of the 4 m.
    EXPECT_NEAR(other->transform().position().z, 2.f, 1e-4f) << "the next tween still ran";
    ASSERT_EQ(r.tweener->tweens.size(), 2u);
    r.w.StepPhysics(1);
    EXPECT_NEAR(other->transform().position().z, 4.f, 1e-4f);
    // The chained tween has now run one step of its 0.1 s: a fifth of 5 m.
    EXPECT_NEAR(r.node->transform().position().y, 1.f, 1e-3f);
    EXPECT_EQ(r.tweener->tweens.size(), 1u);
}

} // namespace
