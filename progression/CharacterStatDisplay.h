#pragma once
// What shows a character stat: the base of every stat display and the bar that blinks on a change.
#include <algorithm>

#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class CharacterStatDisplay : public Engine::Component {
public:
    float current = 0.f;
    float max = 100.f;

    void Setup(float newMax, float newCurrent) {
        SetMax(newMax);
        SetCurrent(newCurrent);
    }
    void SetMax(float value) {
        if (value > 0.f) max = value;
    }
    void SetCurrent(float value) {
        current = max > 0.f ? std::clamp(value, 0.f, max) : value;
        UpdateDisplayValue();
    }
    virtual void UpdateDisplayValue() {}
    // A change made through the stat's Change (not SetAmount).
    virtual void OnChanged(float amount) = 0;
};

class StatBar : public CharacterStatDisplay {
    VANTAGE_COMPONENT("StatBar")
public:
    Engine::Color BarColor = Engine::Color::White();
    bool DoBlink = true;

    // The blink animation comes with the HUD work; the bar only asks for it here.
    virtual void Blink(const Engine::Color& /*blinkingColor*/) {}
    void OnChanged(float /*amount*/) override {
        if (DoBlink) Blink(BarColor);
    }

    template <class B> static void Describe(B& t) {
        t.Field("BarColor", &StatBar::BarColor);
        t.Field("DoBlink", &StatBar::DoBlink);
    }
};

} // namespace Game
