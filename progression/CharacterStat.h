#pragma once
// A character stat: a current value kept within [0, Max], with optional regeneration per second, and
// the display bound to it, if any.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/Ref.h"
#include "engine/time/Clock.h"
#include "progression/CharacterStatDisplay.h"

namespace Game {

class CharacterStat {
public:
    std::string Name;
    float Max = 100.f;
    float Current = 0.f;
    float RegenPerSecond = 0.f;
    Engine::Ref<CharacterStatDisplay> StatDisplay;

    CharacterStat() = default;
    CharacterStat(std::string name, float max, float regenPerSecond)
        : Name(std::move(name)), Max(max), Current(max), RegenPerSecond(regenPerSecond) {}

    void Setup() { Setup(Max, Max); }
    void Setup(float current, float max) {
        if (max > 0) Max = max;
        Current = current;
        if (CharacterStatDisplay* display = StatDisplay.get()) display->Setup(Max, Current);
    }
    void DoFixedUpdate() {
        const float regen = RegenPerSecond * Engine::Time::fixedDeltaTime();
        if (regen != 0.f) Current = std::min(Current + regen, Max);
    }
    void Change(float amount) {
        SetAmount(amount);
        if (CharacterStatDisplay* display = StatDisplay.get()) display->OnChanged(amount);
    }
    void SetAmount(float amount) {
        Current = std::clamp(Current + amount, 0.f, Max);
        if (CharacterStatDisplay* display = StatDisplay.get()) display->SetCurrent(Current);
    }

    template <class B> static void Describe(B& t) {
        t.Field("Name", &CharacterStat::Name);
        t.Field("Max", &CharacterStat::Max);
        t.Field("Current", &CharacterStat::Current);
        t.Field("RegenPerSecond", &CharacterStat::RegenPerSecond);
        t.Field("StatDisplay", &CharacterStat::StatDisplay);
    }
};

} // namespace Game
