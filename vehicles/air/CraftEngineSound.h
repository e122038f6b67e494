#pragma once
// The engine loop of a craft, the plane's engine and the helicopter's rotor alike.
#include <optional>

#include "engine/audio/AudioSource.h"

namespace Game::Vehicle {

// Plays the loop while `level` is above zero, at `pitch` where one is known, and stops it once the level
// has fallen to zero.
inline void RunCraftEngineSound(Engine::AudioSource& sound, float level, std::optional<float> pitch) {
    if (level > 0.f) {
        if (!sound.isPlaying()) sound.Play();
        if (pitch) sound.pitch = *pitch;
    } else if (sound.isPlaying()) {
        sound.Stop();
    }
}

} // namespace Game::Vehicle
