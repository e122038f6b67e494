/*
 * Registers the listener with the scene's AudioSystem while enabled; disabling tolerates the
 * system not being found.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"

namespace Engine {

void AudioListener::OnEnable() {
    scene().System<AudioSystem>().AddListener(*this);
}

void AudioListener::OnDisable() {
    if (auto* s = scene().FindSystem<AudioSystem>()) s->RemoveListener(*this);
}

} // namespace Engine
