#pragma once
// An ambient sound zone: a sphere around the object or a trigger box, whose sounds play while the hero
// is near or inside. Each sound fades between its own limits: up in the zone's core, down near the
// edge and while a zone nested below this one plays. The zone follows the game-sound volume.
#include <memory>
#include <vector>

#include "core/audio/AudioClipField.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class AmbientSoundPoint : public Engine::Component {
    VANTAGE_COMPONENT("AmbientSoundPoint")
public:
    static constexpr const char* AmbiantSoundLayerName = "AmbiantSound";
    static constexpr const char* PointsParetName = "AudioSorses";
    static constexpr float MuteLerpSpeed = 0.5f;
    static constexpr float DetectTimeOut = 0.5f;
    static constexpr float MuteLerpSensitivity = 0.9f;
    static constexpr float SwithOfset = 20.f;
    // Distance of a fade step's volume from its limit at which the fade counts as done.
    static constexpr float FadeDoneMargin = 0.001f;

    static inline int ambiantSoundLayer = -1;
    // With debug drawing on: the outline of every zone, not only of the one the debug GUI selected.
    static inline bool AllGizmos = false;

    enum class ZoneType : int { Sphere = 0, Box = 1 };

    struct AmbientPoint {
        Engine::Ref<Engine::AudioSource> AudioSource;
        float CurrentVolume = 0.f;
        std::shared_ptr<Engine::AudioClip> AmbientSound;
        float MaxVolume = 1.f;
        float MinVolume = 0.f;

        template <class B> static void Describe(B& t) {
            t.Field("AmbientSound", &AmbientPoint::AmbientSound);
            t.Field("MaxVolume", &AmbientPoint::MaxVolume);
            t.Field("MinVolume", &AmbientPoint::MinVolume);
        }
    };

    ZoneType CurrZoneType = ZoneType::Sphere;
    Engine::Ref<Engine::BoxCollider> BoxTrigger;
    float SwitchingDistance = 10.f;
    Engine::Vector3 BoxRect{0.f};
    // The sound player: an object with a (looping) audio source.
    Engine::Ref<Engine::SceneObject> AmbiantPointPrefab;
    std::vector<AmbientPoint> AmbientPoints;
    bool IsPlaing = false;
    Engine::Color GizmosColor{0.f, 1.f, 1.f, 1.f};

    // One fade step towards the minimum (mute) or the maximum; true while still fading.
    bool Mute(bool mute);
    bool Muting() const { return muting; }
    bool SoftStopping() const { return softStopping_; }
    float CurrentVolume() const { return currentVolume; }
    bool IsSetUp() const { return setUp_; }

    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    template <class B> static void Describe(B& t) {
        t.Field("CurrZoneType", &AmbientSoundPoint::CurrZoneType);
        t.Field("SwitchingDistance", &AmbientSoundPoint::SwitchingDistance);
        t.Field("BoxRect", &AmbientSoundPoint::BoxRect);
        t.Field("AmbiantPointPrefab", &AmbientSoundPoint::AmbiantPointPrefab);
        t.Field("AmbientPoints", &AmbientSoundPoint::AmbientPoints);
        t.Field("GizmosColor", &AmbientSoundPoint::GizmosColor);
    }

private:
    // The zone's outline in GizmosColor while debug drawing is on.
    void DrawGizmo();
    Engine::Routine SetUpLater();
    void SetUp();
    Engine::Routine DistanceCheck();
    Engine::Routine SoftStop();
    bool FadeDownTest() const;
    void StartSources();
    void StopSources();
    void FindPlayer();

    Engine::Ref<Engine::SceneObject> player;
    Engine::Ref<Engine::SceneObject> pointsParent;
    bool muting = false;
    std::vector<Engine::Ref<AmbientSoundPoint>> ambientSoundPoints;
    float currentVolume = 0.f;
    bool setUp_ = false;
    Engine::RoutineHandle distanceCheck_;
    Engine::RoutineHandle softStop_;
    bool softStopping_ = false;
};

} // namespace Game

VANTAGE_ENUM_NAMES(Game::AmbientSoundPoint::ZoneType, {Game::AmbientSoundPoint::ZoneType::Sphere, "Sphere"},
                   {Game::AmbientSoundPoint::ZoneType::Box, "Box"})
