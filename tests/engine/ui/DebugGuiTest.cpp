/*
 * Draws the debug overlay on a headless display and checks that a panel's callback runs once per
 * DrawOverlay while the overlay is visible, and not while it is hidden or after the panel is
 * removed.
 */
#include <imgui.h>

#include "engine/render/Display.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

using DebugGuiTest = UiFixture;

TEST_F(DebugGuiTest, PanelsAndInspectorDrawWhileVisible) {
    auto display =
        Display::Create({.width = 640, .height = 480, .headless = true, .title = "gui", .vsync = false});
    // DebugGui needs a real display to refer to, so the test is skipped where none can be made.
    if (!display) GTEST_SKIP() << "no GL display here";
    auto* text = ImageBox("Label", {0, 0}, {100, 30})->gameObject().AddComponent<Text>();
    text->text = "你好";
    Box("Slider", {0, 0}, {100, 30})->gameObject().AddComponent<Slider>();
    DebugGui gui(w.scene(), *display, false);
    int drawn = 0;
    gui.AddPanel("Stats", [&] {
        ++drawn;
        ImGui::Text("frames");
    });
    gui.DrawOverlay(640, 480);
    EXPECT_EQ(drawn, 0); // hidden until toggled

    SDL_Event f1{};
    f1.type = SDL_KEYDOWN;
    f1.key.keysym.sym = SDLK_F1;
    EXPECT_TRUE(gui.HandleEvent(f1));
    EXPECT_TRUE(gui.visible());
    // With an object selected, the next draws cover the inspector too. Its Text holds non-ASCII
    // characters, and the log must still show no errors at the end.
    gui.Select(&text->gameObject());
    gui.DrawOverlay(640, 480);
    gui.DrawOverlay(640, 480);
    EXPECT_EQ(drawn, 2);
    gui.RemovePanel("Stats");
    gui.DrawOverlay(640, 480);
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(w.log.Count(LogLevel::Error), 0);
}

} // namespace
} // namespace Engine::Testing
