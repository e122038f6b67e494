#pragma once
// The two user volumes (sound and music) and the three mute switches. Listeners hear the effective
// volume, 0 while their switch is on. Volumes come from the save profile once, when the manager is
// first used, and go back to it on every change; the switches are not stored.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/audio/SoundTypes.h"
#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace Engine {
class AudioClip;
class Object;
} // namespace Engine

namespace Game {

class SoundManager {
public:
    using ValueChanged = std::function<void(float)>;

    // Made on first use; reads the profile, so the profile must be loaded by then.
    static SoundManager& instance();
    // Forgets the manager; the next use makes a new one from the profile. For tests and profile resets.
    static void ResetInstance();

    // Once at a world position with the engine's one-shot player, at the music volume for Music and
    // the sound volume otherwise; the switches are not applied.
    static void PlaySoundAtPosition(std::shared_ptr<Engine::AudioClip> clip, const Engine::Vector3& position,
                                    SoundType soundType);

    float GetValueByType(SoundType type) const;
    // The volume a listener of that kind hears now: 0 while its switch is on.
    float GetEffectiveValueByType(SoundType type) const;
    // Listens until the owner is destroyed (for as long as the manager lives without one).
    void AddValueChangeByType(SoundType type, ValueChanged valueChanged,
                              const Engine::Object* owner = nullptr);

    void SetSoundValue(float value);
    void SetMusicValue(float value);
    void SetValueByType(float value, SoundType type);
    float GetSoundValue() const { return _soundValue; }
    float GetMusicValue() const { return _musicValue; }

    bool SoundMuted() const { return _soundMuted; }
    void SetSoundMuted(bool muted);
    bool GameSoundMuted() const { return _gameSoundMuted; }
    void SetGameSoundMuted(bool muted);
    bool MusicMuted() const { return _musicMuted; }
    void SetMusicMuted(bool muted);

    Engine::Event<float> SoundChanged;
    Engine::Event<float> GameSoundChanged;
    Engine::Event<float> MusicChanged;

    SoundManager();

private:
    static std::unique_ptr<SoundManager> _instance;

    bool _soundMuted = false;
    bool _gameSoundMuted = false;
    bool _musicMuted = false;
    float _soundValue = 1.f;
    float _musicValue = 1.f;
};

} // namespace Game
