/*
 * Builds a small controls hierarchy by hand and checks which panel the switcher makes active and
 * how often panels and sub-panels are opened or closed. The fixture assembles its objects under an
 * inactive root, so a test can still add panels or redirect the menu's first panel before Start
 * adds the manager and activates the root. After that, tests switch through the static calls of
 * Controls and read the result from the manager, the objects' active flags and the call counters.
 * The last test uses a world of its own, with a manager that has no panels.
 */
#include <stdexcept>

#include "tests/ui/controls/ControlsFixture.h"
#include "ui/controls/Controls.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/controls/panels/SubPanel.h"
#include "ui/controls/panels/SubPanelsController.h"
#include "ui/menu/MenuPanelManager.h"

namespace ControlsTest {
namespace {

using Game::ControlsType;

// Exact counts matter here: a redundant close and reopen would leave the same panel visible and
// show up in nothing but these numbers.
struct Calls {
    int opens = 0;
    int closes = 0;
};

// The overrides don't call the base hooks, so a change of the object's active flag seen in a test
// comes from outside the panel.
class CountingPanel : public Game::ControlPanel {
    VANTAGE_COMPONENT("TestCountingPanel")
public:
    Calls calls;
    void OnOpen() override { ++calls.opens; }
    void OnClose() override { ++calls.closes; }
};

// The sub-panel counterpart. It also leaves showing and hiding to others, which lets a test check
// the hook calls and the active flags separately.
class CountingSubPanel : public Game::SubPanel {
    VANTAGE_COMPONENT("TestCountingSubPanel")
public:
    Calls calls;
    void OnOpen() override { ++calls.opens; }
    void OnClose() override { ++calls.closes; }
};

// A controls root with a character panel of two sub-panels (on ground, flying) and a car panel.
class PanelSwitchTest : public ControlsFixture {
protected:
    // The root is switched off before anything is added below it. Kinds, sub-panel lists and the
    // menu's first panel are set after AddComponent, and this way they are in place before
    // activation.
    PanelSwitchTest() {
        root = w.Create("Controls");
        root->SetActive(false);
        character = Panel<Game::SubPanelsController>("Character", ControlsType::Character);
        ground = SubPanelOf("OnGroundControls", true);
        flying = SubPanelOf("FlyControls", false);
        car = Panel<CountingPanel>("Car", ControlsType::Car);
        // Hidden from the start, yet the manager must still find it: the lookup test expects the
        // car's transform although the car was never shown.
        car->gameObject().SetActive(false);
        menu = root->AddComponent<Game::MenuPanelManager>();
        // The first panel is named by its Animator, not by the panel itself. That is why Panel
        // puts an Animator on the same object.
        menu->FirstOpen = character->GetComponent<Engine::Animator>();
    }

    // Call it once, after any change to the hierarchy: panels are gathered during activation, so
    // the manager goes on while the root is still inactive.
    Game::ControlsPanelManager* Start() {
        manager = root->AddComponent<Game::ControlsPanelManager>();
        root->SetActive(true);
        return manager;
    }

    // The kind is assigned after the component exists, which relies on the root being inactive. A
    // test that calls this must do so before Start.
    template <class P>
    P* Panel(const std::string& name, ControlsType kind) {
        Engine::SceneObject* o = w.Create(name, root);
        o->AddComponent<Engine::Animator>();
        P* panel = o->AddComponent<P>();
        panel->ControlsType = kind;
        return panel;
    }
    // The order of calls sets the index: the ground panel is added first and becomes 0, the flying
    // one becomes 1. The character panel must already exist, as it is both parent and list owner.
    CountingSubPanel* SubPanelOf(const std::string& name, bool shown) {
        Engine::SceneObject* o = w.Create(name, &character->gameObject());
        o->SetActive(shown);
        auto* sub = o->AddComponent<CountingSubPanel>();
        sub->ControlsType = ControlsType::Character; // never registered, so no clash with the parent
        character->ControlPanels.emplace_back(o);
        return sub;
    }

    Engine::SceneObject* root = nullptr;
    Game::SubPanelsController* character = nullptr;
    CountingSubPanel* ground = nullptr;
    CountingSubPanel* flying = nullptr;
    CountingPanel* car = nullptr;
    Game::MenuPanelManager* menu = nullptr;
    // Null until Start has run. The test of nested switchers does without it and calls just the
    // static overload.
    Game::ControlsPanelManager* manager = nullptr;
};

TEST_F(PanelSwitchTest, StartsOnTheSwitchersFirstPanelAndIgnoresSubPanels) {
    Start();
    w.Step();
    EXPECT_EQ(manager->ActivePanel(), character);
    EXPECT_EQ(Game::ControlsPanelManager::Instance(), manager);
    EXPECT_EQ(manager->GetControlPanel(ControlsType::Character), &character->transform());
    EXPECT_EQ(manager->GetControlPanel(ControlsType::Car), &car->transform());
    // Both sub-panels also carry the kind Character. Had they been registered, they would have
    // been reported as second panels of that kind, so an empty error log shows they were skipped.
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error) + w.log.Count(Engine::LogLevel::Exception), 0);
}

