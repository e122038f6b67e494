/*
 * Adds the audio components to the engine's component registry and the sound-on-state behaviour to
 * the state behaviour registry.
 */
#include "core/audio/AudioGameTypes.h"

#include "core/audio/AmbientSoundPoint.h"
#include "core/audio/BackgroundMusic.h"
#include "core/audio/BaseSoundController.h"
#include "core/audio/PlaySoundOnAnimation.h"
#include "core/audio/PointSoundManager.h"
#include "core/utils/Namespace.h"

namespace Game {

void RegisterAudioGameTypes() {
    Engine::ComponentType::Register<BaseSoundController>();
    Engine::ComponentType::Register<BackgroundMusic>();
    Engine::ComponentType::Register<PointSoundManager>();
    Engine::ComponentType::Register<AmbientSoundPoint>();
    Engine::ComponentType::Register<ActivateOnTriggerStayHack>();
    // This type derives from AnimatorStateBehaviour, not Component, so it has its own registry and
    // is stored under the TypeName string passed here.
    Engine::StateBehaviourRegistry::Register<PlaySoundOnAnimation>(PlaySoundOnAnimation::TypeName);
}

} // namespace Game
