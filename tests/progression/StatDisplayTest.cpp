// The stat displays: the bar of the HUD template with its blink, the number, the base display's value
// and slow refresh, and the lines a display set up wrongly reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/CharacterStat.h"
#include "progression/ProgressionTypes.h"
#include "progression/StatBar.h"
#include "progression/StatText.h"
#include "tests/support/Harness.h"

namespace {

using Game::CharacterStat;
using Game::StatBar;

// The HUD's bar template under a HUD object, with a stat bound to it.
struct BarRig {
    // Declared first, because the members below are built from it, and so destroyed last, after
    // the stat that refers to the bar.
    Engine::Testing::World w;
    Engine::SceneObject* hud = w.Create("Hud");
    StatBar* bar = nullptr;
    CharacterStat stat{"Health", 100.f, 0.f};

    // The types are registered before the template is used, because it contains a StatBar. With
    // show false the HUD stays hidden, and a test can work on a bar that has never been active.
    explicit BarRig(bool show = true) {
        Game::RegisterProgressionTypes();
        Engine::SceneObject* tpl = w.templates().Get("ui/StatBar");
        // Under an inactive parent the new bar does not start yet. Were the HUD active, the bar
        // would take its colour before BarColor is set below.
        hud->SetActive(false); // the fields below are set before the bar is created
        bar = Engine::Instantiate(*tpl, &hud->transform())->GetComponent<StatBar>();
        bar->BarColor = Engine::Color(0.8f, 0.1f, 0.1f, 1.f);
        stat.StatDisplay = bar;
        if (show) hud->SetActive(true);
    }
    Engine::Slider* slider() { return bar->GetComponent<Engine::Slider>(); }
    Engine::Animator* blinker() { return bar->BlinkingAnimator.get(); }
    // Tells from the animator's state on its first layer whether the blink is running, which holds
    // even while the image is still clear.
    bool Blinking() { return blinker()->GetCurrentAnimatorStateInfo(0).IsName("Blink"); }
    float BlinkAlpha() { return bar->blinkingImage->color.a; }
    void Wait(float seconds) { w.Step(static_cast<int>(seconds * 60.f)); }
};

TEST(StatBarTemplate, ShowsTheStatAsTheSliderValueInItsColour) {
    BarRig rig;
    EXPECT_EQ(rig.w.log.Count(Engine::LogLevel::Error), 0);
    ASSERT_NE(rig.bar->fillImage.get(), nullptr);
    EXPECT_EQ(rig.bar->fillImage->color, rig.bar->BarColor);
    ASSERT_NE(rig.blinker(), nullptr);
    EXPECT_FLOAT_EQ(rig.BlinkAlpha(), 0.f);

    rig.stat.Setup(40.f, 100.f);
    EXPECT_FLOAT_EQ(rig.slider()->value, 0.4f);
    // Scales what a full stat shows: 100 of 100 gives 1 * 0.5 = 0.5 on the slider, while dx keeps
    // the unscaled share and stays 1.
    rig.bar->fillAmountPercent = 0.5f;
    rig.stat.Set(100.f);
    EXPECT_FLOAT_EQ(rig.slider()->value, 0.5f) << "a full stat fills the slider to fillAmountPercent";
    EXPECT_FLOAT_EQ(rig.bar->dx, 1.f);
}

TEST(StatBarTemplate, AChangeBlinksTheBarInItsColourOnceAndFadesBackOut) {
    BarRig rig;
    // Lowered directly to make room below the maximum. SetAmount and Set then bring the stat to 70
    // and 60, both without a blink.
    rig.stat.Current = 80.f;
    rig.stat.SetAmount(-10.f);
    rig.stat.Set(60.f);
    rig.w.Step(2);
    EXPECT_FALSE(rig.Blinking()) << "neither SetAmount nor Set blinks";

    // 60 + 50 is cut to the maximum of 100. Change is the call that blinks, for a gain as well as
    // for a loss.
    rig.stat.Change(50.f);
    EXPECT_FLOAT_EQ(rig.stat.Current, 100.f);
    const Engine::Color c = rig.bar->blinkingImage->color;
    // Only red, green and blue are compared, so the alpha is replaced by 1; the animation starts
    // it at 0 and is checked on its own below.
    EXPECT_EQ(Engine::Color(c.r, c.g, c.b, 1.f), rig.bar->BarColor);
    EXPECT_FLOAT_EQ(c.a, 0.f) << "the blink starts clear";
    rig.Wait(0.2f);
    EXPECT_TRUE(rig.Blinking());
    EXPECT_GT(rig.BlinkAlpha(), 0.6f);
    // 0.7 seconds after the change the blink must be over and the image clear again, so a bar at
    // rest shows nothing of it.
    rig.Wait(0.5f);
    EXPECT_FALSE(rig.Blinking());
    EXPECT_FLOAT_EQ(rig.BlinkAlpha(), 0.f);

    rig.bar->DoBlink = false;
    rig.stat.Change(-5.f);
    rig.w.Step(2);
    EXPECT_FALSE(rig.Blinking());
}

TEST(StatBarTemplate, ABlinkAskedWhileTheBarIsHiddenComesOnceItShows) {
    BarRig rig;
    rig.hud->SetActive(false);
    // A hidden bar cannot play its animation, so the request is remembered in delayedBlink. Time
    // spent hidden does not use it up: it is still pending after the half second below.
    rig.stat.Change(-20.f);
    EXPECT_TRUE(rig.bar->delayedBlink);
    rig.Wait(0.5f);
    rig.hud->SetActive(true);
    // Showing the bar takes the request at once and clears the flag, which is why the blink comes
    // a single time and is not repeated on a later show.
    EXPECT_FALSE(rig.bar->delayedBlink);
    rig.Wait(0.1f);
    EXPECT_TRUE(rig.Blinking());
    rig.Wait(1.f);
    EXPECT_FALSE(rig.Blinking()) << "once";
    // The value was not held back with the blink: 100 - 20 gives 0.8.
    EXPECT_FLOAT_EQ(rig.slider()->value, 0.8f);
}

TEST(StatBarTemplate, ABarFirstShownLaterStillTakesItsColourAndBlinks) {
    BarRig rig(false);
    rig.stat.Setup(30.f, 100.f);
    EXPECT_FLOAT_EQ(rig.slider()->value, 0.3f) << "the slider is found before the bar is created";
    rig.hud->SetActive(true);
    EXPECT_EQ(rig.bar->fillImage->color, rig.bar->BarColor);
    // Overrides the bar's own colour for this blink: green reaches 1, where BarColor has only 0.1.
    rig.bar->BlinkGreen();
    rig.Wait(0.2f);
    EXPECT_TRUE(rig.Blinking());
    EXPECT_FLOAT_EQ(rig.bar->blinkingImage->color.g, 1.f);
}

// Bars assembled wrongly, each reporting what it misses once and going on as far as it can.
TEST(StatBarSetUp, MissingPartsAreReportedByName) {
    // The flags say which parts the bar gets, and errors lists the messages in the order they are
    // logged. Without a slider the two fill flags have no effect, and without an animator
    // blinkImage has none.
    struct Row {
        const char* what;
        bool slider;
        bool fillRect;
        bool fillImage;
        bool animator;
        bool blinkImage;
        std::vector<std::string> errors;
    };
    const Row rows[] = {
        {"nothing", false, false, false, false, false, {"Can't find Slider", "Can't find blinkingAnimator"}},
        {"no fill", true, false, false, true, true, {"Can't set the color because fillRect is null"}},
        {"fill without image", true, true, false, true, true, {"Can't set the color because can't find Image"}},
        {"no animator", true, true, true, false, false, {"Can't find blinkingAnimator"}},
        {"animator without image", true, true, true, true, false, {"Can't find blinkingImage"}},
        {"complete", true, true, true, true, true, {}},
    };
    for (const Row& r : rows) {
        // A fresh world for every row gives it an empty log, so the errors collected below belong
        // to this row alone.
        Engine::Testing::World w;
        Engine::SceneObject* o = w.Create("Bar");
        // Kept inactive while the parts are added, so the bar looks for them only when the object
        // is complete and DoSetColor is set.
        o->SetActive(false);
        if (r.slider) {
            auto* slider = o->AddComponent<Engine::Slider>();
            if (r.fillRect) {
                Engine::SceneObject* fill = w.Create("Fill", o);
                slider->fillRect = fill->AddComponent<Engine::RectTransform>();
                if (r.fillImage) fill->AddComponent<Engine::Image>();
            }
        }
        if (r.animator) {
            Engine::SceneObject* blink = w.Create("Blink", o);
            blink->AddComponent<Engine::Animator>();
            if (r.blinkImage) blink->AddComponent<Engine::Image>();
        }
        auto* bar = o->AddComponent<StatBar>();
        bar->DoSetColor = true;
        o->SetActive(true);
        CharacterStat stat{"Stamina", 100.f, 0.f};
        stat.StatDisplay = bar;
        // Two changes, because the second one would repeat a message that is not limited to one
        // report, and the comparison below would then find it twice.
        stat.Change(-10.f); // shows and blinks as far as the bar can
        stat.Change(-10.f);

        std::vector<std::string> errors;
        for (const Engine::LogEntry& e : w.log.Entries())
            if (e.level == Engine::LogLevel::Error) {
                errors.push_back(e.message);
                EXPECT_EQ(e.context, "Bar") << r.what;
            }
        EXPECT_EQ(errors, r.errors) << r.what;
        // Only the slider is essential. A bar that lacks its fill, animator or blink image reports
        // it but stays enabled and goes on showing the value.
        EXPECT_EQ(bar->enabled(), r.slider) << r.what << ": a bar without a slider switches off";
    }
}

TEST(StatText, ShowsTheValueWithoutDecimals) {
    // Halves round away from zero, so 2.5 gives 3, where rounding to even would give 2. A small
    // negative value must not come out as -0, and large values get neither grouping nor an
    // exponent.
    const std::pair<float, const char*> rows[] = {
        {37.4f, "37"}, {37.5f, "38"}, {2.5f, "3"}, {0.f, "0"}, {-0.4f, "0"}, {100.f, "100"}, {1234567.f, "1234567"},
    };
    for (const auto& [value, text] : rows) EXPECT_EQ(Game::StatText::Format(value), text) << value;

    Engine::Testing::World w;
    auto* label = w.Create("Label")->AddComponent<Engine::Text>();
    auto* display = label->gameObject().AddComponent<Game::StatText>();
    CharacterStat stat{"Health", 100.f, 0.f};
    stat.StatDisplay = display;
    stat.Setup(62.6f, 100.f);
    EXPECT_EQ(label->text, "63");
    // 62.6 - 100 stops at 0, so the label never shows a negative number here.
    stat.Change(-100.f);
    EXPECT_EQ(label->text, "0");
}

TEST(StatText, WithoutATextWidgetItReportsOnceAndSwitchesOff) {
    Engine::Testing::World w;
    auto* display = w.Create("Label")->AddComponent<Game::StatText>();
    // Set twice to show that the missing widget is reported once and not on every refresh.
    display->SetCurrent(5.f);
    display->SetCurrent(6.f);
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(w.log.Contains("Can't find Text", Engine::LogLevel::Error));
    EXPECT_FALSE(display->enabled());
}

// Counts the refreshes the base display asks for, leaving the drawing out, so the tests below see
// the base class's behaviour alone.
struct CountingDisplay : Game::CharacterStatDisplay {
    int refreshes = 0;
    void UpdateDisplayValue() override { ++refreshes; }
    void OnChanged(float) override {}
};

TEST(StatDisplay, ClampsToAPositiveMaximumOnly) {
    Engine::Testing::World w;
    auto* display = w.Create("Display")->AddComponent<CountingDisplay>();
    display->SetCurrent(120.f);
    EXPECT_FLOAT_EQ(display->current, 100.f);
    // A maximum that is not positive is refused: the old 100 stays, and no refresh is counted for
    // the attempt.
    display->SetMax(-3.f);
    EXPECT_FLOAT_EQ(display->max, 100.f);
    // Written past SetMax, which would refuse it. With a maximum of 0 there is no upper limit, so
    // the 120 that was cut to 100 before now stays whole.
    display->max = 0.f;
    display->SetCurrent(120.f);
    EXPECT_FLOAT_EQ(display->current, 120.f);
    display->Setup(50.f, 80.f);
    EXPECT_FLOAT_EQ(display->current, 50.f);
    // The two SetCurrent calls and Setup refresh once each; the refused SetMax and the direct
    // write to max add nothing.
    EXPECT_EQ(display->refreshes, 3);
}

TEST(StatDisplay, SlowRefreshRunsEveryRateFirstAfterOnePeriodWhileShown) {
    Engine::Testing::World w;
    Engine::SceneObject* o = w.Create("Display");
    // Inactive until the flag and the rate are set, so the slow refresh starts with these values.
    o->SetActive(false);
    auto* display = o->AddComponent<CountingDisplay>();
    display->DoSlowUpdate = true;
    display->SlowUpdateRate = 0.5f;
    o->SetActive(true);
    // One step short of the 30 that make up half a second, so the first refresh must not have come
    // yet.
    w.Step(29);
    EXPECT_EQ(display->refreshes, 0);
    // 29 + 43 = 72 steps are 1.2 seconds, which hold the refreshes at 0.5 and 1.0.
    w.Step(43); // 1.2 s in all
    EXPECT_EQ(display->refreshes, 2);
    o->SetActive(false);
    // A full second hidden would be worth two more refreshes. None is counted, and the 31 steps
    // after showing again, just over one period, bring exactly one.
    w.Step(60);
    o->SetActive(true);
    w.Step(31);
    EXPECT_EQ(display->refreshes, 3) << "again once shown, first after one period";
}

} // namespace
