/*
 * Makes audio sources and listeners known as component types and gives AudioClip assets a WAV
 * loader that receives both the resolved and the requested path.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/persist/Resources.h"

namespace Engine {

void RegisterAudioTypes() {
    ComponentType::Register<AudioSource>();
    ComponentType::Register<AudioListener>();
    Resources::RegisterLoader<AudioClip>(
        [](const std::string& path) { return AudioClip::LoadWav(Resources::Resolve(path), path); });
}

} // namespace Engine
