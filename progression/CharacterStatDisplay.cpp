#include "progression/CharacterStatDisplay.h"

#include <algorithm>

namespace Game {

void CharacterStatDisplay::Setup(float newMax, float newCurrent) {
    SetMax(newMax);
    SetCurrent(newCurrent);
}

void CharacterStatDisplay::SetMax(float value) {
    if (value > 0.f) max = value;
}

void CharacterStatDisplay::SetCurrent(float value) {
    current = max > 0.f ? std::clamp(value, 0.f, max) : value;
    UpdateDisplayValue();
}

void CharacterStatDisplay::SlowUpdate() {
    UpdateDisplayValue();
}

void CharacterStatDisplay::OnEnable() {
    if (!DoSlowUpdate || SlowUpdateRate <= 0.f) return;
    // A refresh of an earlier enabling may still run when only the component was switched off.
    if (slowRefresh_) StopRoutine(slowRefresh_);
    slowRefresh_ = StartRoutine(SlowRefresh());
}

Engine::Routine CharacterStatDisplay::SlowRefresh() {
    while (true) {
        co_await Engine::WaitSeconds{SlowUpdateRate};
        SlowUpdate();
    }
}

} // namespace Game
