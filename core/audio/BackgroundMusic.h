#pragma once
// The music player: the first one made lives for the whole process. In the menu (once the performance
// detection has run) it shuffles its tracks without repeating one twice in a row; in the game its
// source is left to the car radio and the timed-quest loop. Every scene load stops it.
#include <memory>
#include <random>
#include <vector>

#include "core/audio/AudioClipField.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Game {

class BackgroundMusic : public Engine::Component {
    VANTAGE_COMPONENT("BackgroundMusic")
public:
    static constexpr const char* FirstPlayKey = "isFirstPlay";

    std::vector<std::shared_ptr<Engine::AudioClip>> Clips;
    std::shared_ptr<Engine::AudioClip> TimeQuestClip;
    float MusicVolumeFactor = 0.5f;

    // The stored music object, or on first use the scene's one.
    static BackgroundMusic* Instance();

    Engine::AudioSource* GetAudioSource() const;
    bool HasPlayClips();
    bool PlayClips() const { return playClips; }
    void PlayOther();
    void PlayTimeQuestClip();
    void StopTimeQuestClip();

    ~BackgroundMusic() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("Clips", &BackgroundMusic::Clips);
        t.Field("TimeQuestClip", &BackgroundMusic::TimeQuestClip);
        t.Field("MusicVolumeFactor", &BackgroundMusic::MusicVolumeFactor);
        t.Operation("PlayOther", &BackgroundMusic::PlayOther);
        t.Operation("PlayTimeQuestClip", &BackgroundMusic::PlayTimeQuestClip);
        t.Operation("StopTimeQuestClip", &BackgroundMusic::StopTimeQuestClip);
    }

private:
    void OnSceneLoaded();
    void SwitchQualityOnFirstPlay();

    static BackgroundMusic* instance;

    Engine::Ref<Engine::AudioSource> _thisAudio;
    bool playClips = false;
    Engine::Subscription sceneLoaded_;
    std::mt19937 random_{std::random_device{}()};
};

} // namespace Game
