// A hook that makes the scene's first system of some kind in the middle of a frame (the first sound played
// from a contact handler makes the audio system): the frame goes on with every system, old and new.
#include <gtest/gtest.h>

#include "engine/scene/ComponentType.h"
#include "tests/support/Harness.h"

namespace Engine::Testing {
namespace {

struct LateSystem : SceneSystem {
    explicit LateSystem(Scene&) {}
    int Order() const override { return -5000; } // sorts in front of every system already there
    void PhysicsStep(float) override { ++steps; }
    void EndOfFrame() override { ++frames; }
    int steps = 0, frames = 0;
};

template <int N> struct FillerSystem : SceneSystem {
    explicit FillerSystem(Scene&) {}
};

// Makes the others from its own physics step, as a contact handler run by the physics world would.
struct MakerSystem : SceneSystem {
    explicit MakerSystem(Scene& s) : scene(s) {}
    int Order() const override { return -6000; } // first, with the others after it in the list
    void PhysicsStep(float) override {
        // Enough new systems that the list has to move in memory.
        scene.System<FillerSystem<1>>();
        scene.System<FillerSystem<2>>();
        scene.System<FillerSystem<3>>();
        scene.System<FillerSystem<4>>();
        scene.System<FillerSystem<5>>();
        scene.System<FillerSystem<6>>();
        scene.System<FillerSystem<7>>();
        scene.System<FillerSystem<8>>();
        scene.System<LateSystem>();
    }
    Scene& scene;
};

TEST(SystemsMadeMidFrame, TheFrameGoesOnAndTheNewSystemRunsFromThen) {
    World w;
    w.scene().System<MakerSystem>();
    w.scene().System<FillerSystem<0>>();
    w.StepPhysics(3);
    LateSystem* late = w.scene().FindSystem<LateSystem>();
    ASSERT_NE(late, nullptr);
    EXPECT_GE(late->steps, 2);
    EXPECT_GE(late->frames, 3);
}

} // namespace
} // namespace Engine::Testing
