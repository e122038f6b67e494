/*
 * Checks the basic picture: geometry, light, fog, projection, blending, culling, batching, camera
 * order, render textures and overlays. The tests follow one pattern: build a small scene, draw a
 * frame, then compare a few pixels or the frame's counters with values worked out by hand. Several
 * change the scene and draw again, so the second result is judged against the first within the
 * same world. Unlit materials are used where the pixel should equal the material's colour, and Lit
 * ones where light or batching is the subject.
 */
#include <cmath>

#include "engine/render/Light.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderFixture.h"

namespace Engine::Testing {
namespace {

TEST_F(RenderTest, BoxInFrontDrawsItsColourAtTheCentreAndBackgroundElsewhere) {
    MakeCamera({0, 0, 0}, Color(0, 0, 1));
    MakeBox({0, 0, 5}, Color(1, 0, 0));
    Frame();
    EXPECT_TRUE(Near(Center(), 255, 0, 0)) << Center();
    EXPECT_TRUE(Near(At(1, 1), 0, 0, 255)) << At(1, 1);
    EXPECT_TRUE(Near(At(kWidth - 2, kHeight - 2), 0, 0, 255));
    EXPECT_EQ(stats().renderersDrawn, 1);
}

TEST_F(RenderTest, LeftHandedAxesPutPositiveXRightAndPositiveYUp) {
    MakeCamera();
    // The near faces are 4.75 away, where about 5.5 units fill the 48 rows, or roughly 8.75 pixels
    // per unit. So x 1.5 lands about 13 pixels right of the centre and y 1.2 about 10 above it;
    // the probes at 12 and 10 fall inside the boxes.
    MakeBox({1.5f, 0, 5}, Color(1, 0, 0), "Unlit", 0.5f);
    MakeBox({0, 1.2f, 5}, Color(0, 1, 0), "Unlit", 0.5f);
    Frame();
    // Red right of the centre, green above it (rows run from the top).
    EXPECT_TRUE(Near(At(kWidth / 2 + 12, kHeight / 2), 255, 0, 0)) << At(kWidth / 2 + 12, kHeight / 2);
    EXPECT_TRUE(Near(At(kWidth / 2, kHeight / 2 - 10), 0, 255, 0)) << At(kWidth / 2, kHeight / 2 - 10);
    // A mirrored picture would show red here.
    EXPECT_TRUE(Near(At(kWidth / 2 - 12, kHeight / 2), 0, 0, 0));
}

TEST_F(RenderTest, LitBoxTakesAmbientPlusLightFacingIt) {
    MakeCamera();
    MakeBox({0, 0, 5}, Color(1, 1, 1), "Lit");
    SceneObject* sun = world.Create("Sun");
    sun->transform().SetForward({0, 0, 1}); // shining onto the face that looks at the camera
    auto* light = sun->AddComponent<Light>();
    light->color = Color(1, 0.5f, 0);
    light->intensity = 0.5f;
    RenderSettings::Of(world.scene()).ambientLight = Color(0.25f, 0.25f, 0.25f);
    Frame();
    // Ambient plus light, channel by channel: red 0.25 + 0.5 * 1 = 0.75 (191), green 0.25 + 0.5 *
    // 0.5 = 0.5 (128), blue 0.25 (64).
    EXPECT_TRUE(Near(Center(), 191, 128, 64, 4)) << Center();

    light->SetEnabled(false);
    Frame();
    // Only the ambient quarter is left: 0.25 * 255 is about 64.
    EXPECT_TRUE(Near(Center(), 64, 64, 64, 4)) << Center();
}

TEST_F(RenderTest, ClosedPrimitivesShowTheirOutsideFromEverySide) {
    Camera* cam = MakeCamera();
    MeshRenderer* r = MakeBox({0, 0, 0}, Color(1, 1, 0));
    // The up and down views lean by 0.01 in z, because looking exactly along the up axis leaves
    // the camera's roll undefined.
    const Vector3 directions[] = {{0, 0, 1},  {0, 0, -1},    {1, 0, 0},
                                  {-1, 0, 0}, {0, 1, 0.01f}, {0, -1, 0.01f}};
    for (PrimitiveType type : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule,
                               PrimitiveType::Cylinder, PrimitiveType::Cone, PrimitiveType::RoundedBox}) {
        r->SetPrimitive(type);
        for (const Vector3& d : directions) {
            // Backing off 4 units against the view direction keeps the shape at the origin in the
            // middle of the picture.
            cam->transform().SetPosition(-d * 4.f);
            cam->transform().SetForward(d);
            Frame();
            EXPECT_TRUE(Near(Center(), 255, 255, 0))
                << r->mesh->name << " seen along " << d.x << "," << d.y << "," << d.z;
        }
    }
    // Flat primitives face up (plane) and towards -Z (quad).
    r->SetPrimitive(PrimitiveType::Plane);
    // The flat shapes are viewed from the side they face: the plane from above, the quad from
    // negative z.
    cam->transform().SetPosition({0, 5, 0});
    cam->transform().SetForward({0, -1, 0.01f});
    Frame();
    EXPECT_TRUE(Near(Center(), 255, 255, 0));
    r->SetPrimitive(PrimitiveType::Quad);
    cam->transform().SetPosition({0, 0, -3});
    cam->transform().SetForward({0, 0, 1});
    Frame();
    EXPECT_TRUE(Near(Center(), 255, 255, 0));
}

// Linear fog is described by `start` and `end`, the exponential modes by `density`; the rows leave
// the values their mode does not need at 0.
struct FogCase {
    const char* name;
    FogMode mode;
    float density, start, end, boxDistance;
    bool fogWins;
};

// RenderTest is a plain fixture, so the parameter is mixed in through the interface class instead
// of TestWithParam.
class FogTest : public RenderTest, public ::testing::WithParamInterface<FogCase> {};

TEST_P(FogTest, FogColourWinsFarAwayOnly) {
    const FogCase& c = GetParam();
    MakeCamera();
    // The size grows with the distance, so the box covers the centre equally well near and far: 80
    // away it is 20 wide, 8 away it is 2.
    MakeBox({0, 0, c.boxDistance}, Color(1, 0, 0), "Unlit", c.boxDistance / 4.f);
    RenderSettings& s = RenderSettings::Of(world.scene());
    s.fog = true;
    s.fogMode = c.mode;
    s.fogColor = Color(0, 1, 0);
    s.fogDensity = c.density;
    s.fogStartDistance = c.start;
    s.fogEndDistance = c.end;
    Frame();
    if (c.fogWins)
        EXPECT_TRUE(Near(Center(), 0, 255, 0)) << Center();
    else
        EXPECT_TRUE(Near(Center(), 255, 0, 0, 8)) << Center();
}

// Distances count to the near face. LinearFar's is at 80 - 10 = 70, past the end at 40, so fog is
// complete; LinearNear's is at 7, before the start at 100. ExpFar keeps exp(-0.5 * 70) of the red,
// practically nothing, while Exp2Near loses only about (0.001 * 7) squared.
INSTANTIATE_TEST_SUITE_P(Modes, FogTest,
                         ::testing::Values(FogCase{"LinearFar", FogMode::Linear, 0, 10, 40, 80, true},
                                           FogCase{"LinearNear", FogMode::Linear, 0, 100, 200, 8, false},
                                           FogCase{"ExpFar", FogMode::Exponential, 0.5f, 0, 0, 80, true},
                                           FogCase{"Exp2Near", FogMode::ExponentialSquared, 0.001f, 0, 0, 8,
                                                   false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, LinearFogHalfwayMixesHalf) {
    MakeCamera();
    MakeBox({0, 0, 20.5f}, Color(1, 0, 0)); // the face towards the camera is 20 away
    RenderSettings& s = RenderSettings::Of(world.scene());
    s.fog = true;
    s.fogMode = FogMode::Linear;
    s.fogColor = Color(0, 0, 1);
    s.fogStartDistance = 10;
    s.fogEndDistance = 30;
    Frame();
    // (20 - 10) / (30 - 10) = 0.5, so half of the red remains and half of the blue is added, about
    // 128 each.
    EXPECT_TRUE(Near(Center(), 128, 0, 128, 6)) << Center();
}

TEST_F(RenderTest, OrthographicSizeOnScreenDoesNotDependOnDistance) {
    Camera* cam = MakeCamera();
    cam->orthographic = true;
    cam->orthographicSize = 4; // 8 units over 48 rows: 6 pixels per unit
    MeshRenderer* box = MakeBox({0, 0, 5}, Color(1, 1, 1), "Unlit", 2.f);
    // Counts the bright pixels in the middle column, which is the box's height in rows.
    auto rowsLit = [&] {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            n += At(kWidth / 2, y).r > 128;
        return n;
    };
    Frame();
    // 2 units at 6 pixels each make 12 rows; with a perspective camera the count would shrink at
    // the second distance.
    EXPECT_EQ(rowsLit(), 12);
    box->transform().SetPosition({0, 0, 60});
    Frame();
    EXPECT_EQ(rowsLit(), 12);
}

TEST_F(RenderTest, TransparentMaterialBlendsOverWhatIsBehind) {
    MakeCamera();
    MakeBox({0, 0, 10}, Color(0, 0, 1), "Unlit", 3.f);
    MeshRenderer* glass = MakeBox({0, 0, 5}, Color(1, 0, 0, 0.5f));
    // Half alpha over opaque blue gives 0.5 of each colour. The blue box has to be in the picture
    // before the glass is blended, and it must not be skipped for being covered, hence two
    // renderers drawn.
    glass->sharedMaterial->renderMode = RenderMode::Transparent;
    Frame();
    EXPECT_TRUE(Near(Center(), 128, 0, 127, 3)) << Center();
    EXPECT_EQ(stats().renderersDrawn, 2);
}

TEST_F(RenderTest, FrustumCullingSkipsWhatTheCameraCannotSee) {
    MakeCamera();
    MakeBox({0, 0, -5}, Color(1, 0, 0));   // behind
    MakeBox({0, 0, 2000}, Color(1, 0, 0)); // beyond the far plane
    MakeBox({50, 0, 5}, Color(1, 0, 0));   // far to the side
    MakeBox({0, 0, 5}, Color(0, 1, 0));
    Frame();
    // One box for each way to miss the view, counted apart from the one drawn, so a box lost for
    // another reason would break the sum.
    EXPECT_EQ(stats().culled, 3);
    EXPECT_EQ(stats().renderersDrawn, 1);
    EXPECT_EQ(stats().drawCalls, 1);
    EXPECT_TRUE(Near(Center(), 0, 255, 0));
}

TEST_F(RenderTest, BoxesSharingAMaterialAreOneDrawCall) {
    MakeCamera({0, 0, -20});
    auto shared = std::make_shared<Material>("Lit");
    auto other = std::make_shared<Material>("Lit");
    for (int i = 0; i < 30; ++i) {
        // Six columns with x from -3 to 2 and five rows with y from -2 to 2. From 20 units back
        // the whole grid is in view, so culling does not lower the counts.
        const Vector3 p(static_cast<float>(i % 6) - 3, static_cast<float>(i / 6) - 2, 0);
        // Replaces the box's own material before anything is drawn. The two materials have the
        // same shader and colour but are separate objects, and that keeps them in separate draw
        // calls: 15 boxes in each.
        MakeBox(p, Color::White())->sharedMaterial = i % 2 ? shared : other;
    }
    Frame();
    EXPECT_EQ(stats().renderersDrawn, 30);
    EXPECT_EQ(stats().drawCalls, 2);
}

TEST_F(RenderTest, DisabledRendererInactiveObjectAndMaskedLayerAreNotDrawn) {
    Camera* cam = MakeCamera();
    MeshRenderer* a = MakeBox({0, 0, 5}, Color(1, 0, 0));
    MeshRenderer* b = MakeBox({0, 0, 6}, Color(1, 0, 0));
    MeshRenderer* c = MakeBox({0, 0, 7}, Color(1, 0, 0));
    a->SetEnabled(false);
    b->gameObject().SetActive(false);
    c->gameObject().SetLayer(5);
    // The mask has one bit per layer; this clears bit 5 and leaves the other layers visible.
    cam->cullingMask = ~(1u << 5);
    Frame();
    EXPECT_EQ(stats().renderersDrawn, 0);
    EXPECT_TRUE(Near(Center(), 0, 0, 0));
    // Shows that the box was hidden by its switch alone and that switching it back takes effect in
    // the next frame.
    a->SetEnabled(true);
    Frame();
    EXPECT_TRUE(Near(Center(), 255, 0, 0));
}

TEST_F(RenderTest, CamerasDrawInDepthOrderIntoTheirViewportRects) {
    Camera* back = MakeCamera({0, 0, 0}, Color(1, 0, 0));
    Camera* front = MakeCamera({0, 0, 0}, Color(0, 1, 0));
    back->depth = 0;
    // The higher depth draws later, so this camera's clear covers the right half of the red
    // picture.
    front->depth = 1;
    front->rect = {0.5f, 0, 0.5f, 1}; // right half
    Frame();
    EXPECT_TRUE(Near(At(5, 5), 255, 0, 0));
    EXPECT_TRUE(Near(At(kWidth - 5, 5), 0, 255, 0));
    // Its rect is still the full screen, so drawing last it paints over the green half.
    back->depth = 2; // now it covers everything
    Frame();
    EXPECT_TRUE(Near(At(kWidth - 5, 5), 255, 0, 0));
}

TEST_F(RenderTest, CameraRendersIntoRenderTextureAndLeavesTheScreenAlone) {
    MakeCamera({0, 0, 0}, Color(0, 0, 1));
    Camera* rtCam = MakeCamera({0, 0, 0}, Color(0, 1, 0));
    // The size differs from the display's, so pixelWidth must come from the target and not from
    // the window.
    rtCam->targetTexture = std::make_shared<RenderTexture>(16, 8);
    MakeBox({0, 0, 5}, Color(1, 0, 0), "Unlit", 2.f);
    Frame();
    std::vector<uint8_t> rt;
    rtCam->targetTexture->ReadPixels(rt);
    ASSERT_EQ(rt.size(), 16u * 8u * 4u);
    EXPECT_EQ(rtCam->pixelWidth(), 16);
    auto px = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * 16 + static_cast<size_t>(x)) * 4;
        return Rgba{rt[i], rt[i + 1], rt[i + 2], rt[i + 3]};
    };
    EXPECT_TRUE(Near(px(0, 0), 0, 255, 0)) << px(0, 0);
    EXPECT_TRUE(Near(px(8, 4), 255, 0, 0)) << px(8, 4);
    // Green here would mean that the second camera had cleared the screen instead of its texture.
    EXPECT_TRUE(Near(At(1, 1), 0, 0, 255)) << At(1, 1);
}

// Notes its order in a log shared with the other overlays, so the log's sequence is the drawing
// sequence. It holds the log by reference, so the log has to outlive it.
struct RecordingOverlay : RenderOverlay {
    RecordingOverlay(int order_, std::vector<int>& log_) : order(order_), log(log_) {}
    int OverlayOrder() const override { return order; }
    void DrawOverlay(int width, int height) override {
        log.push_back(order);
        EXPECT_EQ(width, RenderTest::kWidth);
        EXPECT_EQ(height, RenderTest::kHeight);
    }
    int order;
    std::vector<int>& log;
};

TEST_F(RenderTest, OverlaysDrawAfterTheSceneInTheirOrder) {
    MakeCamera();
    std::vector<int> log;
    RecordingOverlay late(10, log), early(-1, log);
    RenderSystem& rs = world.scene().System<RenderSystem>();
    // Added in the reverse of their order, so a system that kept insertion order would log 10
    // first.
    rs.AddOverlay(&late);
    rs.AddOverlay(&early);
    Frame();
    EXPECT_EQ(log, (std::vector<int>{-1, 10}));
    rs.RemoveOverlay(&late);
    Frame();
    // The log is not cleared between frames: the last -1 is the second frame, now without the
    // removed overlay.
    EXPECT_EQ(log, (std::vector<int>{-1, 10, -1}));
}

} // namespace
} // namespace Engine::Testing
