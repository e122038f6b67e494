// What the player's quality choice changes in the drawn frame: the shadow map, the light budget, the
// anti-aliasing and the shader variant by level, and the fog and far clip by the slider.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/quality/QualitySlider.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Slider.h"
#include "tests/core/quality/QualityFixture.h"

namespace {

using Engine::Color;
using Engine::Vector3;
using Game::QualityLvls;
using Game::QualityManager;

// Draws real frames and reads them back. The display is shared by the whole suite, while gtest
// builds a new fixture, and so a new world, for each test. Call Frame() before RedAt() or stats(),
// since both describe the last frame drawn.
class QualityPicture : public ::testing::Test {
public:
    static constexpr int kWidth = 96, kHeight = 64;
    static void SetUpTestSuite() {
        display_ = Engine::Display::Create({kWidth, kHeight, true, "quality", false});
    }
    static void TearDownTestSuite() { display_.reset(); }

protected:
    // A fatal failure in SetUp keeps the test body from running, so no test uses a null display.
    void SetUp() override { ASSERT_NE(display_, nullptr) << "no headless GL context"; }

    Engine::MeshRenderer* Box(Vector3 at, Vector3 size, Color color) {
        Engine::SceneObject* o = q.w.Create("Box");
        o->transform().SetPosition(at);
        o->transform().SetLocalScale(size);
        auto* r = o->AddComponent<Engine::MeshRenderer>();
        r->SetPrimitive(Engine::PrimitiveType::Box);
        r->sharedMaterial = std::make_shared<Engine::Material>("Lit");
        r->sharedMaterial->color = color;
        return r;
    }
    // The rig's camera looking down at a ground with a box on it, the sun throwing the box's shadow
    // along +x, and lamps on the sunny side.
    void StreetCorner(int lamps) {
        camera = q.AddCameraRig();
        camera->transform().SetPosition({0, 10, -6});
        camera->transform().LookAt({0, 0, 0});
        Box({0, -0.05f, 0}, {30, 0.1f, 30}, Color::White());
        Box({0, 0.5f, 0}, {1, 1, 1}, Color::White());
        Engine::SceneObject* sun = q.w.Create("Sun");
        sun->transform().SetForward(Engine::Math::Normalized(Vector3(1, -1, 0)));
        sun->AddComponent<Engine::Light>()->shadows = true;
        // Rows of five lamps, x from -8 to -4 and rows 0.8 apart in z. With a range of 1 they
        // reach no further than x = -3, so they cannot light the ground sampled at x = 1.
        for (int i = 0; i < lamps; ++i) {
            auto* l = q.w.Create("Lamp")->AddComponent<Engine::Light>();
            l->type = Engine::LightType::Point;
            l->range = 1.f;
            l->transform().SetPosition(
                {static_cast<float>(i % 5) - 8.f, 0.5f, -3.f + static_cast<float>(i / 5) * 0.8f});
        }
        q.look().ambientLight = Color(0.2f, 0.2f, 0.2f);
    }
    // Steps one frame, then copies it into pixels, which the colour checks read.
    void Frame() {
        q.w.Step(1);
        display_->ReadPixels(pixels);
    }
    // Returns the red byte, 0 to 255, of the pixel that shows a world point. Screen y counts up
    // from the bottom and the rows in pixels run down from the top, so a screen y of 10 is row 64
    // - 1 - 10 = 53. The point must project inside the frame, because the result indexes pixels
    // directly.
    int RedAt(const Vector3& world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        const int x = static_cast<int>(s.x), y = kHeight - 1 - static_cast<int>(s.y);
        return pixels[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
    }
    const Engine::RenderStats& stats() { return q.w.scene().System<Engine::RenderSystem>().stats(); }

    QualityTest::QualityWorld q;
    Engine::Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
    static inline std::unique_ptr<Engine::Display> display_;
};

TEST_F(QualityPicture, EachLevelChangesTheFramesShadowsLightsAntiAliasingAndShader) {
    // Forty lamps are more than the largest budget, 32, so lightsUsed has to equal the budget at
    // every level.
    StreetCorner(40);
    struct Level {
        QualityLvls level;
        int shadowMap;
        float shadowDistance;
        int cascades;
        int lights, msaa;
        Engine::ShaderVariant variant;
        bool shadowOnTheGround;
    };
    const Level levels[] = {
        {QualityLvls::Low, 0, 0.f, 0, 4, 1, Engine::ShaderVariant::VertexLit, false},
        {QualityLvls::Mid, 512, 30.f, 1, 8, 1, Engine::ShaderVariant::HardShadows, true},
        {QualityLvls::High, 1024, 50.f, 2, 16, 2, Engine::ShaderVariant::SoftShadows, true},
        {QualityLvls::Ultra, 2048, 80.f, 2, 32, 4, Engine::ShaderVariant::SoftestShadows, true},
    };
    for (const Level& l : levels) {
        SCOPED_TRACE(static_cast<int>(l.level));
        // The scene has no waiting panel, so the preset switches inside this call and the next
        // frame is already drawn with it.
        QualityManager::ChangeQuality(l.level, true);
        Frame();
        EXPECT_EQ(stats().shadowMapSize, l.shadowMap);
        EXPECT_FLOAT_EQ(stats().shadowDistance, l.shadowDistance);
        EXPECT_EQ(stats().shadowCascades, l.cascades);
        EXPECT_EQ(stats().lightBudget, l.lights);
        EXPECT_EQ(stats().lightsUsed, l.lights);
        EXPECT_EQ(stats().msaaSamples, l.msaa);
        EXPECT_EQ(stats().shaderVariant, l.variant);
        // Ambient plus the sun at 45 degrees, or ambient alone in the box's shadow.
        const int ground = RedAt({1.f, 0, 0.3f});
        // The box is 1 m high and ends at x = 0.5, so at 45 degrees its shadow reaches x = 1.5.
        // The sample at x = 1, z = 0.3 lies well inside it.
        if (l.shadowOnTheGround)
            EXPECT_LT(ground, 90) << "in the box's shadow";
        else
            EXPECT_GT(ground, 200) << "no shadows at this level";
    }
}

TEST_F(QualityPicture, TheFarClipSliderPullsTheFogInAndCutsTheFarCityOff) {
    StreetCorner(0);
    // ApplyNow goes through the manager instance, so one has to exist before the slider is moved.
    q.w.Create("Quality")->AddComponent<QualityManager>();
    camera->transform().SetPosition({0, 1, 0});
    camera->transform().SetForward({0, 0, 1});
    // Wall, block and fog are pure red, green and blue, so each channel of the centre pixel tells
    // how much of one of them is seen. Unlit keeps the sun and the ambient light out of the wall's
    // red.
    Box({0, 1, 60}, {20, 20, 1}, Color(1, 0, 0))->sharedMaterial->SetShader("Unlit");
    Box({0, 1, 200}, {400, 400, 1}, Color(0, 1, 0));
    q.look().fogColor = Color(0, 0, 1);
    Engine::SceneObject* o = q.w.Create("FarClip");
    auto* slider = q.w.Create("Slider", o)->AddComponent<Engine::Slider>();
    auto* farClip = o->AddComponent<Game::QualitySlider>();
    farClip->ApplyNow = true;
    farClip->slider = slider;
    q.w.Step(1); // the manager applies the stored level (Ultra) at its start

    auto centre = [&] {
        // Index of the middle pixel at four bytes each: (32 * 96 + 48) * 4 = 12480.
        const size_t i = (static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
        return std::vector<int>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    farClip->ChangeValue(650.f);
    Frame();
    const std::vector<int> far = centre();
    // Taken as the baseline while the far clip of 650 still includes the block at 200 m.
    const int drawnFar = stats().renderersDrawn;
    farClip->ChangeValue(150.f);
    Frame();
    const std::vector<int> near = centre();
    // Fog ends at half the far clip: 325 m shows the wall 60 m away mostly red, 75 m mostly fog.
    EXPECT_GT(far[0], 150) << far[0] << " " << far[2];
    EXPECT_GT(near[2], near[0]) << near[0] << " " << near[2];
    EXPECT_FLOAT_EQ(camera->farClipPlane, 150.f);
    // And the block 200 m away is no longer drawn.
    EXPECT_EQ(stats().renderersDrawn, drawnFar - 1);
}

} // namespace
