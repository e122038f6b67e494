#pragma once
// A character stat: a current value kept within [0, Max], with optional regeneration per second.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/time/Clock.h"

namespace Game {

class CharacterStat {
public:
    std::string Name;
    float Max = 100.f;
    float Current = 0.f;
    float RegenPerSecond = 0.f;

    CharacterStat() = default;
    CharacterStat(std::string name, float max, float regenPerSecond)
        : Name(std::move(name)), Max(max), Current(max), RegenPerSecond(regenPerSecond) {}

    void Setup() { Current = Max; }
    void Setup(float current, float max) {
        if (max > 0) Max = max;
        Current = current;
    }
    void DoFixedUpdate() {
        const float regen = RegenPerSecond * Engine::Time::fixedDeltaTime();
        if (regen != 0.f) Current = std::min(Current + regen, Max);
    }
    void Change(float amount) { SetAmount(amount); }
    void SetAmount(float amount) { Current = std::clamp(Current + amount, 0.f, Max); }

    template <class B> static void Describe(B& t) {
        t.Field("Name", &CharacterStat::Name);
        t.Field("Max", &CharacterStat::Max);
        t.Field("Current", &CharacterStat::Current);
        t.Field("RegenPerSecond", &CharacterStat::RegenPerSecond);
    }
};

} // namespace Game
