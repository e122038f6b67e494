/*
 * Plays random clips of a chosen station through the background music's audio source. EnableRadio
 * picks a station and shows the panel; OnFrame changes stations on input, and OnPhysicsStep starts
 * a new clip when the last one has ended. Each station remembers when and where it was left, so
 * coming back to it can sound as if it had played on. Opening the pause panel pauses the source,
 * and closing it resumes.
 */
#include "vehicles/RadioManager.h"

#include <algorithm>

#include "core/audio/BackgroundMusic.h"
#include "core/audio/BaseSoundController.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "ui/game/UIGame.h"
#include "ui/log/InGameLogManager.h"

namespace Game::GlobalComponent {

RadioManager::~RadioManager() {
    if (instance_ == this) instance_ = nullptr;
    Vehicle::IRadioManager::ClearInstance(this);
}

void RadioManager::OnCreate() {
    instance_ = this;
    Vehicle::IRadioManager::SetInstance(this);
    TakeMusicSource();
}

// The source belongs to the background music object, so both references stay null if that does not
// exist yet; EnableRadio calls this again in that case.
void RadioManager::TakeMusicSource() {
    BackgroundMusic* music = BackgroundMusic::Instance();
    Engine::AudioSource* source = music ? music->GetAudioSource() : nullptr;
    audioSource = source;
    radioSoundController = source ? source->gameObject().GetComponent<BaseSoundController>() : nullptr;
}

void RadioManager::OnStart() {
    if (UIGame* ui = UIGame::Instance()) {
        pauseOpen = ui->OnPausePanelOpen.Subscribe([this] { SetRadioMuteStatus(true); }, this);
        pauseClose = ui->OnPausePanelClose.Subscribe([this] { SetRadioMuteStatus(false); }, this);
    }
}

void RadioManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    Vehicle::IRadioManager::ClearInstance(this);
}

// Null for an index outside the list, which the callers test before they touch a station.
RadioManager::RadioStation* RadioManager::CurrentStation() {
    if (currentRadioIndex < 0 || currentRadioIndex >= static_cast<int>(Stations.size())) return nullptr;
    return &Stations[static_cast<size_t>(currentRadioIndex)];
}

void RadioManager::EnableRadio() {
    if (blockRadio) return;
    if (!audioSource) TakeMusicSource();
    if (Stations.empty()) {
        Engine::Log::Error("RadioManager: Stations is empty; the radio stays off", gameObject().name());
        return;
    }
    if (Engine::SceneObject* panel = RadioPanel.get()) panel->SetActive(true);
    isPlay = true;
    // Each switch-on draws a station at random, the last one included; both bounds of the
    // distribution are inclusive, hence the minus one.
    currentRadioIndex =
        std::uniform_int_distribution<int>(0, static_cast<int>(Stations.size()) - 1)(random_);
    EnableStation();
}

void RadioManager::EnableStation() {
    RadioStation* station = CurrentStation();
    if (!station) return;
    if (Engine::Image* logo = RadioLogoImage.get()) {
        logo->spritePath = station->LogoSprite;
        logo->SetSprite(nullptr);
    }
    if (Engine::Text* name = RadioNameText.get()) name->text = station->Name;
    if (DebugLog) Engine::Log::Info("广播：" + station->Name, gameObject().name());
    if (InGameLogManager::InstanceExists())
        InGameLogManager::Instance().RegisterNewMessage(MessageType::RadioName, station->Name);
    // A station without clips is shown by name and logo but is silent, so whatever the source was
    // playing is stopped.
    if (station->AudioClips.empty()) {
        TurnClipFromPlace(0.f, true);
        return;
    }
    const float now = static_cast<float>(Engine::Time::fixedTime());
    const float elapsed = now - station->LastTime;
    float offset = 0.f;
    const Engine::AudioClip* current =
        station->AudioClips[static_cast<size_t>(std::clamp(station->CurrentClipIndex, 0,
                                                           static_cast<int>(station->AudioClips.size()) - 1))]
            .get();
    const float clipLength = current ? current->length() : 0.f;
    // Asks whether the remembered clip would still be running. For a 180 s clip left at 60 s and
    // 30 s ago, with a ClipOffset of 5, 35 is less than 120, so a station already enabled resumes
    // at 90 s. If the clip would be over, another is picked and the offset stays 0.
    if (elapsed + ClipOffset < clipLength - station->LastClipTime) {
        offset = elapsed + station->LastClipTime;
        if (station->StationEnabled) {
            TurnClipFromPlace(offset, false);
            station->StationEnabled = true;
            return;
        }
    }
    station->CurrentClipIndex =
        GetRandomIndex(0, static_cast<int>(station->AudioClips.size()), station->CurrentClipIndex);
    TurnClipFromPlace(offset, false);
    station->StationEnabled = true;
}

