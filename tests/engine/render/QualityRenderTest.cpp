// The quality presets as data, and what the preset and the shader detail limit change in a frame.
#include <string>

#include "engine/persist/Resources.h"
#include "tests/engine/render/RenderFixture.h"

namespace Engine::Testing {
namespace {

TEST(QualityPresets, TheShippedPresetsAreTheTenLevelsTheGameNamesWithRisingCost) {
    // Preset clamps its index, as the last two checks here show, so a list of the wrong length
    // would answer the loop below with repeated end entries. The count is asserted first to stop
    // the test there.
    ASSERT_EQ(QualitySettings::PresetCount(), 10);
    const char* names[] = {"Fastest",   "Fast", "Simple", "Good", "Beautiful",
                           "Fantastic", "Low",  "Mid",    "High", "Ultra"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(QualitySettings::Preset(i).name, names[i]);
    // The game's four levels each give more than the one below.
    for (int i = 7; i <= 9; ++i) {
        // Level 7 is compared with 6, 8 with 7 and 9 with 8, so level 6 serves only as the lower
        // bound and levels 0 to 5 are left out of the ordering.
        const QualityPreset &lower = QualitySettings::Preset(i - 1), &q = QualitySettings::Preset(i);
        SCOPED_TRACE(q.name);
        EXPECT_GT(q.shadowResolution, lower.shadowResolution);
        EXPECT_GT(q.shadowDistance, lower.shadowDistance);
        EXPECT_GT(q.lightBudget, lower.lightBudget);
        EXPECT_GT(q.lodBias, lower.lodBias);
        // Sample counts may stay equal between neighbouring levels; the four values above must
        // strictly rise.
        EXPECT_GE(q.msaa, lower.msaa);
    }
    // Out-of-range indices clamp to the ends: -3 gives level 0 and 42 gives level 9.
    EXPECT_EQ(QualitySettings::Preset(-3).name, "Fastest");
    EXPECT_EQ(QualitySettings::Preset(42).name, "Ultra");
}

// One malformed preset file. `name` becomes the test's suffix, so GoogleTest needs it unique and
// made of letters and digits; `mentions` is the part of the error message that points at the bad
// field.
struct BadPreset {
    const char* name;
    const char* json;
    const char* mentions;
};

class BadPresets : public ::testing::TestWithParam<BadPreset> {};

TEST_P(BadPresets, AreRefusedNamingTheFileAndTheField) {
    const BadPreset& c = GetParam();
    // The message has to be inspected, which EXPECT_THROW does not allow. An exception of another
    // type, such as the JSON library's own, is not caught here and fails the test.
    try {
        QualitySettings::Parse(nlohmann::json::parse(c.json), "quality/presets.json");
        FAIL() << "accepted " << c.json;
    } catch (const AssetError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("quality/presets.json"), std::string::npos) << what;
        EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
    }
}

// OddShadowMap puts a valid preset first, so the message must carry index 1 and not simply 0.
// TextForNumber covers a wrong JSON type, which has to surface as an AssetError naming the field
// just as a bad value does.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadPresets,
    ::testing::Values(
        BadPreset{"NoList", R"({"levels": []})", "'presets'"},
        BadPreset{"EmptyList", R"({"presets": []})", "'presets'"},
        BadPreset{"NoName", R"({"presets": [{"msaa": 1}]})", "presets[0]: field 'name'"},
        BadPreset{"OddShadowMap", R"({"presets": [{"name": "a"}, {"name": "b", "shadowResolution": 1000}]})",
                  "presets[1]: field 'shadowResolution'"},
        BadPreset{"NegativeDistance", R"({"presets": [{"name": "a", "shadowDistance": -1}]})",
                  "'shadowDistance'"},
        BadPreset{"TooManyLights", R"({"presets": [{"name": "a", "lightBudget": 65}]})", "'lightBudget'"},
        BadPreset{"ZeroBias", R"({"presets": [{"name": "a", "lodBias": 0}]})", "'lodBias'"},
        BadPreset{"ThreeSamples", R"({"presets": [{"name": "a", "msaa": 3}]})", "'msaa'"},
        BadPreset{"TextForNumber", R"({"presets": [{"name": "a", "lightBudget": "many"}]})",
                  "'lightBudget'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QualityPresets, AbsentFieldsTakeTheirDefaults) {
    // A name alone makes a valid preset; the other fields may be left out.
    const auto presets =
        QualitySettings::Parse(nlohmann::json::parse(R"({"presets": [{"name": "Plain"}]})"), "p.json");
    ASSERT_EQ(presets.size(), 1u);
    EXPECT_EQ(presets[0].shadowResolution, 0);
    EXPECT_EQ(presets[0].msaa, 1);
    // Compared with a default-constructed preset, so changing that default needs no edit here,
    // while the two literals above pin no shadow map and a single sample.
    EXPECT_EQ(presets[0].lightBudget, QualityPreset{}.lightBudget);
}

struct VariantCase {
    int shaderLod;
    ShaderVariant variant;
    int taps;
};

TEST(ShaderVariants, TheDetailLimitPicksTheRichestVariantItReaches) {
    // The limit is rounded down to a threshold at 900, 800 or 700: 899 misses the first and gets 4
    // taps instead of 16. Whatever lies below 700, even a negative limit, falls back to VertexLit
    // with no shadow taps.
    const VariantCase cases[] = {
        {1000, ShaderVariant::SoftestShadows, 16}, {900, ShaderVariant::SoftestShadows, 16},
        {899, ShaderVariant::SoftShadows, 4},      {800, ShaderVariant::SoftShadows, 4},
        {700, ShaderVariant::HardShadows, 1},      {600, ShaderVariant::VertexLit, 0},
        {-5, ShaderVariant::VertexLit, 0}};
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.shaderLod);
        EXPECT_EQ(VariantForShaderLOD(c.shaderLod).variant, c.variant);
        EXPECT_EQ(VariantForShaderLOD(c.shaderLod).shadowTaps, c.taps);
    }
}

TEST_F(RenderTest, EveryVariantBuildsAndLightsAFaceTheSameWithoutShadowsOnTheCheapest) {
    MakeCamera();
    // The box's near face is at z 4.5 and the lamp at 3.5, one unit in front of it and within its
    // range of 4. Red and green come to 0.25 + 0.5 = 0.75, or 191 of 255, whichever variant draws
    // them.
    MakeBox({0, 0, 5}, Color::White(), "Lit");
    MakeSun({0, 0, 1}, 0.5f);
    MakeLight(LightType::Point, {0, 0, 3.5f}, 4.f, Color(0, 0, 1));
    RenderSettings::Of(world.scene()).ambientLight = Color(0.25f, 0.25f, 0.25f);
    for (int lod : {900, 800, 700, 600}) {
        SCOPED_TRACE(lod);
        QualitySettings::SetGlobalMaximumShaderLOD(lod);
        Frame();
        EXPECT_EQ(stats().shaderLod, lod);
        // Ambient plus half the sun in red and green; the lamp adds blue.
        EXPECT_NEAR(Center().r, 191, 4);
        EXPECT_NEAR(Center().g, 191, 4);
        EXPECT_GT(Center().b, 200);
        // The 600 variant takes no shadow taps, so no shadow map may be reported for it; the other
        // three need one.
        EXPECT_EQ(stats().shadowMapSize > 0, lod >= 700);
    }
    EXPECT_EQ(world.log.Count(LogLevel::Error), 0);
}

TEST_F(RenderTest, MultisamplingSmoothsEdgesOnlyWhenThePresetAsksForIt) {
    MakeCamera();
    MeshRenderer* box = MakeBox({0, 0, 5}, Color::White(), "Unlit", 2.f);
    // The tilt makes the edges cut across pixel rows and columns, so multisampling has partly
    // covered pixels to blend.
    box->transform().SetEulerAngles({0, 0, 30});
    // Counts pixels that are neither black nor white. Box and background are pure white and black
    // and unlit, so a grey value can only come from a pixel the edge covers in part. It reads the
    // last frame, so it must run before the next one.
    auto partial = [&] {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                n += At(x, y).r > 20 && At(x, y).r < 235;
        return n;
    };
    QualitySettings::SetQualityLevel(9);
    Frame();
    EXPECT_EQ(stats().msaaSamples, QualitySettings::Current().msaa);
    // Kept in a variable because the next Frame overwrites the pixels.
    const int smoothed = partial();
    QualitySettings::SetQualityLevel(6);
    Frame();
    EXPECT_EQ(stats().msaaSamples, 1);
    EXPECT_EQ(partial(), 0);
    EXPECT_GT(smoothed, 20);
}

TEST_F(RenderTest, TheFrameReportsTheQualityItDrewWith) {
    MakeCamera();
    MakeBox({0, 0, 5}, Color::White(), "Lit");
    MakeSun(Math::Normalized(Vector3(0.3f, -1, 0.5f)));
    // Forty lamps in a grid: x runs from -4 to 3 and, by integer division, z from 4 to 8. Lamp 39
    // stands at x 3, z 8. All of them are in view, so only the budget limits how many are used.
    for (int i = 0; i < 40; ++i)
        MakeLight(LightType::Point, {static_cast<float>(i % 8) - 4, 0, 4.f + i / 8}, 2.f);
    for (int level : {0, 3, 6, 7, 8, 9}) {
        QualitySettings::SetQualityLevel(level);
        const QualityPreset& q = QualitySettings::Current();
        SCOPED_TRACE(q.name);
        Frame();
        EXPECT_EQ(stats().shadowMapSize, q.shadowResolution);
        // A preset without a shadow map reports distance 0 and no cascades, whatever its own
        // fields say.
        EXPECT_FLOAT_EQ(stats().shadowDistance, q.shadowResolution > 0 ? q.shadowDistance : 0.f);
        EXPECT_EQ(stats().shadowCascades, q.shadowResolution > 0 ? q.shadowCascades : 0);
        EXPECT_EQ(stats().lightBudget, q.lightBudget);
        EXPECT_EQ(stats().lightsInView, 40);
        // A budget of 8 would use 8 lamps, one of 64 all 40.
        EXPECT_EQ(stats().lightsUsed, std::min(40, q.lightBudget));
        EXPECT_FLOAT_EQ(stats().lodBias, q.lodBias);
    }
}

} // namespace
} // namespace Engine::Testing
