/*
 * Exercises the live editing window of a Config, first through scripted controls and then through
 * the real ImGui ones. GUIWindow draws its rows on whichever ConfigEditorControls it is given and
 * returns true when a row reports a change. An edit goes into the stored set of its mode or into
 * Transitions, and the working set follows at the next Update. The remaining tests cover the
 * window's placement and a debug panel whose configuration is destroyed first.
 */
#include <imgui.h>

#include "engine/render/Display.h"
#include "engine/ui/DebugGui.h"

#include "camera/config/CollisionConfig.h"
#include "camera/config/LiveConfigEditor.h"
#include "camera/config/ParamSetBuilder.h"
#include "tests/camera/CameraTestSupport.h"

namespace Game::Testing {
namespace {

// Records the rows drawn and changes the value of one labelled row.
class ScriptedControls : public ConfigEditorControls {
public:
    std::vector<std::string> rows;
    std::string changeLabel; // the row that reports a change
    float newFloat = 0;

    // Both ends of the scroll area are recorded, so a test can see that it is closed even when a
    // change cuts the rows short.
    void BeginScroll(Engine::Vector2&) override { rows.push_back("<scroll>"); }
    void EndScroll() override { rows.push_back("</scroll>"); }
    // Matches by label alone, so in a window with two modes the slider of the same key changes in
    // both. The clamp uses the limits passed in, which lets a test probe them with a value
    // outside.
    bool SliderEdit(const std::string& label, float min, float max, float& value) override {
        rows.push_back("slider " + label);
        if (label != changeLabel) return false;
        value = std::clamp(newFloat, min, max);
        return true;
    }
    bool Toggle(const std::string& label, bool& value) override {
        rows.push_back("toggle " + label);
        if (label != changeLabel) return false;
        value = !value;
        return true;
    }
    // This kind and the next three record their row but report no change, so only sliders and
    // toggles can be scripted.
    bool String(const std::string& label, std::string&) override { return Row("string " + label); }
    bool Vector2(const std::string& label, Engine::Vector2&) override { return Row("vector2 " + label); }
    bool Vector3(const std::string& label, Engine::Vector3&) override { return Row("vector3 " + label); }
    bool Selection(const std::string& label, const std::vector<std::string>&, int&) override {
        return Row("selection " + label);
    }
    // The height is cut to a whole number to keep expected rows short, as in "sep Default 23". An
    // empty label leaves two spaces, as in "sep  1".
    void Separator(const std::string& label, float height) override {
        rows.push_back("sep " + label + " " + std::to_string(static_cast<int>(height)));
    }

private:
    bool Row(std::string r) {
        rows.push_back(std::move(r));
        return false;
    }
};

class LiveEditor : public CameraWorld {
protected:
    void SetUp() override {
        CameraWorld::SetUp();
        c = w.Create("cfg")->AddComponent<Config>();
        // Called once per mode, so each mode gets parameters of its own.
        auto set = [] {
            return ParamSetBuilder().Range("A", 1, 0, 10).Bool("B", false).Vector2("C", {}).Build();
        };
        c->Params.emplace();
        c->Params->Insert("Default", set());
        c->Params->Insert("Fast", set());
        c->Transitions.Insert("Default", 0.25f);
        c->Transitions.Insert("Fast", 0.25f);
        c->LoadDefault();
    }
    Config* c = nullptr;
};

TEST_F(LiveEditor, FirstChangeStoresAndHidesTheRestOfThatModeForOnePass) {
    ScriptedControls ui;
    ui.changeLabel = "A";
    ui.newFloat = 20; // the slider clamps
    EXPECT_TRUE(c->GUIWindow(ui));
    // The change to A hides rows B and C of the same mode, but Fast still gets its turn and
    // changes its own A. Without a change each mode would draw three rows.
    EXPECT_EQ(ui.rows, (std::vector<std::string>{"<scroll>", "selection Show modes", "sep Default 23",
                                                 "slider A", "sep Fast 23", "slider A", "sep  1",
                                                 "toggle Show transitions", "</scroll>"}));
    // 20 was clamped to the range's max of 10 before it was stored.
    EXPECT_FLOAT_EQ(c->GetFloat("Default", "A"), 10);
    EXPECT_FLOAT_EQ(c->GetFloat("Fast", "A"), 10);
    c->Update(1.f);
    EXPECT_FLOAT_EQ(c->GetFloat("A"), 10); // the working set follows on its next update

    ScriptedControls next;
    EXPECT_FALSE(c->GUIWindow(next));
    // With no change reported, both modes draw all their rows, hence two of each.
    EXPECT_EQ(std::count(next.rows.begin(), next.rows.end(), "toggle B"), 2);
    EXPECT_EQ(std::count(next.rows.begin(), next.rows.end(), "vector2 C"), 2);
}

TEST_F(LiveEditor, TransitionsSectionEditsDurations) {
    c->showTransitions = true;
    ScriptedControls ui;
    // Here Default is the label of a duration slider. No parameter has that name, so the parameter
    // rows report nothing and the pass reaches the durations.
    ui.changeLabel = "Default";
    ui.newFloat = 5;
    EXPECT_TRUE(c->GUIWindow(ui));
    EXPECT_FLOAT_EQ(*c->Transitions.Find("Default"), 2); // slider over [0, 2]
    EXPECT_EQ(ui.rows.back(), "</scroll>");
    EXPECT_EQ(ui.rows[ui.rows.size() - 2], "slider Default"); // Fast's row waits for the next pass
    EXPECT_EQ(std::count(ui.rows.begin(), ui.rows.end(), "sep Transitions 23"), 1);
}

TEST_F(LiveEditor, WindowFitsTheScreenAtTheRightEdge) {
    // x is the screen width less the window's 400 and a margin of 10, so 1510; the height of 800
    // fits as it is.
    const LiveWindowRect big = LiveGUIRect(*c, 1920, 1080);
    EXPECT_FLOAT_EQ(big.x, 1920 - 400 - 10);
    EXPECT_FLOAT_EQ(big.y, 10);
    EXPECT_FLOAT_EQ(big.height, 800);
    // On a screen smaller than the window the size shrinks to the screen, but the margin is still
    // taken off: 300 - 300 - 10 = -10.
    const LiveWindowRect small = LiveGUIRect(*c, 300, 200);
    EXPECT_FLOAT_EQ(small.width, 300);
    EXPECT_FLOAT_EQ(small.height, 200);
    EXPECT_FLOAT_EQ(small.x, -10);
    // Without modes the window draws nothing at all, not even the scroll area.
    Config bare;
    ScriptedControls ui;
    EXPECT_FALSE(bare.GUIWindow(ui));
    EXPECT_TRUE(ui.rows.empty());
}

// The ImGui rows draw a whole configuration without input and change nothing.
TEST_F(LiveEditor, ImGuiPassWithoutInputChangesNothing) {
    auto* col = w.Create("col")->AddComponent<CollisionConfig>();
    col->showTransitions = true;
    // GetIO and NewFrame work on ImGui's current context, so it has to be created before them and
    // destroyed after the last frame.
    ImGuiContext* ctx = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1280, 720);
    unsigned char* pixels = nullptr;
    int fw = 0, fh = 0;
    // No render backend is set up here, so asking for the pixels is what builds the font atlas
    // that NewFrame needs.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &fw, &fh);
    // ImGui sizes a new window from the frame before, so the second pass draws with a settled
    // layout.
    for (int frame = 0; frame < 2; ++frame) {
        io.DeltaTime = 1.f / 60;
        ImGui::NewFrame();
        ImGui::Begin("Live GUI");
        ImGuiConfigControls controls;
        EXPECT_FALSE(col->GUIWindow(controls));
        ImGui::End();
        ImGui::Render();
    }
    ImGui::DestroyContext(ctx);
    EXPECT_FLOAT_EQ(col->GetFloat("Transformer", "MinDistance"), 0.5f);
    EXPECT_EQ(col->GetString("Transformer", "IgnoreCollisionTag"), "Player");
}

// The panel draws, saves nothing without edits, and survives its configuration.
TEST_F(LiveEditor, DebugGuiPanelOutlivesItsConfiguration) {
    auto display = Engine::Display::Create(
        {.width = 640, .height = 480, .headless = true, .title = "live", .vsync = false});
    // GTEST_SKIP returns from the test, so an empty display is not dereferenced below.
    if (!display) GTEST_SKIP() << "no GL display here";
    Engine::DebugGui gui(w.scene(), *display, false);
    gui.SetVisible(true);
    auto* col = w.Create("col")->AddComponent<CollisionConfig>();
    col->EnableLiveGUI(true);
    RegisterLiveGUI(gui, *col);
    gui.DrawOverlay(640, 480);
    // A file written by mere drawing would be loaded by the next CollisionConfig created and take
    // precedence over its code defaults.
    EXPECT_FALSE(std::filesystem::exists(ConfigFile("CollisionConfig")));
    // The panel stays registered while its configuration goes away. A frame runs in between, and
    // the second DrawOverlay must then cope with the component being gone and log no error.
    w.scene().Destroy(&col->gameObject());
    w.Step();
    gui.DrawOverlay(640, 480);
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 0);
}

} // namespace
} // namespace Game::Testing