TEST_F(PanelSwitchTest, SwitchingToTheActiveKindCallsNeitherCloseNorOpen) {
    Start();
    w.Step();
    Game::Controls::SetControlsByType(ControlsType::Car);
    // Asserted as the baseline: the first switch opens the car once, so a count still at 1 after
    // the second call proves that call did nothing.
    ASSERT_EQ(car->calls.opens, 1);
    Game::Controls::SetControlsByType(ControlsType::Car);
    EXPECT_EQ(car->calls.opens, 1);
    EXPECT_EQ(car->calls.closes, 0);
    EXPECT_TRUE(car->gameObject().activeSelf());
    EXPECT_FALSE(character->gameObject().activeSelf()) << "the switcher hides the panel it closes";
}

TEST_F(PanelSwitchTest, SubPanelFromAnotherPanelSwitchesThenSelectsAndOnlyOnce) {
    Start();
    w.Step();
    Game::Controls::SetControlsByType(ControlsType::Car);
    // Index 1 is the flying sub-panel. One call has to close the car, show the character panel,
    // close the ground controls and open the flying ones.
    Game::Controls::SetControlsSubPanel(ControlsType::Character, 1);
    EXPECT_EQ(manager->ActivePanel(), character);
    EXPECT_EQ(car->calls.closes, 1);
    EXPECT_TRUE(character->gameObject().activeSelf());
    EXPECT_FALSE(ground->gameObject().activeSelf());
    EXPECT_TRUE(flying->gameObject().activeSelf());
    EXPECT_EQ(ground->calls.closes, 1);
    EXPECT_EQ(flying->calls.opens, 1);
    EXPECT_EQ(manager->CurrentSubPanel(ControlsType::Character), 1);

    // Panel and index are both current now, so neither counter may move.
    Game::Controls::SetControlsSubPanel(ControlsType::Character, 1);
    EXPECT_EQ(flying->calls.opens, 1);
    EXPECT_EQ(ground->calls.closes, 1);

    // The choice survives leaving and reopening the panel.
    Game::Controls::SetControlsByType(ControlsType::Car);
    // Reopening must not fall back to index 0, the sub-panel that was shown when the fixture was
    // built.
    Game::Controls::SetControlsByType(ControlsType::Character);
    EXPECT_EQ(manager->CurrentSubPanel(ControlsType::Character), 1);
    EXPECT_TRUE(flying->gameObject().activeSelf());
}

TEST_F(PanelSwitchTest, SubPanelIndexOutOfRangeIsIgnored) {
    Start();
    w.Step();
    // With two sub-panels the valid indices are 0 and 1. These values try one below the range, the
    // first past its end and one far beyond it.
    for (int index : {-1, 2, 7}) {
        Game::Controls::SetControlsSubPanel(ControlsType::Character, index);
        EXPECT_EQ(manager->CurrentSubPanel(ControlsType::Character), 0) << index;
        EXPECT_TRUE(ground->gameObject().activeSelf()) << index;
        EXPECT_EQ(ground->calls.closes, 0) << index;
    }
    // A panel without sub-panels opens and ignores the index.
    Game::Controls::SetControlsSubPanel(ControlsType::Car, 1);
    // The switch to the car still happens although index 1 means nothing there; -1 reports that no
    // sub-panel is chosen.
    EXPECT_EQ(manager->ActivePanel(), car);
    EXPECT_EQ(manager->CurrentSubPanel(ControlsType::Car), -1);
}

TEST_F(PanelSwitchTest, AKindWithoutPanelIsAStrictLookupFault) {
    Start();
    w.Step();
    // The lookup has to throw before the current panel is closed, otherwise the character panel
    // would already be hidden when the exception arrives.
    EXPECT_THROW(manager->SwitchPanel(ControlsType::Tank), std::out_of_range);
    EXPECT_THROW(manager->GetControlPanel(ControlsType::Mech), std::out_of_range);
    EXPECT_EQ(manager->ActivePanel(), character) << "the previous panel stays active";
    EXPECT_TRUE(character->gameObject().activeSelf());
}

