/*
 * Holds a bounded value and passes its changes on to an optional display. Direct changes reach the
 * display at once, while regeneration adds a little each physics step and leaves the display to a
 * slower timer. That timer's callback points at the stat itself, which is why copying is written
 * by hand.
 */
#include "progression/CharacterStat.h"

#include <algorithm>
#include <utility>

#include "engine/time/Clock.h"

namespace Game {

CharacterStat::CharacterStat(std::string name, float max, float regenPerSecond)
    : Name(std::move(name)), Max(max), Current(max), RegenPerSecond(regenPerSecond) {}

// The timer is left empty, since the other's callback would refresh the other stat. Declaring the
// copy operations also rules out an implicit move, so a std::move of a stat copies it too.
CharacterStat::CharacterStat(const CharacterStat& other)
    : Name(other.Name), Max(other.Max), Current(other.Current), RegenPerSecond(other.RegenPerSecond),
      regenStore(other.regenStore), StatDisplay(other.StatDisplay) {}

CharacterStat& CharacterStat::operator=(const CharacterStat& other) {
    if (this == &other) return *this;
    Name = other.Name;
    Max = other.Max;
    Current = other.Current;
    RegenPerSecond = other.RegenPerSecond;
    regenStore = other.regenStore;
    StatDisplay = other.StatDisplay;
    slowUpdateProc.reset(); // its callback is bound to this stat; the next step makes it again
    return *this;
}

void CharacterStat::Setup() {
    Setup(Max, Max);
}

// A max of 0 or less keeps the old maximum. The display is given Max, not the argument, so it gets
// the maximum really in force.
void CharacterStat::Setup(float current, float max) {
    if (max > 0.f) Max = max;
    Current = current;
    if (CharacterStatDisplay* display = StatDisplay.get()) display->Setup(Max, Current);
}

void CharacterStat::Change(float amount) {
    SetAmount(amount);
    // The display hears the amount asked for, not the amount applied: at 90 of 100, a change of 25
    // ends at 100 but reports 25.
    if (CharacterStatDisplay* display = StatDisplay.get()) display->OnChanged(amount);
}

void CharacterStat::SetAmount(float amount) {
    Current = std::clamp(Current + amount, 0.f, Max);
    if (CharacterStatDisplay* display = StatDisplay.get()) display->SetCurrent(Current);
}

void CharacterStat::Set(float value) {
    Current = std::clamp(value, 0.f, Max);
    if (CharacterStatDisplay* display = StatDisplay.get()) display->SetCurrent(Current);
}

float CharacterStat::RegenModifier() {
    // With a rate of 5 and a step of 0.02 s this stores 0.1. While the rate is 0 the store stays
    // 0, so a rate set later is still picked up.
    if (regenStore == 0.f) regenStore = RegenPerSecond * Engine::Time::fixedDeltaTime();
    return regenStore;
}

void CharacterStat::DoFixedUpdate() {
    // This call also fills regenStore, which the addition below reads directly. A stat without
    // regeneration leaves here and never makes a timer.
    if (RegenModifier() == 0.f) return;
    if (!slowUpdateProc) slowUpdateProc = std::make_unique<SlowUpdateProc>([this] { SlowUpdate(); }, SlowUpdatePeriod);
    // A full stat doesn't advance the timer, and a value that Setup left above Max is brought down
    // to it here.
    if (Current >= Max) {
        Current = Max;
        return;
    }
    // Capped: the body and the hero read a full stat as Current == Max.
    Current = std::min(Current + regenStore, Max);
    slowUpdateProc->ProceedOnFixedUpdate();
    // The step that fills it: refreshed only once a second, the display would stay short of full.
    if (Current >= Max) SlowUpdate();
}

void CharacterStat::SlowUpdate() {
    if (CharacterStatDisplay* display = StatDisplay.get()) display->SetCurrent(Current);
}

} // namespace Game
