/*
 * Draws a canvas into a 200 by 100 headless GL display and checks the pixels that come out. Each
 * test sizes the UI to the display, builds its elements and calls Draw, which renders a frame and
 * copies it into the buffer that Pixel reads. Without a GL display the tests are skipped.
 */
#include "engine/render/Display.h"
#include "engine/render/Gl.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

class RenderTest : public UiFixture {
protected:
    void SetUp() override {
        display =
            Display::Create({.width = 200, .height = 100, .headless = true, .title = "ui", .vsync = false});
        if (!display) GTEST_SKIP() << "no GL display here";
    }
    void Draw(CanvasRenderer& r) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        r.DrawOverlay(display->width(), display->height());
        display->ReadPixels(pixels);
    }
    // Screen coordinates with the origin bottom-left.
    const uint8_t* Pixel(int x, int y) const {
        // Rows are stored from the top, so y is flipped, with four bytes a pixel: Pixel(5, 5) is
        // row 94, byte (94 * 200 + 5) * 4 = 75220. Use the pointer before the next Draw refills
        // the buffer.
        return &pixels[(static_cast<size_t>(display->height() - 1 - y) * display->width() + x) * 4];
    }
    std::unique_ptr<Display> display;
    std::vector<uint8_t> pixels;
};

TEST_F(RenderTest, CanvasDrawsColouredImageAndText) {
    // The fixture starts at 800 by 600, so the size must be set to the display's for canvas and
    // pixel positions to agree. The image is then centred at x = 100 - 50 = 50 and covers 20 to 80
    // both ways.
    ui().SetScreenSize({200, 100});
    Image* red = ImageBox("Red", {-50, 0}, {60, 60});
    red->color = Color::Red();
    RectTransform* label = Box("Label", {50, 0}, {90, 60});
    auto* text = label->gameObject().AddComponent<Text>();
    text->text = "中A";
    text->fontSize = 40;
    text->color = Color::Green();
    text->alignment = TextAnchor::MiddleCenter;

    CanvasRenderer renderer(w.scene(), false);
    Draw(renderer);
    const uint8_t* p = Pixel(50, 50);
    EXPECT_GT(p[0], 240);
    EXPECT_LT(p[1], 10);
    EXPECT_EQ(Pixel(5, 5)[0], 0); // outside the image: the clear colour

    int green = 0;
    for (int y = 20; y < 80; ++y)
        for (int x = 105; x < 195; ++x)
            if (Pixel(x, y)[1] > 128 && Pixel(x, y)[0] < 64) ++green;
    EXPECT_GT(green, 50) << "text pixels";

    // Nothing changed: the vertex data is not sent again.
    int uploads = renderer.renderer().uploads();
    Draw(renderer);
    EXPECT_EQ(renderer.renderer().uploads(), uploads);
    red->color = Color::Blue();
    Draw(renderer);
    EXPECT_EQ(renderer.renderer().uploads(), uploads + 1);
    EXPECT_GT(Pixel(50, 50)[2], 240);
}

TEST_F(RenderTest, MaskClipsDrawing) {
    ui().SetScreenSize({200, 100});
    RectTransform* view = Box("View", {0, 0}, {40, 40});
    view->gameObject().AddComponent<RectMask2D>();
    // The mask spans x 80 to 120 and this image x 10 to 190, so x = 30 is drawn only if clipping
    // fails.
    Image* big = ImageBox("Big", {0, 0}, {180, 80}, &view->gameObject());
    big->color = Color::White();
    CanvasRenderer renderer(w.scene(), false);
    Draw(renderer);
    EXPECT_GT(Pixel(100, 50)[0], 240);
    EXPECT_EQ(Pixel(30, 50)[0], 0); // inside the image, outside the mask
}

} // namespace
} // namespace Engine::Testing
