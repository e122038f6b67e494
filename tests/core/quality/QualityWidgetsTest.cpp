/*
 * Checks that the settings widgets and the stored quality stay in step in both directions. A
 * button or slider writes through QualityManager, and a change made there comes back to the
 * widgets without a frame being stepped. ApplyNow decides whether a widget also changes the
 * running scene or only the profile. The helpers build each widget on an inactive object, and the
 * last test loads the shared quality object from its template.
 */
#include <gtest/gtest.h>

#include "core/quality/QualityButton.h"
#include "core/quality/QualitySlider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/core/quality/QualityFixture.h"
#include "ui/FrontEndTypes.h"

namespace {

using Game::QualityButton;
using Game::QualityLvls;
using Game::QualityManager;
using Game::QualitySlider;
using QualityTest::QualityWorld;
using QualityTest::Stored;

// The button with its two look objects; exactly one of the two should be active.
struct ButtonSet {
    QualityButton* button;
    Engine::SceneObject* on;
    Engine::SceneObject* off;
};

// Builds a button with its level and both look objects already set when it first becomes active.
ButtonSet MakeButton(QualityWorld& q, QualityLvls lvl, bool applyNow) {
    Engine::SceneObject* o = q.w.Create("Button");
    Engine::SceneObject* on = q.w.Create("On", o);
    Engine::SceneObject* off = q.w.Create("Off", o);
    // Kept inactive while the fields are filled in, so the button does not come up with default
    // ones.
    o->SetActive(false);
    auto* b = o->AddComponent<QualityButton>();
    b->QualityLvl = lvl;
    b->ApplyNow = applyNow;
    b->OnStateObject = on;
    b->OffStateObject = off;
    o->SetActive(true);
    return {b, on, off};
}

TEST(QualityButton, ShowsItsOnLookExactlyWhileItsLevelIsStoredAndFollowsChanges) {
    QualityWorld q;
    ButtonSet ultra = MakeButton(q, QualityLvls::Ultra, false); // fresh profile: Ultra
    ButtonSet low = MakeButton(q, QualityLvls::Low, false);
    EXPECT_TRUE(ultra.on->activeSelf());
    EXPECT_FALSE(ultra.off->activeSelf());
    EXPECT_FALSE(low.on->activeSelf());
    EXPECT_TRUE(low.off->activeSelf());

    // Bound to the button by name, as the settings screen authors it.
    EXPECT_TRUE(low.button->gameObject().SendMessage("SetQualityLvl"));
    // The other button was never pressed, so its change of look below comes from the shared
    // update.
    EXPECT_EQ(Stored("QualityLevel"), 6);
    EXPECT_TRUE(low.on->activeSelf());
    EXPECT_FALSE(ultra.on->activeSelf());
    EXPECT_TRUE(ultra.off->activeSelf());
}

TEST(QualityButton, ApplyNowSwitchesThePresetAndADestroyedButtonStopsListening) {
    QualityWorld q;
    ButtonSet high = MakeButton(q, QualityLvls::High, true);
    // Counted after the button exists, so its own subscription is included and has to be gone
    // after the destroy.
    const size_t listeners = QualityManager::updateQuality.Count();
    high.button->SetQualityLvl();
    // There is no waiting panel in this world, so the preset changes without a step.
    EXPECT_EQ(Engine::QualitySettings::QualityLevel(), 8);
    q.w.scene().Destroy(&high.button->gameObject());
    q.w.Step(1);
    EXPECT_EQ(QualityManager::updateQuality.Count(), listeners - 1);
    // Raises the update once more, which would reach the destroyed button if it were still
    // subscribed.
    EXPECT_NO_THROW(QualityManager::ChangeQuality(QualityLvls::Low, false));
}

struct SliderSet {
    QualitySlider* quality;
    Engine::Slider* slider;
};

// Leaves the slider field unset on purpose: the component has to find the Slider on its child
// object when it becomes active.
SliderSet MakeSlider(QualityWorld& q, bool applyNow) {
    Engine::SceneObject* o = q.w.Create("FarClip");
    Engine::SceneObject* child = q.w.Create("Slider", o);
    auto* s = child->AddComponent<Engine::Slider>();
    o->SetActive(false);
    auto* qs = o->AddComponent<QualitySlider>();
    qs->ApplyNow = applyNow;
    o->SetActive(true);
    return {qs, s};
}

TEST(QualitySlider, FindsItsSliderSetsTheRangeAndShowsTheStoredFarClip) {
    QualityWorld q;
    QualityManager::SetFarClipPlane(420);
    SliderSet s = MakeSlider(q, false);
    EXPECT_EQ(s.quality->slider.get(), s.slider);
    EXPECT_FLOAT_EQ(s.slider->minValue, 150.f);
    EXPECT_FLOAT_EQ(s.slider->maxValue, 650.f);
    EXPECT_FLOAT_EQ(s.slider->value, 420.f);

    QualityManager::ChangeQuality(QualityLvls::High, false);
    // Choosing High stores a far clip of 450, and the slider moves there from 420 without being
    // touched.
    EXPECT_FLOAT_EQ(s.slider->value, 450.f);
}

TEST(QualitySlider, MovedWithoutApplyNowOnlyStoresTheTruncatedValue) {
    QualityWorld q;
    q.AddCameraRig();
    SliderSet s = MakeSlider(q, false);
    // The fraction is dropped, not rounded: 333.7 is stored as 333, and the camera keeps its 1000.
    s.quality->ChangeValue(333.7f);
    EXPECT_EQ(Stored("FarClipPlane"), 333);
    EXPECT_FLOAT_EQ(q.camera->farClipPlane, 1000.f);
}

// With ApplyNow the value goes through QualityManager::Instance(), which throws while no manager
// exists. The camera rig is there from the start, so the manager is the only piece missing.
TEST(QualitySlider, ApplyNowClipsTheCameraThroughTheManagerAndNeedsOne) {
    QualityWorld q;
    q.AddCameraRig();
    SliderSet s = MakeSlider(q, true);
    try {
        s.quality->ChangeValue(300.f);
        FAIL() << "no quality manager";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "QualityManager is not initialized");
    }

