/*
 * Runs the first-run check for one frame against three profile states and looks at who gets the
 * menu. With the flag missing or false, the check starts the delayed load, hides the main panel
 * and clears FirstOpen; with the flag true it leaves all of them alone. The flag is stored before
 * the check exists, since the first frame already acts on it.
 */
#include <optional>

#include "StartupFixture.h"
#include "core/startup/PerformanceDetectingManager.h"

using namespace StartupTest;

namespace {

struct FirstRunCase {
    const char* name;
    std::optional<bool> stored; // none: a fresh profile
    bool detects;
};

class FirstRunCheckTest : public StartupWorld, public ::testing::WithParamInterface<FirstRunCase> {};

} // namespace

TEST_P(FirstRunCheckTest, HandsTheMenuToTheDetectionUntilTheFlagIsSet) {
    const FirstRunCase& c = GetParam();
    if (c.stored) Game::BaseProfile::StoreValue(*c.stored, "PerformanceDetected");

    Engine::SceneObject* panel = w.Create("MainPanel");
    auto* opening = panel->AddComponent<Engine::Animator>();
    auto* panels = w.Create("MenuManager")->AddComponent<TestPanels>();
    panels->FirstOpen = opening;
    Engine::SceneObject* o = w.Create("PerformanceDetectingManager");
    auto* check = o->AddComponent<Game::PerformanceDetectingManager>();
    // No field links the load to the check, which has to find it on its own object.
    auto* load = o->AddComponent<CountingLoad>();
    check->MenuPanelManager = panels;

    w.Step(1);
    EXPECT_EQ(load->loads, c.detects ? 1 : 0);
    EXPECT_EQ(panel->activeSelf(), !c.detects);
    EXPECT_EQ(panels->FirstOpen.get(), c.detects ? nullptr : opening);
    // A fresh profile gets the flag stored as false by the check itself.
    ASSERT_TRUE(Game::BaseProfile::IsCached("PerformanceDetected"));
    EXPECT_EQ(Game::BaseProfile::GetValue<bool>("PerformanceDetected"), !c.detects);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Flag, FirstRunCheckTest,
                         ::testing::Values(FirstRunCase{"FreshProfile", std::nullopt, true},
                                           FirstRunCase{"StoredFalse", false, true},
                                           FirstRunCase{"StoredTrue", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });
