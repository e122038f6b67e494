#pragma once
// One-shot sounds at world positions, played on pooled sound-player objects and asked for by kind,
// by name or by clip. Follows the game-sound volume, so point sounds fall silent while paused.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/audio/AudioClipField.h"
#include "core/audio/SoundTypes.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class PointSoundManager : public Engine::Component {
    VANTAGE_COMPONENT("PointSoundManager")
public:
    static constexpr const char* NotInitializedText = "PointSoundManager is no initialized";

    struct AudioClipConfig {
        std::string name;
        // Sound-player template used instead of the default one.
        Engine::Ref<Engine::SceneObject> specificPointSound;
        std::shared_ptr<Engine::AudioClip> clip;
        float volume = 1.f;
        // A kind may have several clips.
        TypeOfSound type = TypeOfSound::None;

        template <class B> static void Describe(B& t) {
            t.Field("name", &AudioClipConfig::name);
            t.Field("specificPointSound", &AudioClipConfig::specificPointSound);
            t.Field("clip", &AudioClipConfig::clip);
            t.Field("volume", &AudioClipConfig::volume);
            t.Field("type", &AudioClipConfig::type);
        }
    };

    Engine::Ref<Engine::SceneObject> pointSound;
    // The player of weapon hit sounds.
    Engine::Ref<Engine::SceneObject> SamplePointSound3D;
    float Volume = 1.f;
    std::vector<AudioClipConfig> AudioClips;

    // Logs an error and gives none when no manager exists.
    static PointSoundManager* Instance();

    float CurrentVolume() const { return currentVolume; }

    void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position,
                   float volume, Engine::SceneObject* specificPointSound = nullptr);
    void PlaySoundAtPoint(const Engine::Vector3& position, TypeOfSound type);
    void PlaySoundAtPoint(const Engine::Vector3& position, const std::shared_ptr<Engine::AudioClip>& clip,
                          float soundVolume);
    void PlaySoundAtPoint(const Engine::Vector3& position, const std::string& soundName);
    void PlayCustomClipAtPoint(const Engine::Vector3& position,
                               const std::shared_ptr<Engine::AudioClip>& clip,
                               Engine::SceneObject* specificPointSound);
    void Play3DSoundOnPoint(const Engine::Vector3& position, const std::shared_ptr<Engine::AudioClip>& clip);

    ~PointSoundManager() override;
    void OnCreate() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("pointSound", &PointSoundManager::pointSound);
        t.Field("SamplePointSound3D", &PointSoundManager::SamplePointSound3D);
        t.Field("Volume", &PointSoundManager::Volume);
        t.Field("AudioClips", &PointSoundManager::AudioClips);
    }

private:
    void PlayConfig(const Engine::Vector3& position, const AudioClipConfig& config);

    static PointSoundManager* instance;

    float currentVolume = 0.f;
    bool poolFullWarned = false;
    std::mt19937 random_{std::random_device{}()};
};

} // namespace Game
