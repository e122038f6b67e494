// Levels of detail: the level a screen height picks, the switch seen in the frame, the quality's bias,
// the cross-fade and groups authored in scene data.
#include "engine/render/LODGroup.h"
#include "tests/engine/render/RenderFixture.h"

namespace Engine::Testing {
namespace {

std::vector<LOD> Thresholds(std::initializer_list<float> heights) {
    std::vector<LOD> lods;
    for (float h : heights)
        lods.push_back(LOD{h, {}});
    return lods;
}

TEST(LODLevels, AScreenHeightPicksTheFirstLevelItReachesAndABandHoldsTheCurrentOne) {
    const std::vector<LOD> lods = Thresholds({0.5f, 0.2f, 0.05f});
    struct Case {
        float height;
        int current, expected;
    };
    const Case cases[] = {
        {0.6f, -1, 0},  {0.3f, -1, 1}, {0.1f, -1, 2},  {0.01f, -1, 3}, // first look: no band
        {0.48f, 0, 0},  {0.44f, 0, 1},                                 // coarser only clearly below 0.5
        {0.52f, 1, 1},  {0.56f, 1, 0},                                 // finer only clearly above it
        {0.19f, 1, 1},  {0.17f, 1, 2}, {0.046f, 2, 2}, {0.04f, 2, 3},
        {0.054f, 3, 3}, {0.06f, 3, 2}, {0.9f, 3, 0},   {0.001f, 0, 3}, // big jumps go straight there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << " from " << c.current);
        EXPECT_EQ(LODGroup::SelectLevel(lods, c.height, c.current, LODGroup::kHysteresis), c.expected);
    }
    EXPECT_EQ(LODGroup::SelectLevel({}, 0.5f, -1, LODGroup::kHysteresis), 0) << "no levels: nothing to pick";
}

class LODTest : public RenderTest {
public:
    // A red unit box for close up and a green one for further away, in one group at the origin, seen by a
    // camera on the -z axis looking along +z.
    void MakeGroup(LODFadeMode mode) {
        camera = MakeCamera({0, 0, -5});
        SceneObject* o = world.Create("Group");
        fine = MakeBox({0, 0, 0}, Color(1, 0, 0));
        coarse = MakeBox({0, 0, 0}, Color(0, 1, 0));
        group = o->AddComponent<LODGroup>();
        group->fadeMode = mode;
        group->lods = {LOD{0.5f, {fine}}, LOD{0.1f, {coarse}}};
    }
    // The box is 1 m: its screen height is 1 / (2 d tan 30) = 0.866 / d at a bias of 1.
    void ViewFrom(float distance) { camera->transform().SetPosition({0, 0, -distance}); }
    int Coloured(int channel) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgba p = At(x, y);
                n += (channel == 0 ? p.r : p.g) > 128;
            }
        return n;
    }

    Camera* camera = nullptr;
    MeshRenderer* fine = nullptr;
    MeshRenderer* coarse = nullptr;
    LODGroup* group = nullptr;
};

TEST_F(LODTest, TheGroupSwitchesAtItsScreenSizeAndDrawsNothingWhenTooSmall) {
    QualitySettings::SetQualityLevel(8); // a bias of 1
    ASSERT_FLOAT_EQ(QualitySettings::Current().lodBias, 1.f);
    MakeGroup(LODFadeMode::None);
    struct Step {
        float distance;
        int level;
        int r, g;
    };
    const Step steps[] = {
        {1.5f, 0, 255, 0}, {4.f, 1, 0, 255}, {12.f, -1, 0, 0}, {4.f, 1, 0, 255}, {1.5f, 0, 255, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.distance);
        ViewFrom(s.distance);
        Frame();
        EXPECT_EQ(group->currentLOD(), s.level);
        EXPECT_NEAR(group->lastScreenHeight(), 0.866f / s.distance, 0.01f);
        EXPECT_TRUE(Near(Center(), s.r, s.g, 0)) << Center();
        EXPECT_EQ(stats().renderersDrawn, s.level < 0 ? 0 : 1);
    }
    EXPECT_EQ(group->switches(), 4);
    EXPECT_FLOAT_EQ(group->size, 1.f) << "taken from the renderers' bounds";
}

