// Image filters on a camera, read back from headless frames: the cross-hatch filter shader turns a
// flat picture into paper and pencil strokes, more of them the darker the picture; without an enabled
// filter, or with one that passes the picture on, the frame is the plain one to the byte.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/ImageFilter.h"
#include "tests/engine/render/RenderFixture.h"

namespace Engine::Testing {
namespace {

// Hands the renderer the cross-hatch shader with the uniforms the game's filter gives it, or nothing.
class TestFilter : public ImageFilter {
public:
    explicit TestFilter(std::string shader = "PostEffect/Drawing_Crosshatch", float width = 2.f)
        : material(std::move(shader)), width_(width) {}
    // FilterImage hands out a pointer to this member, so the material lives as long as the filter
    // does.
    Material material;
    // Makes FilterImage return null, the sign that there is nothing to draw and the picture goes
    // on unchanged.
    bool passOn = false;
    int images = 0;

    const Material* FilterImage(float /*frameSeconds*/, int width, int height) override {
        // Counted before the pass-on check, so requests that draw nothing are included.
        ++images;
        if (passOn) return nullptr;
        // A fixed time keeps the strokes the same from frame to frame, which the byte comparisons
        // of whole frames depend on.
        material.SetFloat("_TimeX", 1.f);
        material.SetFloat("_Distortion", width_);
        material.SetVector("_ScreenResolution",
                           Vector4(static_cast<float>(width), static_cast<float>(height), 0.f, 0.f));
        return &material;
    }

private:
    float width_;
};

class PostProcessTest : public RenderTest {
protected:
    // The game's lowest level draws single-sampled, straight into the filters' picture; its top level
    // anti-aliases and hands the filters the resolved picture.
    static constexpr int kLevels[] = {6, 9};

    // Share of the pixels in columns [from, to) drawn clearly darker than `grey` (0..255).
    double InkShare(int grey, int from = 0, int to = kWidth) const {
        // Only green is compared, and strictly: for a grey of 128 a pixel counts as ink from 97
        // downwards. The column range must not be empty, since the share is divided by the number
        // of pixels visited.
        int ink = 0, all = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = from; x < to; ++x, ++all)
                if (At(x, y).g < grey - 30) ++ink;
        return static_cast<double>(ink) / all;
    }
    // Pixels in columns [from, to) within `tolerance` of `grey`.
    int NearGrey(int grey, int tolerance, int from = 0, int to = kWidth) const {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = from; x < to; ++x)
                if (Near(At(x, y), grey, grey, grey, tolerance)) ++n;
        return n;
    }
};

TEST_F(PostProcessTest, HatchingSplitsAFlatGreyIntoPaperAndPencilStrokes) {
    Camera* camera = MakeCamera({0, 0, 0}, Color(0.5f, 0.5f, 0.5f));
    Frame();
    // Read from the frame and not worked out from 0.5, so the thresholds below follow what was
    // really drawn.
    const int grey = Center().g;
    ASSERT_EQ(NearGrey(grey, 0), kWidth * kHeight) << "the plain picture is flat";
    EXPECT_EQ(stats().filteredCameras, 0);

    auto* filter = camera->gameObject().AddComponent<TestFilter>();
    std::vector<uint8_t> first;
    for (int level : kLevels) {
        QualitySettings::SetQualityLevel(level);
        SCOPED_TRACE(QualitySettings::Current().name);
        Frame();
        // Compares only whether anti-aliasing is on, so the sample count used may differ from the
        // one the level asks for.
        EXPECT_EQ(stats().msaaSamples > 1, QualitySettings::Current().msaa > 1);
        EXPECT_EQ(stats().filteredCameras, 1);
        EXPECT_EQ(stats().imageFilters, 1);
        EXPECT_EQ(NearGrey(grey, 25), 0) << "every pixel is paper or pencil, none the grey it was";
        const double ink = InkShare(grey);
        EXPECT_GT(ink, 0.2);
        EXPECT_LT(ink, 0.7);
        int paper = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (At(x, y).g > grey + 30) ++paper;
        // Turns the share back into a pixel count, with 0.5 added so that the cast rounds to the
        // nearest number. If the two counts fill the frame, no pixel lies within 30 of the
        // original grey.
        EXPECT_EQ(paper + static_cast<int>(ink * kWidth * kHeight + 0.5), kWidth * kHeight);
        // The first level's picture is kept as the reference for the next one.
        if (first.empty())
            first = pixels;
        else
            EXPECT_EQ(pixels, first) << "a flat picture hatches the same with or without anti-aliasing";
    }
    // One request per quality level; the plain frame came before the filter was added.
    EXPECT_EQ(filter->images, 2);
}