TEST_F(PanelSwitchTest, VehicleKindsMapToTheirPanelsOrToNoSwitch) {
    using Game::VehicleType;
    // Boat, Any, None and the unlisted value 42 all give ControlsType::None, so an unknown vehicle
    // leads to no switch instead of an exception.
    const std::pair<VehicleType, ControlsType> table[] = {
        {VehicleType::Car, ControlsType::Car},           {VehicleType::Any, ControlsType::None},
        {VehicleType::Motorbike, ControlsType::Moto},    {VehicleType::Bicycle, ControlsType::Bike},
        {VehicleType::Tank, ControlsType::Tank},         {VehicleType::Copter, ControlsType::Copter},
        {VehicleType::Boat, ControlsType::None},         {VehicleType::Aircraft, ControlsType::Aircraft},
        {VehicleType::Mech, ControlsType::Mech},         {VehicleType::None, ControlsType::None},
        {static_cast<VehicleType>(42), ControlsType::None},
    };
    for (auto [vehicle, panel] : table)
        EXPECT_EQ(Game::Controls::PanelOf(vehicle), panel) << static_cast<int>(vehicle);

    Start();
    w.Step();
    Game::Controls::SetControlsByVehicle(VehicleType::Boat);
    Game::Controls::SetControlsByVehicle(VehicleType::Any);
    EXPECT_EQ(manager->ActivePanel(), character);
    // Shows that the vehicle call does switch when there is a mapping; without it the two calls
    // above would pass even if the method did nothing.
    Game::Controls::SetControlsByVehicle(VehicleType::Car);
    EXPECT_EQ(manager->ActivePanel(), car);
}

TEST_F(PanelSwitchTest, SecondPanelOfAKindIsRefusedWithAnError) {
    // Has to exist before Start, because the clash is detected during activation: the error is
    // checked without stepping a frame. The earlier car keeps the entry.
    Panel<CountingPanel>("Car2", ControlsType::Car)->gameObject().SetActive(false);
    Start();
    // The message prints the kind as a number, so renumbering ControlsType changes this text.
    EXPECT_TRUE(w.log.Contains("a second panel of kind 5", Engine::LogLevel::Error));
    EXPECT_EQ(manager->GetControlPanel(ControlsType::Car), &car->transform());
}

// The chain runs from the menu to the nested object's Animator, from there to the inner switcher
// on the same object, and on to the car's Animator and panel. Following it needs no activated
// root.
TEST_F(PanelSwitchTest, FirstPanelFollowsNestedSwitchers) {
    Engine::SceneObject* nested = w.Create("Nested", root);
    nested->AddComponent<Engine::Animator>();
    auto* inner = nested->AddComponent<Game::MenuPanelManager>();
    inner->FirstOpen = car->GetComponent<Engine::Animator>();
    menu->FirstOpen = nested->GetComponent<Engine::Animator>();
    EXPECT_EQ(Game::ControlsPanelManager::GetControlPanel(*menu), car);
}

TEST_F(PanelSwitchTest, FirstPanelChainWithoutAPanelLogsAndRaises) {
    Engine::SceneObject* plain = w.Create("PlainPanel", root);
    menu->FirstOpen = plain->AddComponent<Engine::Animator>();
    // Caught by hand because the message is compared too. FAIL leaves the test at once if nothing
    // was thrown.
    try {
        Game::ControlsPanelManager::GetControlPanel(*menu);
        FAIL() << "no panel at the end of the chain";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Can't find ControlPanel component or MenuPanelManager");
    }
    // Read before Start, which logs further entries and would change which one is last.
    const auto entries = w.log.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().message, "Check this GameObject for having 'ControlPanel' or 'MenuPanelManager' component.");
    EXPECT_EQ(entries.back().context, "PlainPanel");

    // At set-up the manager is left without an active panel.
    Start();
    // During set-up the same failure ends up in the log and does not escape from activation, so
    // Start returns normally.
    EXPECT_TRUE(w.log.Contains("Can't find ControlPanel component or MenuPanelManager", Engine::LogLevel::Exception));
    EXPECT_EQ(manager->ActivePanel(), nullptr);
}

TEST(BareControlsPanelManager, WithoutPanelsItOnlyRemembersTheSubPanel) {
    Engine::Testing::World w;
    auto* manager = w.Create("Panels")->AddComponent<Game::ControlsPanelManager>();
    EXPECT_EQ(manager->CurrentSubPanel(ControlsType::Character), -1);
    // From -1 the index 1 is accepted, 5 is refused and leaves 1 in place, and 0 is accepted
    // again. The range check thus holds with no panel registered, and the missing panel isn't
    // logged as an error.
    Game::ControlsPanelManager::SetControlsSubPanel(ControlsType::Character, 1);
    EXPECT_EQ(manager->CurrentSubPanel(ControlsType::Character), 1);
    Game::ControlsPanelManager::SetControlsSubPanel(ControlsType::Character, 5);
    EXPECT_EQ(manager->CurrentSubPanel(ControlsType::Character), 1);
    Game::ControlsPanelManager::SetControlsSubPanel(ControlsType::Character, 0);
    EXPECT_EQ(manager->CurrentSubPanel(ControlsType::Character), 0);
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error) + w.log.Count(Engine::LogLevel::Exception), 0);
}

} // namespace
} // namespace ControlsTest