void RadioManager::TurnClipFromPlace(float timeOffset, bool isStop) {
    Engine::AudioSource* source = audioSource.get();
    if (!source) return;
    if (isStop) {
        if (source->isPlaying()) source->Stop();
        return;
    }
    RadioStation* station = CurrentStation();
    if (!station || station->AudioClips.empty()) return;
    const size_t index = static_cast<size_t>(
        std::clamp(station->CurrentClipIndex, 0, static_cast<int>(station->AudioClips.size()) - 1));
    const std::shared_ptr<Engine::AudioClip>& clip = station->AudioClips[index];
    if (!clip) return;
    // Keeps the start at least ClipOffset before the end; a clip shorter than that starts at 0.
    const float last = std::max(clip->length() - ClipOffset, 0.f);
    // An offset of exactly 0 means a random place in the clip, not its beginning. Other offsets
    // are clamped: with a 200 s clip and a ClipOffset of 5, 198 becomes 195.
    const float start = timeOffset != 0.f ? std::clamp(timeOffset, 0.f, last)
                                          : std::uniform_real_distribution<float>(0.f, last)(random_);
    source->clip = clip;
    // A looping clip would not end, and NextClip relies on the source falling silent to pick the
    // next one.
    source->loop = false;
    if (!source->isPlaying()) source->Play();
    source->SetTime(start);
}

int RadioManager::GetRandomIndex(int start, int end, int exclusion) {
    // With one clip there is nothing else to choose, and the loop below would not finish if that
    // clip were excluded.
    if (end - start <= 1) return 0;
    // The end is exclusive: 0, 3 and exclusion 1 give 0 or 2.
    std::uniform_int_distribution<int> pick(start, end - 1);
    int index = pick(random_);
    while (index == exclusion) index = pick(random_);
    return index;
}

void RadioManager::DisableStation() {
    RadioStation* station = CurrentStation();
    if (!station) return;
    // Stores the moment and the clip position for EnableStation's sum. It has to run before the
    // index changes, or the wrong station would get them.
    station->LastTime = static_cast<float>(Engine::Time::fixedTime());
    station->LastClipTime = audioSource ? audioSource->time() : 0.f;
}

void RadioManager::NextStation() {
    if (Stations.empty()) return;
    DisableStation();
    // Wraps round: from the last of three stations, index 2, to 0.
    currentRadioIndex = (currentRadioIndex + 1) % static_cast<int>(Stations.size());
    EnableStation();
}

void RadioManager::PrevStation() {
    if (Stations.empty()) return;
    DisableStation();
    // Steps back from the first station to the last.
    currentRadioIndex = currentRadioIndex <= 0 ? static_cast<int>(Stations.size()) - 1 : currentRadioIndex - 1;
    EnableStation();
}

// Acts on release, not on press: the inputs 0, 1, 1, 0 change the station once, on the fourth
// frame. A held axis does not skip through stations.
void RadioManager::OnFrame() {
    if (!isPlay) return;
    const float input = Engine::Input::GetAxisRaw(RadioAxis);
    if (input == 0.f && prevRadioInput > 0.f)
        NextStation();
    else if (input == 0.f && prevRadioInput < 0.f)
        PrevStation();
    prevRadioInput = input;
}

void RadioManager::OnPhysicsStep() {
    if (isPlay) NextClip();
}

// Does nothing while the source is playing, so polling it each physics step is cheap. Unlike a
// station change, a follow-on clip starts from its beginning.
void RadioManager::NextClip() {
    Engine::AudioSource* source = audioSource.get();
    RadioStation* station = CurrentStation();
    if (!source || source->isPlaying() || !station || station->AudioClips.empty()) return;
    station->CurrentClipIndex =
        GetRandomIndex(0, static_cast<int>(station->AudioClips.size()), station->CurrentClipIndex);
    source->clip = station->AudioClips[static_cast<size_t>(station->CurrentClipIndex)];
    source->loop = false;
    source->Play();
    source->SetTime(0.f);
}

void RadioManager::DisableRadio() {
    if (!isPlay) return;
    if (Engine::SceneObject* panel = RadioPanel.get()) panel->SetActive(false);
    isPlay = false;
    // A press held when the radio went off is no release on the next ride.
    prevRadioInput = 0.f;
    if (Engine::AudioSource* source = audioSource.get(); source && source->isPlaying()) source->Stop();
}

void RadioManager::SetRadioMuteStatus(bool status) {
    // With the radio off, the pause panel leaves the shared music source alone.
    if (!isPlay) return;
    Engine::AudioSource* source = audioSource.get();
    if (source) {
        const RadioStation* station = CurrentStation();
        if (status)
            source->Pause();
        else if (station && !station->AudioClips.empty())
            source->UnPause();
    }
    if (BaseSoundController* controller = radioSoundController.get()) controller->SetMute(status);
}

} // namespace Game::GlobalComponent
