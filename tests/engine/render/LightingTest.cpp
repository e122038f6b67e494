// Shadows, point and spot lights, emission and the sky, read back from headless frames.
#include <string>

#include "engine/render/LightTiles.h"
#include "tests/engine/render/RenderFixture.h"

namespace Engine::Testing {
namespace {

class LightingTest : public RenderTest {
public:
    // The pixel where a world point lands.
    Rgba Seen(const Vector3& world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return At(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    }

    // A white ground and a unit box standing on it, seen from straight above (four pixels a metre), with
    // the sun shining down at 45 degrees along +x: the box's shadow lies on the ground from x 0.5 to 1.5.
    void ShadowScene() {
        camera = MakeCamera({0, 12, 0});
        camera->transform().SetForward({0, -1, 0.001f});
        camera->orthographic = true;
        camera->orthographicSize = 6;
        ground = MakeBox({0, -0.05f, 0}, Color::White(), "Lit");
        ground->transform().SetLocalScale({16, 0.1f, 12});
        box = MakeBox({0, 0.5f, 0}, Color::White(), "Lit");
        sun = MakeSun(Math::Normalized(Vector3(1, -1, 0)));
        RenderSettings::Of(world.scene()).ambientLight = Color(0.2f, 0.2f, 0.2f);
    }

    Camera* camera = nullptr;
    MeshRenderer* ground = nullptr;
    MeshRenderer* box = nullptr;
    Light* sun = nullptr;
};

// Ground brightness: ambient 0.2 plus the sun at 45 degrees (0.707), or ambient alone in full shade.
constexpr int kLit = 231, kShade = 51;

struct ShadowCase {
    const char* name;
    bool boxCasts, groundReceives, sunShadows;
    float strength;
    int behindTheBox; // expected red channel on the ground in the box's shadow
};

class ShadowCases : public LightingTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(ShadowCases, TheBoxShadowsTheGroundOppositeTheSunOnlyWhenAllAgree) {
    const ShadowCase& c = GetParam();
    ShadowScene();
    box->castShadows = c.boxCasts;
    ground->receiveShadows = c.groundReceives;
    sun->shadows = c.sunShadows;
    sun->shadowStrength = c.strength;
    Frame();
    EXPECT_NEAR(Seen({1.f, 0, 0}).r, c.behindTheBox, 8) << "behind the box " << Seen({1.f, 0, 0});
    // The sunny side, and beside the shadow, stay lit.
    EXPECT_NEAR(Seen({-1.5f, 0, 0}).r, kLit, 8) << Seen({-1.5f, 0, 0});
    EXPECT_NEAR(Seen({1.f, 0, 2.5f}).r, kLit, 8) << Seen({1.f, 0, 2.5f});
    EXPECT_NEAR(Seen({3.f, 0, 0}).r, kLit, 8) << "past the shadow's end " << Seen({3.f, 0, 0});
    EXPECT_EQ(stats().shadowMapSize > 0, c.sunShadows && c.strength > 0.f);
}

INSTANTIATE_TEST_SUITE_P(Flags, ShadowCases,
                         ::testing::Values(ShadowCase{"AllOn", true, true, true, 1.f, kShade},
                                           ShadowCase{"BoxDoesNotCast", false, true, true, 1.f, kLit},
                                           ShadowCase{"GroundDoesNotReceive", true, false, true, 1.f, kLit},
                                           ShadowCase{"SunWithoutShadows", true, true, false, 1.f, kLit},
                                           ShadowCase{"HalfStrength", true, true, true, 0.5f,
                                                      (kLit + kShade) / 2},
                                           ShadowCase{"NoStrength", true, true, true, 0.f, kLit}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LightingTest, TheShadowFallsAsWellInTheSharpNearCascadeAsInTheFarOne) {
    ShadowScene();
    ASSERT_EQ(QualitySettings::Current().shadowCascades, 2);
    // The near cascade reaches a fifth of the shadow distance (16 m at the top level).
    for (float height : {12.f, 40.f}) {
        SCOPED_TRACE(height);
        camera->transform().SetPosition({0, height, 0});
        Frame();
        EXPECT_EQ(stats().shadowCascades, 2);
        EXPECT_NEAR(Seen({1.f, 0, 0}).r, kShade, 8) << Seen({1.f, 0, 0});
        EXPECT_NEAR(Seen({-1.5f, 0, 0}).r, kLit, 8);
        EXPECT_NEAR(Seen({3.f, 0, 0}).r, kLit, 8);
    }
}

TEST_F(LightingTest, ABoxLyingOutsideTheViewStillCastsIntoIt) {
    ShadowScene();
    // Tall and off to the sunny side, beyond the picture's edge.
    box->transform().SetPosition({-10, 5, 0});
    box->transform().SetLocalScale({1, 10, 1});
    Frame();
    EXPECT_EQ(stats().shadowCasters, 2 * stats().shadowCascades) << "the ground and the box, in each cascade";
    // Its shadow reaches from x -9.5 to 0.5.
    EXPECT_NEAR(Seen({-5.f, 0, 0}).r, kShade, 8) << Seen({-5.f, 0, 0});
    EXPECT_NEAR(Seen({2.f, 0, 0}).r, kLit, 8);
}

TEST_F(LightingTest, SofterShaderVariantsWidenTheShadowEdge) {
    ShadowScene();
    // Close over the far edge of the shadow (x 1.5): about a hundred pixels a metre.
    camera->transform().SetPosition({1.5f, 12, 0});
    camera->orthographicSize = 0.25f;
    auto penumbra = [&](int shaderLod) {
        QualitySettings::SetGlobalMaximumShaderLOD(shaderLod);
        Frame();
        int between = 0;
        for (int x = 0; x < kWidth; ++x) {
            const int r = At(x, kHeight / 2).r;
            between += r > kShade + 15 && r < kLit - 15;
        }
        return between;
    };
    const int hard = penumbra(700), softest = penumbra(900);
    EXPECT_EQ(stats().shaderVariant, ShaderVariant::SoftestShadows);
    EXPECT_GT(softest, hard + 2) << "hard " << hard << ", softest " << softest;
    // Both still have shade on one side of the edge and sun on the other.
    EXPECT_NEAR(At(2, kHeight / 2).r, kShade, 10);
    EXPECT_NEAR(At(kWidth - 3, kHeight / 2).r, kLit, 10);
}

// Two walls facing the camera in the dark, a point light just in front of the left one.
TEST_F(LightingTest, APointLightLightsTheWallNearItAndNotTheOneFarAway) {
    Dark();
    camera = MakeCamera();
    MeshRenderer* nearWall = MakeBox({-2.5f, 0, 6}, Color::White(), "Lit", 2.f);
    MeshRenderer* farWall = MakeBox({2.5f, 0, 6}, Color::White(), "Lit", 2.f);
    Light* lamp = MakeLight(LightType::Point, {-2.5f, 0, 4.5f}, 3.f, Color(1, 0.5f, 0.25f), 2.f);
    Frame();
    const Rgba lit = Seen(nearWall->transform().position() - Vector3(0, 0, 1));
    EXPECT_GT(lit.r, 150) << lit;
    EXPECT_GT(lit.r, lit.g); // the lamp's colour
    EXPECT_GT(lit.g, lit.b);
    EXPECT_TRUE(Near(Seen(farWall->transform().position() - Vector3(0, 0, 1)), 0, 0, 0))
        << "beyond its range";
    EXPECT_EQ(stats().lightsUsed, 1);

    lamp->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Near(Seen(nearWall->transform().position() - Vector3(0, 0, 1)), 0, 0, 0));
    EXPECT_EQ(stats().lightsUsed, 0);
}

TEST_F(LightingTest, ASpotLightsInsideItsConeOnly) {
    Dark();
    camera = MakeCamera({0, 12, 0});
    camera->transform().SetForward({0, -1, 0.001f});
    camera->orthographic = true;
    camera->orthographicSize = 6;
    MeshRenderer* ground = MakeBox({0, -0.05f, 0}, Color::White(), "Lit");
    ground->transform().SetLocalScale({16, 0.1f, 12});
    // 3 m up, pointing down, a 60 degree cone: a disc of 1.7 m on the ground.
    Light* spot = MakeLight(LightType::Spot, {0, 3, 0}, 8.f, Color::White(), 2.f);
    spot->transform().SetForward({0, -1, 0.001f});
    spot->spotAngle = 60;
    spot->innerSpotAngle = 40;
    Frame();
    EXPECT_GT(Seen({0, 0, 0}).r, 100) << Seen({0, 0, 0});
    EXPECT_TRUE(Near(Seen({3, 0, 0}), 0, 0, 0)) << "outside the cone " << Seen({3, 0, 0});
    // The same lamp as a point light reaches past the cone.
    spot->type = LightType::Point;
    Frame();
    EXPECT_GT(Seen({3, 0, 0}).r, 3);
}

TEST_F(LightingTest, TheLightBudgetKeepsTheLightsThatMatterMostToTheEye) {
    Dark();
    camera = MakeCamera();
    // Six lamps, each in front of its own wall, further and further away; one more behind the camera.
    std::vector<MeshRenderer*> walls;
    for (int i = 0; i < 6; ++i) {
        const float x = -2.5f + static_cast<float>(i), z = 4.f + static_cast<float>(i) * 2.f;
        walls.push_back(MakeBox({x, 0, z}, Color::White(), "Lit", 0.8f));
        MakeLight(LightType::Point, {x, 0, z - 0.9f}, 1.2f);
    }
    MakeLight(LightType::Point, {0, 0, -5}, 1.2f);
    QualitySettings::SetQualityLevel(1); // "Fast": two lights
    ASSERT_EQ(QualitySettings::Current().lightBudget, 2);
    Frame();
    EXPECT_EQ(stats().lightBudget, 2);
    EXPECT_EQ(stats().lightsInView, 6);
    EXPECT_EQ(stats().lightsUsed, 2);
    for (int i = 0; i < 6; ++i) {
        const Rgba p = Seen(walls[static_cast<size_t>(i)]->transform().position() - Vector3(0, 0, 0.4f));
        if (i < 2)
            EXPECT_GT(p.r, 40) << "wall " << i << " " << p;
        else
            EXPECT_TRUE(Near(p, 0, 0, 0)) << "wall " << i << " " << p;
    }
}

TEST(LightTileLists, ALightIsListedOnlyOverTheTilesItsRangeCovers) {
    World world;
    SceneObject* eye = world.Create("Eye");
    auto* camera = eye->AddComponent<Camera>();
    camera->farClipPlane = 100.f;
    auto lamp = [&](Vector3 at, float range) {
        auto* l = world.Create("Lamp")->AddComponent<Light>();
        l->type = LightType::Point;
        l->range = range;
        l->transform().SetPosition(at);
        return l;
    };
    // 320 x 192 pixels: ten tiles by six.
    LightTiles tiles;
    Light* right = lamp({8, 0, 10}, 1.f);   // near the right edge, halfway up
    Light* around = lamp({0, 0, 0}, 2.f);   // the eye stands in it
    Light* behind = lamp({0, 0, -10}, 1.f); // out of sight
    tiles.Build(*camera, {right}, 320, 192);
    ASSERT_EQ(tiles.tilesX(), 10);
    ASSERT_EQ(tiles.tilesY(), 6);
    EXPECT_EQ(tiles.CountAt(9, 3), 1);
    EXPECT_EQ(tiles.CountAt(0, 3), 0);
    EXPECT_EQ(tiles.CountAt(9, 0), 0);
    EXPECT_LT(tiles.entries(), 10);
    tiles.Build(*camera, {around}, 320, 192);
    EXPECT_EQ(tiles.entries(), 60) << "every tile";
    tiles.Build(*camera, {behind}, 320, 192);
    EXPECT_EQ(tiles.entries(), 0);
    tiles.Build(*camera, {right, around, behind}, 320, 192);
    EXPECT_EQ(tiles.CountAt(9, 3), 2);
    EXPECT_EQ(tiles.CountAt(4, 4), 1);
}

TEST_F(LightingTest, ALightAroundTheCameraLightsTheWholeView) {
    Dark();
    camera = MakeCamera();
    MeshRenderer* wall = MakeBox({0, 0, 2.5f}, Color::White(), "Lit");
    wall->transform().SetLocalScale({8, 6, 1});
    MakeLight(LightType::Point, {0, 0, 0}, 4.f, Color::White(), 3.f);
    Frame();
    for (const Rgba& p :
         {At(1, 1), At(kWidth - 2, 1), Center(), At(1, kHeight - 2), At(kWidth - 2, kHeight - 2)})
        EXPECT_GT(p.r, 20) << p;
}

TEST_F(LightingTest, AnEmissiveMaterialIsBrightInTheDark) {
    Dark();
    camera = MakeCamera();
    MeshRenderer* glowing = MakeBox({-1, 0, 5}, Color::White(), "Lit");
    glowing->sharedMaterial->SetColor("_EmissionColor", Color(1, 0.5f, 0));
    MeshRenderer* plain = MakeBox({1, 0, 5}, Color::White(), "Lit");
    Frame();
    EXPECT_TRUE(Near(Seen({-1, 0, 4.5f}), 255, 128, 0)) << Seen({-1, 0, 4.5f});
    EXPECT_TRUE(Near(Seen({1, 0, 4.5f}), 0, 0, 0)) << Seen({1, 0, 4.5f});
    EXPECT_EQ(glowing->sharedMaterial->emission, Color(1, 0.5f, 0));
    EXPECT_EQ(plain->sharedMaterial->GetColor("_EmissionColor"), Color::Black());
}

struct SkyCase {
    const char* name;
    Vector3 look;
    bool sky;
    int r, g, b;
};

class SkyCases : public LightingTest, public ::testing::WithParamInterface<SkyCase> {};

TEST_P(SkyCases, TheSkyReplacesTheBackgroundWhereTheSceneAsksForIt) {
    const SkyCase& c = GetParam();
    RenderSettings& s = RenderSettings::Of(world.scene());
    s.sky = c.sky;
    s.skyZenithColor = Color(0, 0, 1);
    s.skyHorizonColor = Color(0, 1, 0);
    s.skyGroundColor = Color(1, 0, 0);
    camera = MakeCamera({0, 0, 0}, Color(0.5f, 0.5f, 0.5f));
    camera->clearFlags = CameraClearFlags::Skybox;
    camera->transform().SetForward(c.look);
    Frame();
    EXPECT_TRUE(Near(Center(), c.r, c.g, c.b, 8)) << Center();
    EXPECT_EQ(stats().skies, c.sky ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Directions, SkyCases,
                         ::testing::Values(SkyCase{"Zenith", {0, 1, 0.001f}, true, 0, 0, 255},
                                           SkyCase{"Horizon", {0, 0, 1}, true, 0, 255, 0},
                                           SkyCase{"Below", {0, -1, 0.001f}, true, 255, 0, 0},
                                           SkyCase{"NotAsked", {0, 1, 0.001f}, false, 128, 128, 128}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LightingTest, TheSunShowsAsADiscInTheSkyAndGeometryHidesTheSky) {
    RenderSettings& s = RenderSettings::Of(world.scene());
    s.sky = true;
    s.skyHorizonColor = s.skyZenithColor = Color(0.2f, 0.3f, 0.6f);
    camera = MakeCamera();
    camera->clearFlags = CameraClearFlags::Skybox;
    camera->transform().SetForward(Math::Normalized(Vector3(0, 0.3f, 1)));
    // The sun's light travels towards the camera, so the sun stands straight ahead.
    MakeSun(-camera->transform().forward(), 1.f, false)->color = Color(1, 0.9f, 0.6f);
    Frame();
    const Rgba sunDisc = Center();
    EXPECT_GT(sunDisc.r, 240) << sunDisc;
    EXPECT_GT(sunDisc.g, 220) << sunDisc;
    EXPECT_TRUE(Near(At(2, 2), 51, 77, 153, 12)) << "plain sky away from the sun " << At(2, 2);

    MakeBox(camera->transform().forward() * 5.f, Color(1, 0, 1), "Unlit");
    Frame();
    EXPECT_TRUE(Near(Center(), 255, 0, 255)) << Center();
}

} // namespace
} // namespace Engine::Testing
