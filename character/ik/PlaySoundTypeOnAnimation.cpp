/*
 * Entering the state plays soundType once at the animator's position; nothing is played while
 * there is no PointSoundManager instance.
 */
#include "character/ik/PlaySoundTypeOnAnimation.h"

#include "core/audio/PointSoundManager.h"
#include "engine/animation/Animator.h"

namespace Game {

void PlaySoundTypeOnAnimation::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (PointSoundManager* sounds = PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(animator.transform().position(), soundType);
}

} // namespace Game
