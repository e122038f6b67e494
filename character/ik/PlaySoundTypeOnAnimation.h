#pragma once
// Animation-state behaviour: a typed point sound where the animated object stands, each time the state is
// entered.
#include "core/audio/SoundTypes.h"
#include "engine/animation/AnimatorStateBehaviour.h"

namespace Game {

class PlaySoundTypeOnAnimation : public Engine::AnimatorStateBehaviour {
public:
    static constexpr const char* TypeName = "PlaySoundTypeOnAnimation";

    TypeOfSound soundType = TypeOfSound::None;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    template <class B> static void Describe(B& t) { t.Field("soundType", &PlaySoundTypeOnAnimation::soundType); }
};

} // namespace Game
