// The underwater view: on while the camera is below the fed water height, off on the first frame after a
// physics step that fed none, with the scene's fog colour and the camera's own background back.
#include <gtest/gtest.h>

#include "camera/effects/UnderwaterEffect.h"
#include "engine/render/RenderSettings.h"
#include "tests/camera/effects/EffectsFixture.h"

namespace Game::Testing {
namespace {

// Gives the view a water height every physics step, as the hero's surface sensor does in water.
class DepthFeeder : public Engine::Component {
public:
    UnderwaterEffect* view = nullptr;
    bool feeding = true;
    float height = 0.f;
    void OnPhysicsStep() override {
        if (feeding && view) view->SetDepth(height);
    }
};

class Underwater : public EffectRig {
protected:
    void SetUp() override {
        EffectRig::SetUp();
        BuildRig(true); // the camera sits at height 2
        camera->clearFlags = Engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = sky;
        look().fogColor = haze;
        Engine::SceneObject* o = w.Create("Underwater");
        view = o->AddComponent<UnderwaterEffect>();
        view->FogColor = water;
        view->FogStartDistance = 12.f;
        feeder = o->AddComponent<DepthFeeder>();
        feeder->view = view;
    }
    Engine::RenderSettings& look() { return Engine::RenderSettings::Of(w.scene()); }

    const Engine::Color sky{0.6f, 0.7f, 0.9f, 1.f};
    const Engine::Color haze{0.5f, 0.5f, 0.5f, 1.f};
    const Engine::Color water{0.f, 0.2f, 0.3f, 1.f};
    UnderwaterEffect* view = nullptr;
    DepthFeeder* feeder = nullptr;
};

TEST_F(Underwater, OnlyATenthBelowTheSurfaceChangesTheView) {
    struct Case {
        float surface;
        bool under;
    } cases[] = {{2.05f, false}, {2.1f, true}, {5.f, true}, {-1.f, false}};
    for (const Case& c : cases) {
        feeder->height = c.surface;
        w.StepPhysics(2);
        EXPECT_EQ(view->effectEnabled, c.under) << c.surface;
        EXPECT_EQ(look().fogColor == water, c.under) << c.surface;
        EXPECT_EQ(camera->backgroundColor == water, c.under) << c.surface;
    }
}

TEST_F(Underwater, TheViewFogsCloseInAndGivesTheSceneBackWhenTheDepthStops) {
    feeder->height = 4.f;
    w.StepPhysics(2);
    ASSERT_TRUE(view->effectEnabled);
    EXPECT_TRUE(look().fog);
    EXPECT_FLOAT_EQ(look().fogEndDistance, 12.f);
    EXPECT_FLOAT_EQ(look().fogStartDistance, 3.f);
    EXPECT_EQ(camera->clearFlags, Engine::CameraClearFlags::SolidColor);

    // Frames shorter than a physics step, some with none, keep it on while the depth comes.
    w.Step(12, 1.f / 120.f);
    EXPECT_TRUE(view->effectEnabled);

    feeder->feeding = false;
    w.StepPhysics(1);
    EXPECT_FALSE(view->effectEnabled);
    EXPECT_FLOAT_EQ(view->depth, UnderwaterEffect::kNoDepth);
    EXPECT_EQ(look().fogColor, haze);
    EXPECT_EQ(camera->backgroundColor, sky);
    EXPECT_EQ(camera->clearFlags, Engine::CameraClearFlags::SolidColor);
}

} // namespace
} // namespace Game::Testing
