#pragma once
// The base of every display a character stat can be bound to: it keeps the value shown and its
// maximum, and may refresh itself on a slow timer.
#include "engine/scene/ComponentType.h"
#include "engine/time/Routine.h"

namespace Game {

class CharacterStatDisplay : public Engine::Component {
public:
    float current = 0.f;
    float max = 100.f;
    bool DoSlowUpdate = false;
    float SlowUpdateRate = 0.5f;

    // The maximum when > 0, then the value.
    void Setup(float newMax, float newCurrent);
    void SetMax(float value);
    // Clamped into [0, max] when max > 0, else shown as given.
    void SetCurrent(float value);
    void SlowUpdate();

    virtual void UpdateDisplayValue() = 0;
    // A change made through the stat's Change (not SetAmount or Set).
    virtual void OnChanged(float amount) = 0;

    // While the display is enabled, with DoSlowUpdate: SlowUpdate every SlowUpdateRate seconds, the
    // first after one period.
    void OnEnable() override;

    template <class B> static void DescribeDisplay(B& t) {
        t.Field("current", &CharacterStatDisplay::current);
        t.Field("max", &CharacterStatDisplay::max);
        t.Field("DoSlowUpdate", &CharacterStatDisplay::DoSlowUpdate);
        t.Field("SlowUpdateRate", &CharacterStatDisplay::SlowUpdateRate);
    }

private:
    Engine::Routine SlowRefresh();
    Engine::RoutineHandle slowRefresh_{};
};

} // namespace Game
