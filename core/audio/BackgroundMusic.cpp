/*
 * Drives one audio source that the menu shuffle, the timed-quest loop and the user's music volume
 * all act on. The first object created claims the static instance, follows the music volume and is
 * kept across scene loads; a later one destroys its own object. The playClips flag is recomputed
 * at creation and at each scene load, and the physics step starts a new track only while it is
 * set.
 */
#include "core/audio/BackgroundMusic.h"

#include "character/interaction/PlayerInteractionsService.h"
#include "core/Settings.h"
#include "core/audio/SoundManager.h"
#include "core/profile/BaseProfile.h"
#include "core/quality/QualityManager.h"
#include "core/utils/Constants.h"
#include "engine/runtime/Runtime.h"
#include "vehicles/RadioManagerService.h"

namespace Game {

BackgroundMusic* BackgroundMusic::instance = nullptr;

BackgroundMusic::~BackgroundMusic() {
    if (instance == this) instance = nullptr;
}

// Searches the scene while nothing is stored and keeps what it finds, so it also works before
// OnCreate has run. Gives null without a runtime or a music object, so callers must check.
BackgroundMusic* BackgroundMusic::Instance() {
    if (!instance)
        if (Engine::Runtime* runtime = Engine::Runtime::Current())
            instance = runtime->scene().FindObjectOfType<BackgroundMusic>();
    return instance;
}

void BackgroundMusic::OnCreate() {
    HasPlayClips();
    // Instance() may have found and stored this object before its OnCreate ran. Without the second
    // test it would then destroy itself as a duplicate.
    if (!instance || instance == this) {
        // Only roots survive scene loads: the music object leaves its authored parent for that.
        if (Engine::Runtime* runtime = Engine::Runtime::Current())
            runtime->scenes().KeepAcrossLoads(&gameObject());
        _thisAudio = GetComponent<Engine::AudioSource>();
        SoundManager& sounds = SoundManager::instance();
        // Made while the music is muted (privacy screen), it starts silent.
        if (_thisAudio)
            _thisAudio->volume = MusicVolumeFactor * sounds.GetEffectiveValueByType(SoundType::Music);
        sounds.AddValueChangeByType(
            SoundType::Music,
            [this](float value) {
                // The value already has the mute switch applied. With a factor of 0.5, a music
                // volume of 0.8 gives 0.4.
                if (_thisAudio) _thisAudio->volume = MusicVolumeFactor * value;
            },
            this);
        instance = this;
    } else {
        scene().Destroy(&gameObject());
    }
    SwitchQualityOnFirstPlay();
}

void BackgroundMusic::SwitchQualityOnFirstPlay() {
    Engine::SettingsStore& settings = Settings();
    // A missing key reads as 1 and counts as the first play. The 0 stored next makes later runs
    // return here.
    if (settings.GetInt(FirstPlayKey, 1) != 1) return;
    settings.SetInt(FirstPlayKey, 0);
    QualityManager::ChangeQuality(QualityLvls::Ultra, true);
}

void BackgroundMusic::OnEnable() {
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        sceneLoaded_ =
            runtime->scenes().sceneLoaded.Subscribe([this](const std::string&) { OnSceneLoaded(); }, this);
}

void BackgroundMusic::OnDisable() {
    sceneLoaded_.Unsubscribe();
}

void BackgroundMusic::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The flag is refreshed before the stop. In the menu the idle source then makes OnPhysicsStep pick
// a new track; elsewhere the flag is false and the shuffle stays off.
void BackgroundMusic::OnSceneLoaded() {
    HasPlayClips();
    if (Engine::AudioSource* source = GetAudioSource()) source->Stop();
}

// Updates playClips as well as returning it. If the profile value turns true while the menu is
// already open, the shuffle starts only after this is called again.
bool BackgroundMusic::HasPlayClips() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    const bool inMenu =
        runtime && runtime->scenes().activeSceneName() == Constants::SceneName(Constants::Scenes::Menu);
    playClips = inMenu && BaseProfile::ResolveValue<bool>("PerformanceDetected", false);
    return playClips;
}

// Polls for the end of a track: once the source goes idle, the next one is started.
void BackgroundMusic::OnPhysicsStep() {
    if (!playClips) return;
    Engine::AudioSource* source = GetAudioSource();
    if (source && !source->isPlaying()) PlayOther();
}

// The lookup covers calls made before OnCreate has filled _thisAudio.
Engine::AudioSource* BackgroundMusic::GetAudioSource() const {
    if (_thisAudio) return _thisAudio.get();
    return GetComponent<Engine::AudioSource>();
}

void BackgroundMusic::PlayOther() {
    Engine::AudioSource* source = GetAudioSource();
    if (!source || Clips.empty()) return;
    size_t index = std::uniform_int_distribution<size_t>(0, Clips.size() - 1)(random_);
    // A draw of the current clip moves on by one: with 3 clips, index 2 becomes (2 + 1) % 3 = 0. A
    // single clip gives 0 again and is replayed.
    if (source->clip == Clips[index]) index = (index + 1) % Clips.size();
    source->clip = Clips[index];
    // The quest clip sets looping on. A looping track would never end, and OnPhysicsStep would
    // never move to the next one.
    source->loop = false;
    source->Play();
}

void BackgroundMusic::PlayTimeQuestClip() {
    if (Vehicle::IRadioManager* radio = Vehicle::IRadioManager::Instance()) {
        radio->DisableRadio();
        radio->SetBlockRadio(true);
    }
    Engine::AudioSource* source = GetAudioSource();
    if (!source) return;
    source->clip = TimeQuestClip;
    source->loop = true;
    if (!source->isPlaying()) source->Play();
}

// Undoes PlayTimeQuestClip: the block is lifted and the source stopped before the radio is turned
// on again. The radio comes back only if the player is in a vehicle and the last drivable one has
// a radio.
void BackgroundMusic::StopTimeQuestClip() {
    Vehicle::IRadioManager* radio = Vehicle::IRadioManager::Instance();
    if (radio) radio->SetBlockRadio(false);
    if (Engine::AudioSource* source = GetAudioSource()) {
        source->Stop();
        source->loop = false;
    }
    IPlayerInteractions* interactions = IPlayerInteractions::Instance();
    if (radio && interactions && interactions->InVehicle() && interactions->LastDrivableVehicleHasRadio())
        radio->EnableRadio();
}

} // namespace Game
