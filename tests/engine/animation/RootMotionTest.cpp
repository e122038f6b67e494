/*
 * Checks how a clip's root motion moves or turns the object, and who applies it. With
 * applyRootMotion set the animator moves the object itself, unless a component on it takes over
 * through OnAnimatorMove; without the flag the motion is only reported as deltaPosition. Frames
 * last 1/60 s, so expected distances are speed times frames / 60.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimWorld.h"

using namespace Engine;
using AnimTest::AnimWorld;
using AnimTest::Clip;
using AnimTest::Json;

namespace {

Json Controller(Json clip) {
    return {{"layers", {{{"name", "Base Layer"}, {"states", {{{"name", "Walk"}, {"clip", clip}}}}}}}};
}

// Sums the motion it is handed and leaves the object where it is, so a moved object would mean the
// animator applied it too.
class MoveTaker : public Component {
public:
    Vector3 taken{0};
    int calls = 0;
    void OnAnimatorMove() override {
        taken += GetComponent<Animator>()->deltaPosition();
        ++calls;
    }
};

} // namespace

TEST(RootMotion, MovesTheObjectAlongItsFacingByTheClipCurveAcrossLoops) {
    AnimWorld world;
    Animator& a = world.Humanoid(Controller(Clip("walk", 1, true, 1.5f)));
    a.applyRootMotion = true;
    a.transform().SetRotation(Math::Euler(0, 90, 0)); // facing +X
    world.Step(90);                                   // 1.5 loops
    Vector3 p = a.transform().position();
    // 1.5 m/s for 1.5 s gives 2.25 m. The wrap at 1 s must add to the distance; a jump back to the
    // curve's start would lose the first 1.5 m.
    EXPECT_NEAR(p.x, 2.25f, 1e-3f);
    EXPECT_NEAR(p.z, 0.f, 1e-3f);
    EXPECT_NEAR(a.deltaPosition().x, 1.5f / 60.f, 1e-4f);
    EXPECT_NEAR(a.velocity().x, 1.5f, 1e-2f);
}

TEST(RootMotion, RotationCurveTurnsTheObject) {
    AnimWorld world;
    Json clip = Clip("turn", 1, false);
    float s = std::sqrt(0.5f);
    // Keys are time, then the quaternion x, y, z, w. Sine and cosine of the half angle are both
    // sqrt(0.5), a half angle of 45 degrees, so the turn is 90 degrees about Y.
    clip["rootMotion"] = {{"rotation", Json::array({{0, 0, 0, 0, 1}, {1, 0, s, 0, s}})}};
    Animator& a = world.Humanoid(Controller(clip));
    a.applyRootMotion = true;
    world.Step(90); // a one-shot clip: the turn stops at its end
    EXPECT_NEAR(Math::Angle(a.transform().rotation(), Math::Euler(0, 90, 0)), 0.f, 0.1f);
}

TEST(RootMotion, WithoutApplyTheObjectStaysButTheDeltaIsReported) {
    AnimWorld world;
    Animator& a = world.Humanoid(Controller(Clip("walk", 1, true, 1.5f)));
    world.Step(30);
    EXPECT_EQ(a.transform().position(), Vector3(0));
    EXPECT_NEAR(a.deltaPosition().z, 1.5f / 60.f, 1e-4f);
}

TEST(RootMotion, IsHandedToAComponentThatTakesIt) {
    AnimWorld world;
    Animator& a = world.Humanoid(Controller(Clip("walk", 1, true, 1.5f)));
    a.applyRootMotion = true;
    auto* taker = a.gameObject().AddComponent<MoveTaker>();
    world.Step(60);
    EXPECT_EQ(a.transform().position(), Vector3(0)) << "the taker decides, the animator must not move it too";
    EXPECT_EQ(taker->calls, 60);
    EXPECT_NEAR(taker->taken.z, 1.5f, 1e-3f);
}

TEST(RootMotion, ShippedLocomotionWalksAndRunsAtTheirAuthoredSpeeds) {
    struct Case {
        float forward, metresPerSecond;
    };
    // A new world for each case keeps position and parameters from carrying over. 120 frames are 2
    // s, so Forward 0.75 must cover 8 m. Speed is not linear in Forward: halfway between 1.5 and 7
    // would be 4.25, not 4.
    for (Case c : {Case{0.f, 0.f}, Case{0.5f, 1.5f}, Case{0.75f, 4.f}, Case{1.f, 7.f}}) {
        AnimWorld world;
        Engine::SceneObject* body = world.scene().CreateObject("Hero");
        BuildHumanoidSkeleton(*body);
        auto* a = body->AddComponent<Animator>();
        a->SetController(AnimatorController::Load("animation/controllers/humanoid_locomotion.json"));
        a->applyRootMotion = true;
        a->SetFloat("Forward", c.forward);
        world.Step(120);
        EXPECT_NEAR(body->transform().position().z, 2.f * c.metresPerSecond, 0.02f)
            << "Forward " << c.forward;
    }
}
