/*
 * Checks how panes that the camera sees through fade while they are in the way and regain their
 * alpha afterwards. A collision algorithm's Process, or a direct UpdateObject call, reports a pane
 * to the transparency manager, and the manager's Step then moves the alpha of the pane's material.
 * A report has to be repeated before each Step to keep the pane faded, since tracking runs out
 * soon after the last one. The panes share one material, so its alpha is where the results are
 * read.
 */
#include <cmath>
#include <memory>

#include "camera/modes/SimpleCollision.h"
#include "camera/modes/TransparencyManager.h"
#include "camera/utils/SmoothDamp.h"
#include "tests/camera/modes/RigFixture.h"

namespace Game::Testing {
namespace {

// The manager and ExpectedFade must use the same step length, because their results are compared
// to within 1e-5.
constexpr float kDt = 1.f / 60.f;

class TransparencyTest : public CameraRig {
protected:
    void SetUp() override {
        CameraRig::SetUp();
        fader = TransparencyManager::Instance();
        glass = std::make_shared<Engine::Material>();
        // The starting alpha of 0.8 is the value that restoring has to bring back; being different
        // from 1, it tells a true restore from a reset to opaque.
        glass->color = Engine::Color(0.2f, 0.4f, 0.6f, 0.8f);
    }
    // A see-through pane behind the hero drawn with the given material.
    Engine::SceneObject* Pane(float face, std::shared_ptr<Engine::Material> material) {
        Engine::BoxCollider* box = WallBehind(face, "CameraTransparent");
        auto* renderer = box->gameObject().AddComponent<Engine::MeshRenderer>();
        // Set as the shared material, so panes given the same pointer change together and the test
        // sees the fade through its own pointer.
        renderer->sharedMaterial = std::move(material);
        return &box->gameObject();
    }
    // What one occluder alone gives: the material faded once per step.
    float ExpectedFade(float from, float to, float smooth, int steps, float& velocity) const {
        for (int i = 0; i < steps; ++i)
            from = Smooth::Damp(from, to, velocity, smooth, kDt);
        return from;
    }

