/*
 * Ties one audio source to one user volume: OnCreate picks the kind from the two flags, sets the
 * starting volume and subscribes to later changes. The local mute only decides whether the
 * computed volume reaches the source.
 */
#include "core/audio/BaseSoundController.h"

#include "core/audio/SoundManager.h"
#include "engine/scene/SceneObject.h"

namespace Game {

// The kind is chosen once, so changing the flags afterwards does not move the subscription.
void BaseSoundController::OnCreate() {
    audioSource = GetComponent<Engine::AudioSource>();
    if (!audioSource) return;
    const SoundType followed =
        IsMusicPlayer ? SoundType::Music : (IsInGameSound ? SoundType::GameSound : SoundType::Sound);
    SoundManager& sounds = SoundManager::instance();
    // A source made while its kind is muted (pause, privacy screen) starts silent, not at full volume.
    volumeValue = sounds.GetEffectiveValueByType(followed) * VolumeEffect;
    if (!localMuted) audioSource->volume = volumeValue;
    sounds.AddValueChangeByType(
        followed, [this](float value) { ValueChanged(value); }, this);
}

void BaseSoundController::ValueChanged(float value) {
    if (!audioSource) return;
    // Kept up to date even while muted, so SetMute(false) restores the current volume and not the
    // one from before the mute.
    volumeValue = VolumeEffect * value;
    if (!localMuted) audioSource->volume = volumeValue;
}

void BaseSoundController::SetMute(bool muted) {
    localMuted = muted;
    if (audioSource) audioSource->volume = localMuted ? 0.f : volumeValue;
}

} // namespace Game
