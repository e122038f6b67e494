/*
 * Holds the user's sound and music volumes and passes changes on to listeners. Sound and GameSound
 * share one stored value but have separate switches and events, so the game can fall silent while
 * other sounds go on. The setters raise the events with the mute applied, then store the plain
 * value and write it to the profile; the mute setters reuse that path to announce a switch.
 */
#include "core/audio/SoundManager.h"

#include "core/profile/BaseProfile.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Runtime.h"

namespace Game {

std::unique_ptr<SoundManager> SoundManager::_instance;

SoundManager::SoundManager()
    : _soundValue(BaseProfile::SoundVolume()), _musicValue(BaseProfile::MusicVolume()) {}

SoundManager& SoundManager::instance() {
    if (!_instance) _instance = std::make_unique<SoundManager>();
    return *_instance;
}

// Listeners go with the old manager and must subscribe again to the new one. References obtained
// earlier from instance() are no longer valid.
void SoundManager::ResetInstance() {
    _instance.reset();
}

void SoundManager::PlaySoundAtPosition(std::shared_ptr<Engine::AudioClip> clip,
                                       const Engine::Vector3& position, SoundType soundType) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (!runtime || !clip) return;
    Engine::AudioSource::PlayClipAtPoint(runtime->scene(), std::move(clip), position,
                                         instance().GetValueByType(soundType));
}

float SoundManager::GetValueByType(SoundType type) const {
    return type == SoundType::Music ? _musicValue : _soundValue;
}

// With a sound value of 0.7 and only the game-sound switch on, GameSound gives 0 and Sound still
// gives 0.7.
float SoundManager::GetEffectiveValueByType(SoundType type) const {
    switch (type) {
    case SoundType::Music:
        return _musicMuted ? 0.f : _musicValue;
    case SoundType::GameSound:
        return _gameSoundMuted ? 0.f : _soundValue;
    case SoundType::Sound:
        break;
    }
    return _soundMuted ? 0.f : _soundValue;
}

void SoundManager::AddValueChangeByType(SoundType type, ValueChanged valueChanged,
                                        const Engine::Object* owner) {
    switch (type) {
    case SoundType::GameSound:
        GameSoundChanged.Add(std::move(valueChanged), owner);
        break;
    case SoundType::Music:
        MusicChanged.Add(std::move(valueChanged), owner);
        break;
    case SoundType::Sound:
        SoundChanged.Add(std::move(valueChanged), owner);
        break;
    }
}

// Both events are raised because both kinds share this value. A listener must use the number it is
// handed, as GetSoundValue() still returns the old one during the call.
void SoundManager::SetSoundValue(float value) {
    // Listeners hear the change before it is stored.
    SoundChanged.Raise(_soundMuted ? 0.f : value);
    GameSoundChanged.Raise(_gameSoundMuted ? 0.f : value);
    _soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value) {
    MusicChanged.Raise(_musicMuted ? 0.f : value);
    _musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

void SoundManager::SetValueByType(float value, SoundType type) {
    if (type == SoundType::Music)
        SetMusicValue(value);
    else
        SetSoundValue(value);
}

// The flag is set first, then the unchanged value is sent again so that listeners hear the switch.
// Muting at 0.7 sends 0 to Sound listeners, while the profile still gets 0.7, so unmuting brings
// the volume back.
void SoundManager::SetSoundMuted(bool muted) {
    _soundMuted = muted;
    SetSoundValue(_soundValue);
}

void SoundManager::SetGameSoundMuted(bool muted) {
    _gameSoundMuted = muted;
    SetSoundValue(_soundValue);
}

// Works like the sound switches, but reaches music listeners only.
void SoundManager::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    SetMusicValue(_musicValue);
}

} // namespace Game
