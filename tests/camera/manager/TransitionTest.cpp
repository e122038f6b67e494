/*
 * Drives the manager's blend between two recording modes, whose poses the tests set by hand.
 * SetMode captures the camera's current pose and starts the blend; each later frame lets the new
 * mode place the camera and then pulls the result back towards the captured pose until the two
 * meet. The tests read the blended camera, InTransition and a count of finish callbacks. They
 * depend on the fixture having run one frame first, so that blends start from the origin.
 */
#include <cmath>

#include "tests/camera/manager/RigFixture.h"

namespace Game::Testing {
namespace {

using T = CameraModes::Type;

class TransitionTest : public Rig {
protected:
    // The modes must exist before Build, which takes the first as the default and lets the manager
    // register them. The callback is added after the first frame, so the count covers only
    // switches made by a test.
    void SetUp() override {
        Rig::SetUp();
        modes = {AddMode(T::ThirdPersonBig, "Walk"), AddMode(T::ThirdPersonVehicle, "Car")};
        Build();
        w.Step(1); // the default mode places the camera at the origin
        sub = manager->RegisterTransitionCallback([this] { ++finished; });
    }
    // Frames until the blend ends, at most the limit.
    int RunUntilDone(int limit) {
        // Counts from 1, so a blend that ends in the first frame returns 1, and -1 means it was
        // still running at the limit. Callers assert a positive result before they compare frame
        // counts.
        for (int i = 1; i <= limit; ++i) {
            w.Step(1);
            if (!manager->InTransition()) return i;
        }
        return -1;
    }