TEST_F(LODTest, TheQualitysBiasMovesTheSwitch) {
    MakeGroup(LODFadeMode::None);
    ViewFrom(2.2f);                      // 0.39 at a bias of 1
    QualitySettings::SetQualityLevel(9); // "Ultra": 1.5, so 0.59
    Frame();
    EXPECT_EQ(group->currentLOD(), 0);
    QualitySettings::SetQualityLevel(6); // "Low": 0.5, so 0.2
    Frame();
    EXPECT_EQ(group->currentLOD(), 1);
    EXPECT_TRUE(Near(Center(), 0, 255, 0)) << Center();
}

TEST_F(LODTest, CrossFadingDissolvesTheOldLevelIntoTheNewOverTheFadeTime) {
    QualitySettings::SetQualityLevel(8);
    MakeGroup(LODFadeMode::CrossFade);
    group->fadeDuration = 0.5f;
    ViewFrom(1.5f);
    Frame();
    ASSERT_EQ(group->currentLOD(), 0);
    ViewFrom(4.f);
    Frame();
    world.Step(9); // 10 frames: a third of the fade
    display_->ReadPixels(pixels);
    EXPECT_EQ(group->currentLOD(), 1);
    EXPECT_EQ(group->fadingLOD(), 0);
    EXPECT_EQ(stats().renderersDrawn, 2);
    const int red = Coloured(0), green = Coloured(1);
    EXPECT_GT(red, green) << "the old level still covers most of the box";
    EXPECT_GT(green, 0);
    // The two patterns share the box's pixels between them: none is left empty.
    int empty = 0;
    for (int y = kHeight / 2 - 3; y <= kHeight / 2 + 3; ++y)
        for (int x = kWidth / 2 - 3; x <= kWidth / 2 + 3; ++x)
            empty += Near(At(x, y), 0, 0, 0);
    EXPECT_EQ(empty, 0);

    world.Step(20);
    Frame();
    EXPECT_EQ(group->fadingLOD(), -1);
    EXPECT_EQ(Coloured(0), 0);
    EXPECT_EQ(stats().renderersDrawn, 1);
}

TEST_F(LODTest, ForcingALevelAndDisablingTheGroup) {
    QualitySettings::SetQualityLevel(8);
    MakeGroup(LODFadeMode::None);
    ViewFrom(1.5f);
    group->ForceLOD(1);
    Frame();
    EXPECT_EQ(group->currentLOD(), 1);
    EXPECT_TRUE(Near(Center(), 0, 255, 0));
    group->ForceLOD(-1);
    Frame();
    EXPECT_EQ(group->currentLOD(), 0);
    // Without the group both boxes draw as they would on their own.
    group->SetEnabled(false);
    Frame();
    EXPECT_TRUE(fine->lodVisible());
    EXPECT_TRUE(coarse->lodVisible());
    EXPECT_EQ(stats().renderersDrawn, 2);
}

TEST_F(LODTest, AGroupAuthoredInSceneDataFindsItsRenderersByPath) {
    QualitySettings::SetQualityLevel(8);
    camera = MakeCamera({0, 0, -1.5f});
    world.Load(Json::parse(R"({"objects": [{
        "name": "Tree",
        "components": [{"type": "LODGroup", "fadeMode": "None", "size": 1,
                        "lods": [{"screenRelativeTransitionHeight": 0.5, "renderers": ["Tree/Crown"]},
                                 {"screenRelativeTransitionHeight": 0.1, "renderers": ["Tree/Billboard"]}]}],
        "children": [
            {"name": "Crown", "components": [{"type": "MeshRenderer", "mesh": "Sphere"}]},
            {"name": "Billboard", "components": [{"type": "MeshRenderer", "mesh": "Quad"}]}
        ]}]})"));
    auto* tree = world.scene().Find("Tree")->GetComponent<LODGroup>();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->lods.size(), 2u);
    ASSERT_EQ(tree->lods[1].renderers.size(), 1u);
    EXPECT_EQ(tree->lods[1].renderers[0].get(),
              world.scene().Find("Tree/Billboard")->GetComponent<MeshRenderer>());
    Frame();
    EXPECT_EQ(tree->currentLOD(), 0);
    camera->transform().SetPosition({0, 0, -4});
    Frame();
    EXPECT_EQ(tree->currentLOD(), 1);
    EXPECT_FALSE(world.scene().Find("Tree/Crown")->GetComponent<MeshRenderer>()->lodVisible());
}

} // namespace
} // namespace Engine::Testing