    TransparencyManager* fader = nullptr;
    std::shared_ptr<Engine::Material> glass;
};

TEST_F(TransparencyTest, PaneInTheWayFadesAndComesBackAfterItIsClear) {
    Engine::SceneObject* pane = Pane(1.0f, glass);
    auto* simple = static_cast<SimpleCollision*>(collision->GetCollisionAlgorithm("Simple"));
    for (int i = 0; i < 60; ++i) {
        EXPECT_FLOAT_EQ(simple->Process({0, 0, 0}, {0, 0, 1}, 2.f), 2.f); // seen through, not blocking
        fader->Step(kDt);
    }
    EXPECT_NEAR(glass->color.a, fader->TransparencyMax, 1e-3f);
    EXPECT_EQ(glass->color.r, 0.2f); // only the alpha changes
    EXPECT_TRUE(fader->IsTracked(pane));

    // For 0.1 s after the last report it stays faded.
    for (int i = 0; i < 5; ++i)
        fader->Step(kDt);
    EXPECT_NEAR(glass->color.a, fader->TransparencyMax, 1e-3f);
    // The step limit makes a pane that is never released fail the next check instead of looping
    // for ever.
    for (int i = 0; i < 600 && fader->IsTracked(pane); ++i)
        fader->Step(kDt);
    EXPECT_FALSE(fader->IsTracked(pane));
    // Compared exactly, so an alpha that only comes close to 0.8 does not pass.
    EXPECT_EQ(glass->color.a, 0.8f);
}

TEST_F(TransparencyTest, PaneInFrontOfAWallIsFadedAndTheWallStillBlocks) {
    Engine::SceneObject* pane = Pane(0.6f, glass);
    WallBehind(1.8f);
    struct Case {
        const char* algorithm;
        float want;
    };
    // The wall's face at 1.8 less 0.5 gives 1.3 for the first two. The volumetric result is 1.8 *
    // 1.118 - 1, about 1.012.
    const Case cases[] = {{"Simple", 1.3f}, {"Spherical", 1.3f}, {"Volumetric", 1.8f * std::sqrt(1.25f) - 1.f}};
    for (const Case& c : cases) {
        // Emptied for each case, so that an algorithm cannot pass on the tracking left by the one
        // before.
        fader->objects.clear();
        EXPECT_NEAR(collision->GetCollisionAlgorithm(c.algorithm)->Process({0, 0, 0}, {0, 0, 1}, 2.f), c.want,
                    2e-3f)
            << c.algorithm;
        EXPECT_TRUE(fader->IsTracked(pane)) << c.algorithm;
    }
}

TEST_F(TransparencyTest, SharedMaterialIsFadedOnceAndRestoredOnlyWhenNoOccluderRemains) {
    Engine::SceneObject* a = Pane(0.8f, glass);
    Engine::SceneObject* b = Pane(1.4f, glass);
    float velocity = 0.f;

    // a alone for a while.
    for (int i = 0; i < 10; ++i) {
        fader->UpdateObject(a);
        fader->Step(kDt);
    }
    const float afterA = ExpectedFade(0.8f, fader->TransparencyMax, fader->TransparencyFadeIn, 10, velocity);
    EXPECT_NEAR(glass->color.a, afterA, 1e-5f);

    // b joins while the material is already faded: one fade per step, not two.
    for (int i = 0; i < 10; ++i) {
        fader->UpdateObject(a);
        fader->UpdateObject(b);
        fader->Step(kDt);
    }
    // Goes on from the first ten steps with the same velocity. If each occluder faded the
    // material, the alpha would be further down than these ten steps give.
    const float afterBoth =
        ExpectedFade(afterA, fader->TransparencyMax, fader->TransparencyFadeIn, 10, velocity);
    EXPECT_NEAR(glass->color.a, afterBoth, 1e-5f);

    // a leaves, b still blocks: the shared material stays faded.
    for (int i = 0; i < 120; ++i) {
        // 120 steps are 2 s, well past the 0.1 s hold, so a's release falls within this loop and
        // must not lift the alpha.
        fader->UpdateObject(b);
        fader->Step(kDt);
    }
    EXPECT_NEAR(glass->color.a, fader->TransparencyMax, 1e-3f);

    // b leaves too: back to the alpha from before the first fade, not to what b saw.
    for (int i = 0; i < 900 && (fader->IsTracked(a) || fader->IsTracked(b)); ++i)
        fader->Step(kDt);
    EXPECT_FALSE(fader->IsTracked(a));
    EXPECT_FALSE(fader->IsTracked(b));
    EXPECT_EQ(glass->color.a, 0.8f);
}

TEST_F(TransparencyTest, FadedMaterialsGetTheirAlphaBackWhenTheManagerGoes) {
    Engine::SceneObject* pane = Pane(1.0f, glass);
    for (int i = 0; i < 30; ++i) {
        fader->UpdateObject(pane);
        fader->Step(kDt);
    }
    // Makes sure there is a fade to undo before the objects are destroyed.
    ASSERT_LT(glass->color.a, 0.6f);
    // The pane goes before the manager, so the alpha has to be restored through the material,
    // which the fixture keeps alive, and not through the pane.
    w.scene().Destroy(pane);
    w.scene().Destroy(&fader->gameObject());
    w.Step(1);
    EXPECT_EQ(glass->color.a, 0.8f);
}

TEST_F(TransparencyTest, ObjectsWithoutAMaterialAreLeftAlone) {
    Engine::BoxCollider* plain = WallBehind(1.0f, "CameraTransparent");
    fader->UpdateObject(&plain->gameObject());
    EXPECT_FALSE(fader->IsTracked(&plain->gameObject()));
    // An object with no material counts as fully opaque.
    EXPECT_FLOAT_EQ(TransparencyManager::GetAlpha(&plain->gameObject()), 1.f);
}

} // namespace
} // namespace Game::Testing
