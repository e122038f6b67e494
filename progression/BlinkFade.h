#pragma once
// Animation-state behaviour of a blink: the image on the animator's object fades in and back out over
// the state's length, and is left clear when the state ends.
#include "engine/animation/AnimatorStateBehaviour.h"

namespace Game {

class BlinkFade : public Engine::AnimatorStateBehaviour {
public:
    static constexpr const char* TypeName = "BlinkFade";

    // The alpha at the middle of the state.
    float MaxAlpha = 1.f;

    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    template <class B> static void Describe(B& t) { t.Field("MaxAlpha", &BlinkFade::MaxAlpha); }
};

} // namespace Game
