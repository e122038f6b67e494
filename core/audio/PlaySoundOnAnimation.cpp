/*
 * Plays the clip at the animator's position through the point sound manager, passing the manager's
 * current volume because PlaySound does not apply it.
 */
#include "core/audio/PlaySoundOnAnimation.h"

#include "core/audio/PointSoundManager.h"
#include "engine/animation/Animator.h"

namespace Game {

void PlaySoundOnAnimation::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (PointSoundManager* sounds = PointSoundManager::Instance())
        sounds->PlaySound(sound, animator.transform().position(), sounds->CurrentVolume());
}

} // namespace Game
