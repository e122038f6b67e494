#pragma once
// A stat shown as a slider, which blinks in a colour when the stat changes through Change. The blink
// is an animator on a child (or set in the editor) whose "Blink" trigger fades the child's image in and
// out; a blink asked while the bar is hidden waits for the bar to show again.
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "progression/CharacterStatDisplay.h"

namespace Game {

class StatBar : public CharacterStatDisplay {
    VANTAGE_COMPONENT("StatBar")
public:
    static constexpr const char* BlinkTrigger = "Blink";

    // The fill takes BarColor at creation, and a blink takes the blink colour.
    bool DoSetColor = false;
    Engine::Color BarColor = Engine::Color::White();
    // The slider's value at a full stat.
    float fillAmountPercent = 1.f;
    Engine::Ref<Engine::Image> fillImage;
    bool DoBlink = true;
    Engine::Ref<Engine::Animator> BlinkingAnimator;
    Engine::Ref<Engine::Image> blinkingImage;
    bool delayedBlink = false;
    // The fraction shown.
    float dx = 0.f;

    // The slider on this object, found on first use; without one the bar reports it and switches off.
    Engine::Slider* Slider();

    virtual void Blink(const Engine::Color& blinkingColor);
    void BlinkRed();
    void BlinkGreen();

    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;

    void OnCreate() override;
    void OnEnable() override;

    template <class B> static void Describe(B& t) {
        DescribeDisplay(t);
        t.Field("DoSetColor", &StatBar::DoSetColor);
        t.Field("BarColor", &StatBar::BarColor);
        t.Field("fillAmountPercent", &StatBar::fillAmountPercent);
        t.Field("DoBlink", &StatBar::DoBlink);
        t.Field("BlinkingAnimator", &StatBar::BlinkingAnimator);
        t.Operation("BlinkRed", &StatBar::BlinkRed);
        t.Operation("BlinkGreen", &StatBar::BlinkGreen);
    }

private:
    Engine::Ref<Engine::Slider> slider_;
    bool sliderReported_ = false;
};

} // namespace Game
