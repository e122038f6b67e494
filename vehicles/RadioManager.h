#pragma once
// The car radio: while the hero drives a car that has one, it plays music stations through the background
// music's source, shows the station's logo and name, switches stations on the radio input, and keeps each
// station's place in time as if it had played on while nobody listened.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/audio/AudioClipField.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "vehicles/RadioManagerService.h"

namespace Game {
class BaseSoundController;
}

namespace Game::GlobalComponent {

class RadioManager : public Engine::Component, public Vehicle::IRadioManager {
    VANTAGE_COMPONENT("RadioManager")
public:
    // Seconds kept free at the end of a clip, so a resumed clip never starts on its last note.
    static constexpr float ClipOffset = 1.5f;
    static constexpr const char* RadioAxis = "Radio";

    struct RadioStation {
        std::string Name;
        std::string LogoSprite; // sprite path under assets/
        std::vector<std::shared_ptr<Engine::AudioClip>> AudioClips;
        int CurrentClipIndex = 0;
        bool StationEnabled = false;
        float LastTime = 0.f;
        float LastClipTime = 0.f;

        template <class B> static void Describe(B& t) {
            t.Field("Name", &RadioStation::Name);
            t.Field("LogoSprite", &RadioStation::LogoSprite);
            t.Field("AudioClips", &RadioStation::AudioClips);
        }
    };

    Engine::Ref<Engine::SceneObject> RadioPanel;
    Engine::Ref<Engine::Image> RadioLogoImage;
    Engine::Ref<Engine::Text> RadioNameText;
    std::vector<RadioStation> Stations;
    bool DebugLog = false;

    ~RadioManager() override;
    static RadioManager* Instance() { return instance_; }

    bool BlockRadio() const override { return blockRadio; }
    void SetBlockRadio(bool block) override { blockRadio = block; }
    void EnableRadio() override;
    void DisableRadio() override;
    void NextStation();
    void PrevStation();
    void SetRadioMuteStatus(bool status);

    bool IsPlay() const { return isPlay; }
    int CurrentRadioIndex() const { return currentRadioIndex; }
    Engine::AudioSource* Source() const { return audioSource.get(); }
    void SeedRandom(uint32_t seed) { random_.seed(seed); }

    // 0 when the range holds one index or none; otherwise a random index in [start, end) other than
    // `exclusion`.
    int GetRandomIndex(int start, int end, int exclusion);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        t.Field("RadioPanel", &RadioManager::RadioPanel);
        t.Field("RadioLogoImage", &RadioManager::RadioLogoImage);
        t.Field("RadioNameText", &RadioManager::RadioNameText);
        t.Field("Stations", &RadioManager::Stations);
        t.Field("DebugLog", &RadioManager::DebugLog);
        t.Operation("EnableRadio", &RadioManager::EnableRadio);
        t.Operation("DisableRadio", &RadioManager::DisableRadio);
        t.Operation("NextStation", &RadioManager::NextStation);
        t.Operation("PrevStation", &RadioManager::PrevStation);
    }

private:
    void EnableStation();
    void DisableStation();
    void TurnClipFromPlace(float timeOffset, bool isStop);
    void NextClip();
    RadioStation* CurrentStation();
    void TakeMusicSource();

    static inline RadioManager* instance_ = nullptr;

    bool blockRadio = false;
    int currentRadioIndex = 0;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Game::BaseSoundController> radioSoundController;
    bool isPlay = false;
    float prevRadioInput = 0.f;
    std::mt19937 random_{std::random_device{}()};
    Engine::Subscription pauseOpen;
    Engine::Subscription pauseClose;
};

} // namespace Game::GlobalComponent
