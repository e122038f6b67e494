/*
 * Drives one Config by hand through mode switches, blends, typed reads and writes, and added or
 * deleted modes. Params keeps a stored set for each mode, and currParams is the working set behind
 * GetFloat(key). A switch takes the values now shown into oldParams, and Update moves the working
 * set from there to the stored set of the new mode. A write that names a mode therefore shows in
 * GetFloat(key) only after an Update.
 */
#include <cmath>

#include "camera/config/Config.h"
#include "camera/config/ConfigError.h"
#include "camera/config/ParamSetBuilder.h"
#include "tests/camera/CameraTestSupport.h"

namespace Game::Testing {
namespace {

// Two modes A and B of one range, one vector, one bool and one selection; 1 s into B.
class ConfigModel : public CameraWorld {
protected:
    // The base SetUp must run first: it redirects the assets folder and registers the
    // configuration types before the component is created.
    void SetUp() override {
        CameraWorld::SetUp();
        c = w.Create("cfg")->AddComponent<Config>();
        // fov feeds both the range and the vector's x, so one expected number serves for both.
        auto set = [](float fov, bool flag, int sel) {
            return ParamSetBuilder()
                .Range("FOV", fov, 0, 100)
                .Vector3("Offset", {fov, 0, 0})
                .Bool("Flag", flag)
                .Selection("Sel", sel, {"a", "b"})
                .Build();
        };
        c->Params.emplace();
        c->Params->Insert("Default", set(60, false, 0));
        c->Params->Insert("B", set(40, true, 1));
        // With a duration of 1 s, the seconds given to Update equal the fraction of the
        // transition.
        c->Transitions.Insert("Default", 1.f);
        c->Transitions.Insert("B", 1.f);
        // Comes after the modes and durations are in place; the tests then find Default's values
        // in the working set.
        c->LoadDefault();
    }
    Config* c = nullptr;
};

TEST_F(ConfigModel, BlendFollowsLerpS2AndJumpsForDiscreteKinds) {
    std::vector<std::pair<std::string, float>> seen;
    c->TransitCallback = [&](const std::string& m, float t) { seen.emplace_back(m, t); };
    EXPECT_TRUE(c->SetCameraMode("B"));
    c->Update(0.5f);
    // For t = 0.5 the eased fraction is 0.625, so FOV is 60 * 0.375 + 40 * 0.625 = 47.5. A linear
    // blend would give 50.
    const float s = 0.25f + 0.5f - 0.125f;
    EXPECT_FLOAT_EQ(c->GetFloat("FOV"), 60 * (1 - s) + 40 * s);
    EXPECT_FLOAT_EQ(c->GetVector3("Offset").x, 60 * (1 - s) + 40 * s);
    EXPECT_TRUE(c->GetBool("Flag")); // stored set of the current mode
    // An index has no value in between, so B's 1 is already in the working set halfway through.
    EXPECT_EQ(static_cast<SelectionParam&>(**c->currParams.Find("Sel")).index, 1);
    // 0.5 + 0.6 runs past the 1 s duration; the value must land on 40 and not overshoot.
    c->Update(0.6f);
    EXPECT_FLOAT_EQ(c->GetFloat("FOV"), 40);
    // Called only strictly inside the transition.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, "B");
    EXPECT_FLOAT_EQ(seen[0].second, 0.5f);
}

TEST_F(ConfigModel, SwitchBackMidwayStartsFromShownValues) {
    std::vector<std::string> starts;
    c->TransitionStartCallback = [&](const std::string& o, const std::string& n) {
        starts.push_back(o + ">" + n);
    };
    c->SetCameraMode("B");
    c->Update(0.5f);
    const float halfway = c->GetFloat("FOV");
    EXPECT_TRUE(c->SetCameraMode("Default"));
    // The new blend starts from the 47.5 on show and not from B's stored 40, which would make the
    // picture jump. The Update of 0 s below confirms that the first frame still shows it.
    EXPECT_FLOAT_EQ(static_cast<RangeParam&>(**c->oldParams.Find("FOV")).value, halfway);
    c->Update(0.f);
    EXPECT_FLOAT_EQ(c->GetFloat("FOV"), halfway);
    EXPECT_EQ(starts, (std::vector<std::string>{"Default>B", "B>Default"}));
}

TEST_F(ConfigModel, SwitchToCurrentOrUnknownModeIsRefused) {
    c->SetCameraMode("B");
    c->Update(0.5f);
    EXPECT_FALSE(c->SetCameraMode("B"));
    EXPECT_FALSE(c->SetCameraMode("Nope"));
    // A refused switch leaves the running transition alone; a restart would put this time back to
    // 0.
    EXPECT_FLOAT_EQ(c->transitionTime, 0.5f);
    EXPECT_EQ(c->GetCurrentMode(), "B");
}

// A zero duration lands at once, also in a paused frame; a running transition in a paused frame holds.
TEST_F(ConfigModel, ZeroDurationAndZeroFrameNeverGiveNaN) {
    struct Case {
        float duration, frame, expected;
    };
    // Each row is duration, frame time and expected FOV. In the row {0, 0, 40}, dividing time by
    // duration would be 0 / 0, so a duration of zero or less has to count as finished. With {1, 0,
    // 60} no time has passed and the start value holds.
    for (const Case k : {Case{0, 1.f / 60, 40}, Case{0, 0, 40}, Case{-1, 0, 40}, Case{1, 0, 60}}) {
        c->SetCameraMode("Default");
        // 5 s is longer than Default's duration of 1 s, so every case starts from a settled 60.
        c->Update(5);
        // B already has a duration, so the cases rely on Insert replacing it.
        c->Transitions.Insert("B", k.duration);
        c->SetCameraMode("B");
        c->Update(k.frame);
        EXPECT_FALSE(std::isnan(c->GetFloat("FOV")));
        EXPECT_FLOAT_EQ(c->GetFloat("FOV"), k.expected) << k.duration << " s in a frame of " << k.frame;
        EXPECT_FLOAT_EQ(c->GetVector3("Offset").x, k.expected);
    }
}

TEST_F(ConfigModel, NonFiniteValuesAreNotStoredOrBlended) {
    // The setters drop NaN and infinity, so B keeps the 40 it was built with.
    c->SetFloat("B", "FOV", NAN);
    c->SetVector3("B", "Offset", {INFINITY, 0, 0});
    EXPECT_FLOAT_EQ(c->GetFloat("B", "FOV"), 40);
    EXPECT_FLOAT_EQ(c->GetVector3("B", "Offset").x, 40);
    // Even a value poked in directly does not reach the working set.
    static_cast<RangeParam&>(**c->Params->Find("B")->Find("FOV")).value = NAN;
    c->SetCameraMode("B");
    c->Update(0.5f);
    EXPECT_FALSE(std::isnan(c->GetFloat("FOV")));
}

// Reads that name a mode answer with a fallback: -1 for numbers, false, a zero vector or no
// string. Reads by key alone throw ConfigError instead, for a missing key as well as for another
// kind.
TEST_F(ConfigModel, ModeAndKeyReadsFallBackAndWritesToNothingAreIgnored) {
    EXPECT_FLOAT_EQ(c->GetFloat("B", "Missing"), -1);
    EXPECT_FLOAT_EQ(c->GetFloatMin("Nope", "FOV"), -1);
    EXPECT_FLOAT_EQ(c->GetFloatMax("B", "FOV"), 100);
    EXPECT_FALSE(c->GetBool("Nope", "Flag"));
    EXPECT_EQ(c->GetVector3("B", "Missing"), Engine::Vector3(0));
    EXPECT_EQ(c->GetVector2("B", "FOV"), Engine::Vector2(0)); // another kind
    EXPECT_FALSE(c->GetString("B", "FOV").has_value());
    EXPECT_EQ(c->GetSelection("B", "Sel"), "b");
    c->SetFloat("Nope", "FOV", 1);
    c->SetBool("B", "FOV", true);
    EXPECT_FLOAT_EQ(c->GetFloat("B", "FOV"), 40);

    // The text form looks the option up by name and leaves the selection as it was when there is
    // none.
    c->SetSelection("B", "Sel", std::string_view("zzz"));
    EXPECT_EQ(c->GetSelection("B", "Sel"), "b");
    c->SetSelection("B", "Sel", std::string_view("a"));
    EXPECT_EQ(c->GetSelection("B", "Sel"), "a");
    c->SetSelection("B", "Sel", 7); // no range check on the index; the read then has no option
    EXPECT_FALSE(c->GetSelection("B", "Sel").has_value());

    EXPECT_THROW(c->GetFloat("Missing"), ConfigError);
    EXPECT_THROW(c->GetFloat("Offset"), ConfigError);
    EXPECT_THROW(c->GetVector3Direct("FOV"), ConfigError);
    EXPECT_TRUE(c->IsFloat("FOV"));
    EXPECT_FALSE(c->IsBool("Missing"));
}

TEST_F(ConfigModel, StoredChangeShowsAtNextUpdateOnceTransitionIsDone) {
    // Completes the 1 s duration; after that even an Update of 0 s brings stored changes into the
    // working set.
    c->Update(1.f);
    c->SetFloat("Default", "FOV", 70);
    EXPECT_FLOAT_EQ(c->GetFloat("FOV"), 60);
    c->Update(0.f);
    EXPECT_FLOAT_EQ(c->GetFloat("FOV"), 70);
    EXPECT_FLOAT_EQ(c->GetFloat("Default", "FOV"), 70);
}

TEST_F(ConfigModel, AddAndDeleteModes) {
    c->SetFloat("Default", "FOV", 50);
    c->AddMode("C");
    // The new mode starts from Default as edited, 50, and not from the 60 it was built with.
    EXPECT_FLOAT_EQ(c->GetFloat("C", "FOV"), 50);
    EXPECT_FLOAT_EQ(*c->Transitions.Find("C"), 0.25f);
    c->SetFloat("C", "FOV", 10);
    EXPECT_FLOAT_EQ(c->GetFloat("Default", "FOV"), 50); // clones, not shared
    EXPECT_THROW(c->AddMode("C"), ConfigError);
    // Transitions is the file's key for the durations, so a mode of that name would collide with
    // it.
    EXPECT_THROW(c->AddMode("Transitions"), ConfigError);
    // DeleteMode has to put the index back to 0, or it could point past the modes that are left.
    c->ModeIndex = 3;
    c->DeleteMode("C");
    EXPECT_FALSE(c->Params->Contains("C"));
    EXPECT_FALSE(c->Transitions.Contains("C"));
    EXPECT_EQ(c->ModeIndex, 0);
}

TEST_F(ConfigModel, CopyParamsSetsPresentKeysClonesNewOnesKeepsOthers) {
    ParamSet dst = ParamSetBuilder().Range("FOV", 1, 0, 2).Bool("Extra", true).Build();
    // Kept to show that a key on both sides is set in place, from 1 to 40, so pointers to the
    // parameter stay valid.
    Param* before = dst.Find("FOV")->get();
    Config::CopyParams(*c->Params->Find("B"), dst);
    EXPECT_EQ(dst.Find("FOV")->get(), before);
    EXPECT_FLOAT_EQ(static_cast<RangeParam*>(before)->value, 40);
    EXPECT_TRUE(dst.Contains("Extra"));
    // A key that dst lacked is cloned; sharing the object would let a change in dst reach B's
    // stored set.
    EXPECT_NE(dst.Find("Offset")->get(), c->Params->Find("B")->Find("Offset")->get());
    EXPECT_EQ(dst.at(0).first, "FOV");
    EXPECT_EQ(dst.at(2).first, "Offset");
}

TEST_F(ConfigModel, FrameHookBlendsWithGameTime) {
    c->SetCameraMode("B");
    // 120 frames of 1/60 s make 2 s, twice the duration, so the blend ends without a direct call
    // to Update.
    w.Step(120, 1.f / 60);
    EXPECT_FLOAT_EQ(c->GetFloat("FOV"), 40);
}

} // namespace
} // namespace Game::Testing
