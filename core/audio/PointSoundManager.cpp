/*
 * Plays short sounds at world positions on objects borrowed from the pool. The public requests by
 * kind, name or clip work out a final volume and a player template, then meet in PlaySound, which
 * takes a player, starts the clip and schedules the player's return. The manager's share of the
 * volume is cached in currentVolume and refreshed by game-sound changes, so a request does not ask
 * the sound manager.
 */
#include "core/audio/PointSoundManager.h"

#include "core/audio/SoundManager.h"
#include "core/pool/PoolError.h"
#include "core/pool/PoolManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"

namespace Game {

PointSoundManager* PointSoundManager::instance = nullptr;

PointSoundManager::~PointSoundManager() {
    if (instance == this) instance = nullptr;
}

PointSoundManager* PointSoundManager::Instance() {
    if (!instance) Engine::Log::Error(NotInitializedText);
    return instance;
}

void PointSoundManager::OnCreate() {
    // The first manager keeps the static slot; a later one does not replace it.
    if (!instance) instance = this;
    SoundManager& sounds = SoundManager::instance();
    // Made while paused, the manager starts silent.
    currentVolume = sounds.GetEffectiveValueByType(SoundType::GameSound) * Volume;
    sounds.AddValueChangeByType(
        SoundType::GameSound, [this](float value) { currentVolume = value * Volume; }, this);
}

void PointSoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The volume is used as given, so callers multiply in currentVolume themselves. A null clip, or no
// template at all, plays nothing and logs nothing.
void PointSoundManager::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip,
                                  const Engine::Vector3& position, float volume,
                                  Engine::SceneObject* specificPointSound) {
    if (!clip) return;
    Engine::SceneObject* prefab = specificPointSound ? specificPointSound : pointSound.get();
    if (!prefab) return;
    PoolManager& pool = PoolManager::Instance();
    Engine::SceneObject* player = nullptr;
    try {
        player = pool.GetFromPool(*prefab);
    } catch (const PoolError&) {
        // Every player is busy (a big gunfight): this sound is skipped rather than ending the game.
        if (!poolFullWarned) Engine::Log::Warning("Every point sound player is busy: sounds are skipped", prefab->name());
        // Never cleared, so each manager warns once however many sounds it skips.
        poolFullWarned = true;
        return;
    }
    if (!player) return;
    player->transform().SetPosition(position);
    if (Engine::AudioSource* source = player->GetComponent<Engine::AudioSource>()) {
        source->clip = clip;
        source->volume = volume;
        source->Play();
    }
    // The player stays out of the pool for the length of the clip, so it is not reused while still
    // sounding. This also runs when the player has no audio source; otherwise it would never be
    // returned.
    pool.ReturnToPoolWithDelay(player, clip->length());
}

// Three factors multiply: a game sound of 0.8 and a Volume of 0.5 make currentVolume 0.4, and a
// clip volume of 0.5 brings it to 0.2.
void PointSoundManager::PlayConfig(const Engine::Vector3& position, const AudioClipConfig& config) {
    PlaySound(config.clip, position, currentVolume * config.volume, config.specificPointSound.get());
}

// Picks evenly among the entries of that kind. The pointers lead into AudioClips, which must not
// change before the chosen one is played.
void PointSoundManager::PlaySoundAtPoint(const Engine::Vector3& position, TypeOfSound type) {
    std::vector<const AudioClipConfig*> ofType;
    for (const AudioClipConfig& config : AudioClips)
        if (config.type == type) ofType.push_back(&config);
    // Also keeps size() - 1 below from wrapping around on an empty list.
    if (ofType.empty()) {
        Engine::Log::Error("Wrong type", gameObject().name());
        return;
    }
    const size_t pick = std::uniform_int_distribution<size_t>(0, ofType.size() - 1)(random_);
    PlayConfig(position, *ofType[pick]);
}

void PointSoundManager::PlaySoundAtPoint(const Engine::Vector3& position,
                                         const std::shared_ptr<Engine::AudioClip>& clip, float soundVolume) {
    PlaySound(clip, position, currentVolume * soundVolume);
}

void PointSoundManager::PlaySoundAtPoint(const Engine::Vector3& position, const std::string& soundName) {
    const AudioClipConfig* found = nullptr;
    // The loop does not stop at a match, so of several entries with the same name the last one is
    // used.
    for (const AudioClipConfig& config : AudioClips)
        if (config.name == soundName) found = &config;
    if (!found || !found->clip) {
        Engine::Log::Error("Wrong sound name", gameObject().name());
        return;
    }
    PlayConfig(position, *found);
}

void PointSoundManager::PlayCustomClipAtPoint(const Engine::Vector3& position,
                                              const std::shared_ptr<Engine::AudioClip>& clip,
                                              Engine::SceneObject* specificPointSound) {
    PlaySound(clip, position, currentVolume, specificPointSound);
}

// If SamplePointSound3D is not set, PlaySound receives null and falls back to pointSound.
void PointSoundManager::Play3DSoundOnPoint(const Engine::Vector3& position,
                                           const std::shared_ptr<Engine::AudioClip>& clip) {
    PlaySound(clip, position, currentVolume, SamplePointSound3D.get());
}

} // namespace Game