    q.w.Create("Quality")->AddComponent<QualityManager>();
    // Through the slider's own value-changed binding.
    s.slider->onValueChangedCalls.push_back({&s.quality->gameObject(), "ChangeValue", nullptr});
    // Goes the whole way from the slider through the named call to the manager and the camera, and
    // 512.4 arrives as 512.
    s.slider->SetValue(512.4f);
    EXPECT_FLOAT_EQ(q.camera->farClipPlane, 512.f);
    EXPECT_EQ(Stored("FarClipPlane"), 512);
}

TEST(QualityTemplate, TheSharedQualityObjectLoadsAndItsPanelCoversTheSwitch) {
    QualityWorld q;
    Game::RegisterFrontEndTypes(); // the panel's label is localised
    auto roots = q.w.Load(Engine::Json::parse(R"({"objects": [{"template": "core/Quality"}]})"));
    // The asserts stop the test before an empty list is indexed or a null component is used.
    ASSERT_EQ(roots.size(), 1u);
    auto* manager = roots[0]->GetComponent<QualityManager>();
    auto* waiting = roots[0]->GetComponent<Game::WaitingPanelController>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(waiting, nullptr);
    ASSERT_TRUE(waiting->PanelWaiting);
    EXPECT_FALSE(waiting->PanelWaiting->activeSelf());

    q.w.Step(1); // the scene start applies the stored level behind the panel
    EXPECT_TRUE(waiting->PanelWaiting->activeSelf());
    // Twelve more steps outlast the panel's ten drawn frames.
    q.w.Step(12);
    EXPECT_FALSE(waiting->PanelWaiting->activeSelf());
    EXPECT_EQ(Engine::QualitySettings::QualityLevel(), 9);
}

} // namespace
