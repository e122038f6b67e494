/*
 * Sets the zone up after a short delay, then splits the work between a slow distance routine and a
 * per-frame fade. The routine starts and stops sphere zones by distance, while for box zones it
 * only switches the collider and trigger events do the starting and stopping. It also sets the
 * muting flag, which tells the frame step which limit to fade towards. IsPlaing ties these
 * together, and enclosing zones read it to give way to a nested one.
 */
#include "core/audio/AmbientSoundPoint.h"

#include <string>

#include "character/interaction/PlayerInteractionsService.h"
#include "core/audio/SoundManager.h"
#include "core/pool/PoolManager.h"
#include "core/utils/Namespace.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Layers.h"
#include "engine/time/Clock.h"

namespace Game {

void AmbientSoundPoint::OnStart() {
    ambiantSoundLayer = Engine::Layers::NameToLayer(AmbiantSoundLayerName);
    StartRoutine(SetUpLater());
    SoundManager& sounds = SoundManager::instance();
    // Made while paused, the zone starts silent.
    currentVolume = sounds.GetEffectiveValueByType(SoundType::GameSound);
    sounds.AddValueChangeByType(
        SoundType::GameSound, [this](float value) { currentVolume = value; }, this);
}

void AmbientSoundPoint::OnEnable() {
    // Deactivation stops routines; a zone switched on again goes back to watching the hero.
    softStopping_ = false;
    // Before setup has run there is nothing to resume, and SetUp starts the routine itself; the
    // check keeps two of them from running at once.
    if (setUp_) distanceCheck_ = StartRoutine(DistanceCheck());
}

Engine::Routine AmbientSoundPoint::SetUpLater() {
    co_await Engine::WaitSeconds(DetectTimeOut);
    SetUp();
}

void AmbientSoundPoint::FindPlayer() {
    if (IPlayerInteractions* interactions = IPlayerInteractions::Instance())
        player = interactions->PlayerObject();
}

void AmbientSoundPoint::SetUp() {
    FindPlayer();
    Engine::Transform* holder = transform().root().Find(PointsParetName);
    pointsParent = holder ? &holder->gameObject() : nullptr;
    ambientSoundPoints.clear();
    // Zones below this object are collected once, so one added later does not mute this zone.
    for (AmbientSoundPoint* zone : gameObject().GetComponentsInChildren<AmbientSoundPoint>())
        ambientSoundPoints.emplace_back(zone);

    gameObject().SetLayer(ambiantSoundLayer);

    if (Engine::SceneObject* prefab = AmbiantPointPrefab.get()) {
        PoolManager& pool = PoolManager::Instance();
        for (size_t i = 0; i < AmbientPoints.size(); ++i) {
            AmbientPoint& point = AmbientPoints[i];
            Engine::SceneObject* soundPlayer = pool.GetFromPool(*prefab);
            if (!soundPlayer) continue;
            // Without the holder the players stay at the scene root.
            soundPlayer->transform().SetParent(pointsParent ? &pointsParent->transform() : nullptr);
            soundPlayer->transform().SetPosition(transform().position());
            soundPlayer->SetName(gameObject().name() + "_" + std::to_string(i));
            point.AudioSource = soundPlayer->GetComponent<Engine::AudioSource>();
            // Starting at the minimum makes the first play fade in instead of jumping to full
            // volume.
            point.CurrentVolume = point.MinVolume;
            if (Engine::AudioSource* source = point.AudioSource.get()) {
                source->clip = point.AmbientSound;
                source->volume = point.CurrentVolume * currentVolume;
                source->maxDistance = SwitchingDistance;
            }
        }
    }

    // A box replaces the authored distance with the mean of its sides: 30 x 6 x 24 gives 60 / 3 =
    // 20. DistanceCheck then enables the collider while the hero is closer than 20 + 20 = 40.
    if (CurrZoneType == ZoneType::Box) {
        Engine::BoxCollider* box = gameObject().AddComponent<Engine::BoxCollider>();
        gameObject().AddComponent<ActivateOnTriggerStayHack>();
        box->size = BoxRect;
        box->isTrigger = true;
        BoxTrigger = box;
        // The sources keep the authored hearing distance set above.
        SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3.f;
    }

    setUp_ = true;
    distanceCheck_ = StartRoutine(DistanceCheck());
}

Engine::Routine AmbientSoundPoint::DistanceCheck() {
    for (;;) {
        // The reference is empty until a hero exists and again once he is gone, so the search is
        // repeated here.
        if (!player) {
            FindPlayer();
            if (!player) co_await Engine::WaitSeconds(DetectTimeOut);
        }
        if (Engine::SceneObject* hero = player.get()) {
            const float d = Engine::Math::Distance(transform().position(), hero->transform().position());
            if (CurrZoneType == ZoneType::Sphere) {
                // At exactly the switching distance neither branch applies and the zone keeps its
                // state.
                if (d < SwitchingDistance && !IsPlaing) {
                    StartSources();
                    IsPlaing = true;
                } else if (d > SwitchingDistance && IsPlaing) {
                    StopSources();
                    IsPlaing = false;
                }
            } else if (Engine::BoxCollider* box = BoxTrigger.get()) {
                // Distant boxes stay out of the physics world.
                box->SetEnabled(d < SwitchingDistance + SwithOfset);
            }
        }
        muting = FadeDownTest();
        co_await Engine::WaitSeconds(DetectTimeOut);
    }
}

// With a switching distance of 10 the fade down begins beyond 0.9 * 10 = 9, so the sound is
// already sinking before a sphere stops at 10. Without a hero nothing is muted by this test.
bool AmbientSoundPoint::FadeDownTest() const {
    Engine::SceneObject* hero = player.get();
    if (!hero) return false;
    if (Engine::Math::Distance(transform().position(), hero->transform().position()) >
        MuteLerpSensitivity * SwitchingDistance)
        return true;
    // This zone is skipped, because its own playing would otherwise mute it.
    for (const Engine::Ref<AmbientSoundPoint>& zone : ambientSoundPoints)
        if (zone.get() != this && zone && zone->IsPlaing) return true;
    return false;
}

bool AmbientSoundPoint::Mute(bool mute) {
    // The step is a share of the remaining gap, so the fade slows as it nears the limit. A 0.02
    // second frame gives 0.01: a volume of 1 fading to 0 moves to 0.99, then to about 0.98.
    const float step = Engine::Time::deltaTime() * MuteLerpSpeed;
    for (AmbientPoint& point : AmbientPoints) {
        const float target = mute ? point.MinVolume : point.MaxVolume;
        point.CurrentVolume = Engine::Math::Lerp(point.CurrentVolume, target, step);
        // The fade position is kept apart from the game-sound volume, so a settings change shows
        // on the next step without disturbing the fade.
        const float volume = point.CurrentVolume * currentVolume;
        if (Engine::AudioSource* source = point.AudioSource.get()) source->volume = volume;
        // The first sound at its limit ends the step; the sounds after it wait for the next one.
        if (mute ? volume <= point.MinVolume + FadeDoneMargin : volume >= point.MaxVolume - FadeDoneMargin)
            return false;
    }
    return true;
}

void AmbientSoundPoint::OnFrame() {
    // The result is ignored here: fading goes on in whichever direction the flag gives for as long
    // as the zone plays.
    if (IsPlaing) Mute(muting);
    DrawGizmo();
}

void AmbientSoundPoint::DrawGizmo() {
    Engine::DebugDraw& debug = Engine::DebugDraw::Of(scene());
    // Unless AllGizmos is set, only the selected object's zone is drawn.
    if (!debug.active() || (!AllGizmos && debug.selection.get() != &gameObject())) return;
    const Engine::Transform& t = transform();
    if (CurrZoneType == ZoneType::Box)
        debug.WireBox(t.position(), BoxRect * t.lossyScale(), t.rotation(), GizmosColor);
    else
        debug.WireSphere(t.position(), SwitchingDistance, GizmosColor);
}

void AmbientSoundPoint::StartSources() {
    // Sources still sounding are left alone, so re-entry during a soft stop does not restart their
    // clips.
    for (AmbientPoint& point : AmbientPoints)
        if (Engine::AudioSource* source = point.AudioSource.get())
            if (!source->isPlaying()) source->Play();
}

void AmbientSoundPoint::StopSources() {
    for (AmbientPoint& point : AmbientPoints)
        if (Engine::AudioSource* source = point.AudioSource.get()) source->Stop();
}

void AmbientSoundPoint::OnTriggerEnter(Engine::Collider&) {
    if (IsPlaing) return;
    // Back in before the soft stop ended: the sounds carry on from where the fade left them.
    if (softStopping_) {
        StopRoutine(softStop_);
        softStopping_ = false;
    }
    StartSources();
    IsPlaing = true;
}

void AmbientSoundPoint::OnTriggerExit(Engine::Collider&) {
    if (!IsPlaing) return;
    // Cleared before the routine starts, so OnFrame stops fading and SoftStop alone moves the
    // volumes.
    IsPlaing = false;
    softStopping_ = true;
    softStop_ = StartRoutine(SoftStop());
}

// Repeats the downward step about once a frame until Mute reports a sound at its minimum, then
// stops all sources together. The flag is cleared last, so OnTriggerEnter can cancel the routine
// at any point before that.
Engine::Routine AmbientSoundPoint::SoftStop() {
    while (Mute(true))
        co_await Engine::WaitSeconds(Engine::Time::deltaTime());
    StopSources();
    softStopping_ = false;
}

} // namespace Game
