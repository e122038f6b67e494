/*
 * Shows a stat as a slider fraction and blinks an image when the stat changes. OnCreate colours
 * the fill and finds the animator and its image, UpdateDisplayValue writes the fraction, and
 * OnChanged leads to Blink. Blink fires the trigger at once when the bar is active, or else sets
 * delayedBlink, which OnEnable later turns into a blink.
 */
#include "progression/StatBar.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Game {

Engine::Slider* StatBar::Slider() {
    if (!slider_) {
        slider_ = GetComponent<Engine::Slider>();
        if (!slider_) {
            // Once: the stat asks on every change.
            if (!sliderReported_) Engine::Log::Error("Can't find Slider", gameObject().name());
            sliderReported_ = true;
            SetEnabled(false);
        }
    }
    return slider_.get();
}

void StatBar::OnCreate() {
    if (DoSetColor) {
        if (Engine::Slider* slider = Slider()) {
            Engine::RectTransform* fill = slider->fillRect.get();
            if (!fill) {
                Engine::Log::Error("Can't set the color because fillRect is null", gameObject().name());
            } else if (Engine::Image* image = fill->GetComponent<Engine::Image>()) {
                fillImage = image;
                image->color = BarColor;
            } else {
                Engine::Log::Error("Can't set the color because can't find Image", gameObject().name());
            }
        }
    }
    // Children are not yet active in the hierarchy while their parent is created.
    if (!BlinkingAnimator) BlinkingAnimator = GetComponentInChildren<Engine::Animator>(true);
    if (Engine::Animator* animator = BlinkingAnimator.get()) {
        blinkingImage = animator->GetComponent<Engine::Image>();
        if (!blinkingImage) Engine::Log::Error("Can't find blinkingImage", gameObject().name());
    } else {
        Engine::Log::Error("Can't find blinkingAnimator", gameObject().name());
    }
    // The base step comes last, so the fill colour, animator and image are already in place for
    // anything it sets off.
    CharacterStatDisplay::OnCreate();
}

void StatBar::OnEnable() {
    CharacterStatDisplay::OnEnable();
    if (!delayedBlink) return;
    // Cleared before the call, because Blink sets the flag again if the bar is still not active
    // and enabled.
    delayedBlink = false;
    // The colour of the waiting blink is kept in the image itself, so a red blink asked while
    // hidden is still red here.
    if (Engine::Image* image = blinkingImage.get()) Blink(image->color);
}

void StatBar::Blink(const Engine::Color& blinkingColor) {
    Engine::Animator* animator = BlinkingAnimator.get();
    Engine::Image* image = blinkingImage.get();
    if (!animator || !image) return;
    // The animation raises the alpha from 0.
    if (DoSetColor) image->color = Engine::Color(blinkingColor.r, blinkingColor.g, blinkingColor.b, 0.f);
    // The colour above is written even for a hidden bar. Several requests made while hidden share
    // one flag, so they end as one blink in the last colour.
    if (isActiveAndEnabled())
        animator->SetTrigger(BlinkTrigger);
    else
        delayedBlink = true;
}

void StatBar::BlinkRed() {
    Blink(Engine::Color::Red());
}

void StatBar::BlinkGreen() {
    Blink(Engine::Color::Green());
}

void StatBar::UpdateDisplayValue() {
    // A maximum authored as 0 shows an empty bar rather than a fraction of nothing.
    dx = max > 0.f ? std::clamp(current / max, 0.f, 1.f) : 0.f;
    // With current 30, max 120 and fillAmountPercent 0.5, dx is 0.25 and the slider gets 0.125.
    if (Engine::Slider* slider = Slider()) slider->SetValue(dx * fillAmountPercent);
}

void StatBar::OnChanged(float /*amount*/) {
    if (DoBlink) Blink(BarColor);
}

} // namespace Game
