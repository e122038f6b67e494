#pragma once
// A timed, stackable effect on the hero's object: each start adds a stack up to the maximum and sets or
// extends the time it ends; it stops by itself when the time is up. What a stack does is the subclass's.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class BaseBuff : public Engine::Component {
    VANTAGE_COMPONENT("BaseBuff")
public:
    bool DebugLog = false;
    int MaxStacks = 1;
    // 0: the buff runs until stopped.
    float EffectDuration = 5.f;
    // Each start adds to the time left instead of starting it again.
    bool StackableDuration = false;
    std::string VisualEffect = "None";
    bool effectIsActive = false;
    // Game time it ends; 0 = none.
    float timeToStop = 0.f;
    int currStacks = 0;

    bool IsActive() const { return effectIsActive; }

    void OnPhysicsStep() override;
    virtual void StartEffect();
    virtual void StopEffect();
    void CheckAutoStop();

    template <class B> static void Describe(B& t) { DescribeBuff(t); }
    template <class B> static void DescribeBuff(B& t) {
        t.Field("DebugLog", &BaseBuff::DebugLog);
        t.Field("MaxStacks", &BaseBuff::MaxStacks);
        t.Field("EffectDuration", &BaseBuff::EffectDuration);
        t.Field("StackableDuration", &BaseBuff::StackableDuration);
        t.Field("VisualEffect", &BaseBuff::VisualEffect);
        t.Operation("StartEffect", &BaseBuff::StartEffect);
        t.Operation("StopEffect", &BaseBuff::StopEffect);
    }

protected:
    // One more stack.
    virtual void AddStackEffect() {}
    // Every stack undone.
    virtual void ClearStacksEffects() {}
};

} // namespace Game
