#pragma once
// A character stat: a current value kept within [0, Max], an optional regeneration stepped by the
// owner's physics step, and the display bound to it, if any. Every health and stamina is one.
#include <memory>
#include <string>

#include "core/timing/SlowUpdateProc.h"
#include "engine/scene/Ref.h"
#include "progression/CharacterStatDisplay.h"

namespace Game {

class CharacterStat {
public:
    // While regenerating, the display is refreshed this often rather than every step.
    static constexpr float SlowUpdatePeriod = 1.f;

    std::string Name;
    float Max = 100.f;
    float Current = 0.f;
    float RegenPerSecond = 0.f;
    // The amount added per physics step, taken from RegenPerSecond while it is still 0 and kept after.
    float regenStore = 0.f;
    // Made on the first regenerating step.
    std::unique_ptr<SlowUpdateProc> slowUpdateProc;
    Engine::Ref<CharacterStatDisplay> StatDisplay;

    CharacterStat() = default;
    CharacterStat(std::string name, float max, float regenPerSecond);
    // A copy regenerates on its own: its refresh timer is made again for it on its first step.
    CharacterStat(const CharacterStat& other);
    CharacterStat& operator=(const CharacterStat& other);

    // Full: Setup(Max, Max).
    void Setup();
    // The maximum when max > 0; the current value as given, not clamped until the next change.
    void Setup(float current, float max);
    // Clamped into [0, Max]; the display shows it and is told of the change (a bar blinks).
    void Change(float amount);
    // Change without telling the display of the change.
    void SetAmount(float amount);
    // Clamped into [0, Max].
    void Set(float value);
    // One regeneration step, called from the owner's physics step while it wants regeneration.
    void DoFixedUpdate();
    float RegenModifier();
    // The display shows the current value again.
    void SlowUpdate();

    template <class B> static void Describe(B& t) {
        t.Field("Name", &CharacterStat::Name);
        t.Field("Max", &CharacterStat::Max);
        t.Field("Current", &CharacterStat::Current);
        t.Field("RegenPerSecond", &CharacterStat::RegenPerSecond);
        t.Field("StatDisplay", &CharacterStat::StatDisplay);
    }
};

} // namespace Game
