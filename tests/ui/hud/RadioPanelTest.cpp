// The car radio's panel in the HUD: it shows while the radio plays, names the station, and its two buttons
// change the station on release as the "[" and "]" keys do, through the same radio axis.
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "tests/ui/controls/ControlsTemplateFixture.h"
#include "vehicles/RadioManager.h"

namespace HudTest {
namespace {

using Game::GlobalComponent::RadioManager;

// The panel's parent is stretched over the whole canvas, so the tap points below can be given in
// screen points. The manager finds the panel, logo and name by their paths, so renaming an object
// means changing the path too. The three stations are the 3 in the wrap-around arithmetic of the
// stepping test.
constexpr const char* kRadioScene = R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}],
     "children": [{"name": "Game",
        "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
        "children": [{"template": "ui/RadioPanel", "name": "Radio"}]}]},
    {"name": "Radio", "components": [{"type": "RadioManager",
        "RadioPanel": "Canvas/Game/Radio", "RadioLogoImage": "Canvas/Game/Radio/Logo",
        "RadioNameText": "Canvas/Game/Radio/Name",
        "Stations": [{"Name": "One"}, {"Name": "Two"}, {"Name": "Three"}]}]}]})";

// The panel sits at the top centre of a 1280 x 720 screen; points from the bottom-left corner.
constexpr Engine::Vector2 kPrev{478, 681};
// The two buttons mirror each other about the middle, x = 640: 640 - 162 = 478 and 640 + 162 =
// 802. Both are 39 points below the top edge, 720 - 39 = 681.
constexpr Engine::Vector2 kNext{802, 681};

class RadioPanelTest : public ControlsTest::ControlsTemplateTest {
protected:
    RadioPanelTest() : ControlsTemplateTest(kRadioScene) {
        events(); // the pointers' router, as the game's executable makes it
        radio = RadioManager::Instance();
        // A fixed seed makes random choices repeat from run to run. The tests still read the
        // starting station from the radio instead of assuming one.
        radio->SeedRandom(3);
    }
    Engine::SceneObject* Panel() { return At("Canvas/Game/Radio"); }
    std::string Shown() { return At("Canvas/Game/Radio/Name")->GetComponent<Engine::Text>()->text; }
    // Holds a finger down for the given number of frames, then lifts it and steps once more, so
    // the effect of the release can be checked on return. Press and release must carry the same
    // finger id, here 4.
    void Tap(Engine::Vector2 at, int frames = 1) {
        Next([at](Engine::InputState& s) { s.TouchDown(4, at); });
        w.Step(frames);
        Next([at](Engine::InputState& s) { s.TouchUp(4, at); });
        w.Step();
    }
    // The keyboard twin of Tap, with the same press, hold, release and final step. The name must
    // be one KeyCodeFromName knows, as its result is dereferenced unchecked.
    void Key(const char* name, int frames = 1) {
        Next([name](Engine::InputState& s) { s.SetKey(*Engine::KeyCodeFromName(name), true); });
        w.Step(frames);
        Next([name](Engine::InputState& s) { s.SetKey(*Engine::KeyCodeFromName(name), false); });
        w.Step();
    }

    RadioManager* radio = nullptr;
};

TEST_F(RadioPanelTest, ShowsOnlyWhileTheRadioPlaysAndNamesTheStation) {
    ASSERT_NE(radio, nullptr);
    EXPECT_FALSE(Panel()->activeInHierarchy()) << "on foot";
    radio->EnableRadio();
    w.Step();
    EXPECT_TRUE(Panel()->activeInHierarchy());
    EXPECT_EQ(Shown(), radio->Stations[static_cast<size_t>(radio->CurrentRadioIndex())].Name);
    radio->DisableRadio();
    w.Step();
    EXPECT_FALSE(Panel()->activeInHierarchy());
}

TEST_F(RadioPanelTest, TheButtonsStepTheStationsOnReleaseAsTheKeysDo) {
    radio->EnableRadio();
    w.Step();
    const int start = radio->CurrentRadioIndex();
    // The station a number of steps from the start, wrapped to 0..2. From station 2, one step
    // gives 3 % 3 = 0. Since % keeps the sign in C++, adding 3 keeps a negative count in range:
    // from 0, -1 gives (-1 + 3) % 3 = 2.
    const auto after = [&](int steps) { return ((start + steps) % 3 + 3) % 3; };

    Next([](Engine::InputState& s) { s.TouchDown(4, kNext); });
    // Ten frames of holding would show a station that changes on the press or repeats while held.
    w.Step(10);
    EXPECT_EQ(radio->CurrentRadioIndex(), start) << "held, nothing changes yet";
    Next([](Engine::InputState& s) { s.TouchUp(4, kNext); });
    w.Step();
    EXPECT_EQ(radio->CurrentRadioIndex(), after(1));
    EXPECT_EQ(Shown(), radio->Stations[static_cast<size_t>(after(1))].Name);

    // The key is held for ten frames as well, and still moves one station, from after(1) to
    // after(2).
    Key("]", 10);
    EXPECT_EQ(radio->CurrentRadioIndex(), after(2)) << "the key goes the same way";
    Tap(kPrev);
    EXPECT_EQ(radio->CurrentRadioIndex(), after(1));
    Key("[");
    EXPECT_EQ(radio->CurrentRadioIndex(), after(0));
    // Three steps back over three stations end where they began, crossing the wrap from first to
    // last once wherever the start was.
    Tap(kPrev);
    Tap(kPrev);
    Tap(kPrev);
    EXPECT_EQ(radio->CurrentRadioIndex(), after(0)) << "round the three stations, wrapping";
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error) + w.log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(RadioPanelTest, APanelHiddenUnderAFingerLetsTheAxisGo) {
    radio->EnableRadio();
    w.Step();
    Next([](Engine::InputState& s) { s.TouchDown(4, kNext); });
    w.Step();
    // The axis must really be held here, or the zero expected after hiding would prove nothing.
    ASSERT_FLOAT_EQ(axes().GetAxis("Radio"), 1.f);
    radio->DisableRadio();
    w.Step();
    EXPECT_FLOAT_EQ(axes().GetAxis("Radio"), 0.f);
    // The finger lifts only after the panel is hidden, so this release must not count as a tap
    // when the radio is next enabled.
    Next([](Engine::InputState& s) { s.TouchUp(4, kNext); });
    w.Step();
    radio->EnableRadio();
    // Read after EnableRadio, so a station chosen by that call isn't mistaken for a change caused
    // by the old finger.
    const int now = radio->CurrentRadioIndex();
    w.Step(3);
    EXPECT_EQ(radio->CurrentRadioIndex(), now) << "the old finger changes nothing on the next ride";
}

} // namespace
} // namespace HudTest
