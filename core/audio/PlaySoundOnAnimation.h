#pragma once
// Animation-state behaviour: a sound where the animated object stands, each time the state is entered.
#include <memory>

#include "core/audio/AudioClipField.h"
#include "engine/animation/AnimatorStateBehaviour.h"

namespace Game {

class PlaySoundOnAnimation : public Engine::AnimatorStateBehaviour {
public:
    static constexpr const char* TypeName = "PlaySoundOnAnimation";

    std::shared_ptr<Engine::AudioClip> sound;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    template <class B> static void Describe(B& t) { t.Field("sound", &PlaySoundOnAnimation::sound); }
};

} // namespace Game