    int finished = 0;
    Engine::Subscription sub;
};

TEST_F(TransitionTest, TheBlendChasesTheNewPoseAndReportsOnceWhenItConverges) {
    modes[1]->place = {10, 0, 0};
    modes[1]->look = Engine::Math::Euler(0, 90, 0);
    modes[1]->fov = 40.f;
    manager->SetMode(T::ThirdPersonVehicle, false);
    w.Step(1);
    // One frame in, the camera must have left the old pose without reaching the new one, which
    // rules out both a stuck blend and a jump.
    const Engine::Vector3 mid = camera->transform().position();
    EXPECT_GT(mid.x, 0.f);
    EXPECT_LT(mid.x, 10.f);
    EXPECT_GT(camera->fieldOfView, 40.f);
    EXPECT_EQ(finished, 0);

    const int frames = RunUntilDone(600);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(camera->transform().position().x, 10.f, 0.05f);
    EXPECT_LT(Engine::Math::Angle(camera->transform().rotation(), modes[1]->look), 0.01f);
    EXPECT_NEAR(camera->fieldOfView, 40.f, 0.001f);
    // Further frames after the end must not report the same blend again.
    w.Step(5);
    EXPECT_EQ(finished, 1);
}

// Both modes keep their default place, look and field of view, so there is no gap to close. The
// transition still counts as running until a frame has been stepped, and its end is still
// reported.
TEST_F(TransitionTest, ANewModeAtTheOldPoseEndsOnTheFirstAfterFrameStep) {
    manager->SetMode(T::ThirdPersonVehicle, false);
    EXPECT_TRUE(manager->InTransition());
    w.Step(1);
    EXPECT_FALSE(manager->InTransition());
    EXPECT_EQ(finished, 1);
}

TEST_F(TransitionTest, AZeroLengthFrameSkipsThePlacementButStillBlends) {
    modes[1]->place = {50, 0, 0};
    manager->SetMode(T::ThirdPersonVehicle, false);
    // With no time passing, the mode gets its GameUpdate but not the PostUpdate that would move
    // the camera to 50.
    w.Step(1, 0.f);
    EXPECT_EQ(modes[1]->posts, 0);
    EXPECT_EQ(modes[1]->frames, 1);
    // The camera still holds the captured pose, so the blend has nothing left to do.
    EXPECT_FALSE(manager->InTransition());
    EXPECT_EQ(finished, 1);
}

TEST_F(TransitionTest, TheFastFlagPicksTheTransitionPair) {
    struct Case {
        bool fast;
        float speed, timeMax;
    };
    // The fast pair comes up again after the normal one, to show that each switch selects its own
    // pair and nothing sticks from the one before.
    const Case cases[] = {{true, 0.2f, 0.5f}, {false, 0.5f, 1.0f}, {true, 0.2f, 0.5f}};
    for (const Case& c : cases) {
        // Alternates between the two modes so that each case is a real change of mode.
        CameraMode* other = manager->GetCurrentCameraMode() == modes[0] ? modes[1] : modes[0];
        manager->SetMode(other, c.fast);
        EXPECT_EQ(manager->FastTranslation, c.fast);
        EXPECT_FLOAT_EQ(manager->TransitionSpeed(), c.speed);
        EXPECT_FLOAT_EQ(manager->TransitionTimeMax(), c.timeMax);
    }
}

TEST_F(TransitionTest, AFastBlendSettlesSoonerThanANormalOne) {
    modes[1]->place = {20, 0, 0};
    manager->SetMode(modes[1], false);
    const int normal = RunUntilDone(600);
    manager->SetMode(modes[0], true); // the same 20 m back
    const int fast = RunUntilDone(600);
    ASSERT_GT(normal, 0);
    ASSERT_GT(fast, 0);
    EXPECT_LT(fast, normal);
    // Once the smooth time has shrunk to its floor the blend closes at once.
    EXPECT_LE(normal, 61);
    EXPECT_LE(fast, 31);
}

TEST_F(TransitionTest, AZeroTimeBlendLandsOnTheNewPoseWithoutNaN) {
    // Authored zero pairs: no smooth time and no time to shrink it over.
    manager->NormalTransitionSpeed = 0.f;
    manager->NormalTransitionTimeMax = 0.f;
    modes[1]->place = {10, 2, 0};
    modes[1]->look = Engine::Math::Euler(0, 90, 0);
    modes[1]->fov = 40.f;
    manager->SetMode(modes[1], false);
    // The zero-length frame comes first because zero elapsed time against a zero limit is the case
    // where a plain division would give NaN, which would then carry into the next frame.
    for (const float frame : {0.f, 1.f / 60.f}) {
        w.Step(1, frame);
        const Engine::Vector3 p = camera->transform().position();
        const Engine::Quaternion q = camera->transform().rotation();
        for (const float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, camera->fieldOfView})
            EXPECT_FALSE(std::isnan(v)) << "frame " << frame;
    }
    EXPECT_NEAR(Engine::Math::Distance(camera->transform().position(), modes[1]->place), 0.f, 1e-3f);
    EXPECT_LT(Engine::Math::Angle(camera->transform().rotation(), modes[1]->look), 0.01f);
    w.Step(60); // the field of view keeps its own fixed smoothing
    EXPECT_NEAR(camera->fieldOfView, 40.f, 0.05f);
}

TEST_F(TransitionTest, TwoSwitchesInOneFrameCaptureThePoseTheFirstLeft) {
    RecordingMode* fly = AddMode(T::Fly, "Fly");
    fly->place = {0, 7, 0};
    manager->SetMode(modes[1], false);
    camera->transform().SetPosition({3, 0, 0}); // as if the first new mode's Init turned the camera
    manager->SetMode(fly, false);
    // The second switch comes before any frame, so the middle mode is activated and deactivated
    // without ever updating or placing the camera.
    EXPECT_EQ(modes[1]->frames + modes[1]->posts, 0);
    EXPECT_EQ(modes[1]->calls.back(), "OnDeactivate");
    w.Step(1);
    const Engine::Vector3 p = camera->transform().position();
    // The pose before the first switch and the place of the fly mode both have x = 0, so only a
    // capture taken at x = 3 can leave x between 0 and 3.
    EXPECT_GT(p.x, 0.f); // still pulled from the second capture
    EXPECT_LT(p.x, 3.f);
    EXPECT_GT(p.y, 0.f);
}

TEST_F(TransitionTest, AnUnregisteredCallbackIsNotCalled) {
    manager->UnregisterTransitionCallback(sub);
    manager->SetMode(T::ThirdPersonVehicle, false);
    // Both modes share a pose, so this one frame ends the blend; a callback still registered would
    // have raised the count to 1.
    w.Step(1);
    EXPECT_FALSE(manager->InTransition());
    EXPECT_EQ(finished, 0);
}

} // namespace
} // namespace Game::Testing