TEST_F(PostProcessTest, TheDarkerThePictureTheMoreOfItIsInk) {
    // Limits on the share of ink for one background grey. The ranges of the darker levels overlap,
    // so the steady increase is checked separately.
    struct Level {
        float grey;
        double minInk, maxInk;
    };
    // White paper stays blank; each darker band adds a layer of strokes.
    const Level levels[] = {
        {1.f, 0.0, 0.0}, {0.75f, 0.1, 0.4}, {0.5f, 0.25, 0.6}, {0.3f, 0.4, 0.8}, {0.f, 0.55, 1.0}};
    Camera* camera = MakeCamera();
    camera->gameObject().AddComponent<TestFilter>();
    // Below any possible share, so that white paper with an ink share of 0 still passes the strict
    // comparison.
    double previous = -1.0;
    for (const Level& level : levels) {
        SCOPED_TRACE(level.grey);
        camera->backgroundColor = Color(level.grey, level.grey, level.grey);
        Frame();
        // Ink is measured against the paper, which keeps a wash of the picture's shade.
        int paper = 0;
        // The brightest pixel stands for the paper. The background's own grey would not do: for a
        // black picture nothing could be 30 darker than 0.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                paper = std::max(paper, At(x, y).g);
        const double ink = InkShare(paper);
        EXPECT_GE(ink, level.minInk);
        EXPECT_LE(ink, level.maxInk);
        EXPECT_GT(ink, previous) << "no more ink than a lighter picture";
        previous = ink;
    }
}

TEST_F(PostProcessTest, WithoutAnEnabledFilterOrWithOneThatPassesTheFrameIsThePlainOne) {
    RenderSettings& s = RenderSettings::Of(world.scene());
    s.sky = true;
    s.skyCloudCover = 0.5f;
    Camera* camera = MakeCamera({0, 1, -4});
    camera->clearFlags = CameraClearFlags::Skybox;
    MakeSun(Math::Normalized(Vector3(0.3f, -1, 0.5f)));
    MakeBox({0, 1, 0}, Color(0.8f, 0.3f, 0.2f), "Lit", 1.5f);
    MakeBox({1.5f, 0.5f, 1}, Color(0.2f, 0.6f, 0.3f), "Lit");
    auto* filter = camera->gameObject().AddComponent<TestFilter>();
    for (int level : kLevels) {
        QualitySettings::SetQualityLevel(level);
        SCOPED_TRACE(QualitySettings::Current().name);
        // The previous level leaves the filter enabled and passing, so both switches are reset
        // before the plain frame is taken.
        filter->SetEnabled(false);
        filter->passOn = false;
        Frame();
        // A copy, because the next frame replaces the contents of pixels.
        const std::vector<uint8_t> plain = pixels;

        filter->SetEnabled(true);
        Frame();
        // Without this check the comparisons below would also pass for a filter that never draws.
        EXPECT_NE(pixels, plain) << "the filter shows";

        filter->SetEnabled(false);
        Frame();
        EXPECT_EQ(pixels, plain) << "switched off";
        EXPECT_EQ(stats().filteredCameras, 0);

        filter->SetEnabled(true);
        filter->passOn = true;
        // Earlier frames have already raised the count, so only the difference is checked.
        const int before = filter->images;
        Frame();
        EXPECT_EQ(filter->images, before + 1) << "asked once per picture";
        EXPECT_EQ(pixels, plain) << "passed on unchanged";
        EXPECT_EQ(stats().filteredCameras, 0) << "a filter with nothing to draw costs no off-screen pass";
    }
}

