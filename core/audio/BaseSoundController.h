#pragma once
// Keeps the audio source of its object at one of the user volumes (music, game sound or sound) times
// its own factor, with a local mute on top.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game {

class BaseSoundController : public Engine::Component {
    VANTAGE_COMPONENT("BaseSoundController")
public:
    float VolumeEffect = 1.f;
    bool IsInGameSound = false;
    // Wins over IsInGameSound.
    bool IsMusicPlayer = false;

    bool Mute() const { return localMuted; }
    void SetMute(bool muted);
    float VolumeValue() const { return volumeValue; }

    void OnCreate() override;

    template <class B> static void Describe(B& t) {
        t.Field("VolumeEffect", &BaseSoundController::VolumeEffect);
        t.Field("IsInGameSound", &BaseSoundController::IsInGameSound);
        t.Field("IsMusicPlayer", &BaseSoundController::IsMusicPlayer);
        t.Operation("SetMute", &BaseSoundController::SetMute);
    }

private:
    void ValueChanged(float value);

    Engine::Ref<Engine::AudioSource> audioSource;
    bool localMuted = false;
    float volumeValue = 0.f;
};

} // namespace Game