TEST_F(PostProcessTest, AFilteredCameraFiltersOnlyItsOwnRectangleAndWhatItDrawsOver) {
    // A red picture below; over its right half a camera that clears only depth and hatches.
    MakeCamera({0, 0, 0}, Color(1, 0, 0));
    Camera* over = MakeCamera({0, 0, 0});
    // Clearing only depth leaves the red picture in place as the input of this camera's filter.
    over->clearFlags = CameraClearFlags::Depth;
    // Starts at half the width, so columns from kWidth / 2 onwards belong to this camera and those
    // before it must stay pure red.
    over->rect = Rect{0.5f, 0.f, 0.5f, 1.f};
    over->depth = 1.f;
    over->gameObject().AddComponent<TestFilter>();
    for (int level : kLevels) {
        QualitySettings::SetQualityLevel(level);
        SCOPED_TRACE(QualitySettings::Current().name);
        Frame();
        for (int y = 0; y < kHeight; y += 7)
            for (int x = 0; x < kWidth / 2; x += 3)
                ASSERT_TRUE(Near(At(x, y), 255, 0, 0, 0)) << x << ", " << y << " " << At(x, y);
        int strokes = 0, paper = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = kWidth / 2; x < kWidth; ++x) {
                const Rgba p = At(x, y);
                // The red picture alone has full red and no green, so low red can only come from a
                // stroke, and raised green only from the paper.
                if (p.r < 100) ++strokes;
                if (p.r > 200 && p.g > 100) ++paper; // red washed on white paper
            }
        EXPECT_GT(strokes, 0) << "the red below was hatched";
        EXPECT_GT(paper, 0);
    }
}

TEST_F(PostProcessTest, FiltersRunInTheOrderTheyWereEnabledAndAFilterThatPassesIsSkipped) {
    Camera* camera = MakeCamera({0, 0, 0}, Color(0.5f, 0.5f, 0.5f));
    auto* fine = camera->gameObject().AddComponent<TestFilter>("PostEffect/Drawing_Crosshatch", 1.f);
    Frame();
    const std::vector<uint8_t> once = pixels;
    auto* pass = camera->gameObject().AddComponent<TestFilter>();
    // Set before the next frame, so this filter never draws in this test.
    pass->passOn = true;
    Frame();
    EXPECT_EQ(pixels, once);
    // Two filters are enabled but only the one that returned a material is counted.
    EXPECT_EQ(stats().imageFilters, 1);

    // Enabled last, so it works on the picture the fine filter has already hatched.
    auto* coarse = camera->gameObject().AddComponent<TestFilter>("PostEffect/Drawing_Crosshatch", 4.f);
    Frame();
    EXPECT_EQ(stats().imageFilters, 2);
    EXPECT_NE(pixels, once) << "the coarse strokes went over the fine ones";
    // The first filter was asked in all three frames, the coarse one only in the last.
    EXPECT_EQ(fine->images, 3);
    EXPECT_EQ(coarse->images, 1);
}

TEST_F(PostProcessTest, AMissingFilterShaderIsNamedOnceAndThePicturePassesUnfiltered) {
    Camera* camera = MakeCamera({0, 0, 0}, Color(0.25f, 0.5f, 0.75f));
    Frame();
    const std::vector<uint8_t> plain = pixels;
    camera->gameObject().AddComponent<TestFilter>("PostEffect/NoSuchFilter");
    // Drawn twice to show that the missing shader is reported once and not in every frame.
    Frame();
    Frame();
    EXPECT_EQ(pixels, plain);
    EXPECT_TRUE(world.log.Contains("shaders/PostEffect/NoSuchFilter.frag", LogLevel::Error));
    EXPECT_EQ(world.log.Count(LogLevel::Error), 1);
    world.log.Clear();
}

TEST_F(PostProcessTest, AFilterShaderNameLeavingTheAssetsIsRefused) {
    Camera* camera = MakeCamera({0, 0, 0}, Color(0.25f, 0.5f, 0.75f));
    Frame();
    const std::vector<uint8_t> plain = pixels;
    // The name climbs out of the asset folder with its leading dots, so it has to be turned down
    // with a single error while the picture stays as it was.
    camera->gameObject().AddComponent<TestFilter>("../../etc/passwd");
    Frame();
    EXPECT_EQ(pixels, plain);
    EXPECT_EQ(world.log.Count(LogLevel::Error), 1);
    world.log.Clear();
}

} // namespace
} // namespace Engine::Testing
