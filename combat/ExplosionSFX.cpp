/*
 * Plays the blast sound, then takes one of two routes: given a prefab, it starts a routine that
 * borrows a pooled copy for PrefabDestructTime seconds; without one, it moves itself to the point
 * and bursts the emitters gathered in OnCreate. The short Emit goes through the long one with no
 * custom clip.
 */
#include "combat/ExplosionSFX.h"

#include <algorithm>

#include "core/audio/PointSoundManager.h"
#include "core/pool/PoolManager.h"

namespace Game::Weapons {

void ExplosionSFX::OnCreate() {
    Instance = this;
    for (Engine::ParticleSystem* emitter : gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
        emmiters.emplace_back(emitter);
}

void ExplosionSFX::OnDestroy() {
    // A newer player may have taken Instance over and must not lose it when an older one goes.
    if (Instance == this) Instance = nullptr;
}

void ExplosionSFX::Emit(const Engine::Vector3& pos, Engine::SceneObject* prefub) { Emit(pos, prefub, nullptr, 1.f); }

void ExplosionSFX::Emit(const Engine::Vector3& pos, Engine::SceneObject* prefub,
                        const std::shared_ptr<Engine::AudioClip>& customSound, float customVolume) {
    ExplosionPrefab = prefub;
    if (PointSoundManager* sounds = PointSoundManager::Instance()) {
        if (customSound)
            sounds->PlaySoundAtPoint(pos, customSound, customVolume);
        else
            sounds->PlaySoundAtPoint(pos, TypeOfSound::Explosion);
    }
    if (ExplosionPrefab) {
        StartRoutine(ShowPrefab(pos));
        return;
    }
    // Moving this object carries the emitters under it to the point. A rate of 12.7 then bursts 12
    // particles; 0.4 is cut to zero and raised to 1.
    transform().SetPosition(pos);
    // One burst the size of a second's emission.
    for (const auto& ref : emmiters)
        if (Engine::ParticleSystem* emitter = ref.get())
            emitter->Emit(std::max(1, static_cast<int>(emitter->rateOverTime)));
}

Engine::Routine ExplosionSFX::ShowPrefab(Engine::Vector3 pos) {
    Engine::SceneObject* prefab = ExplosionPrefab.get();
    if (!prefab) co_return;
    Engine::SceneObject* shown = PoolManager::Instance().GetFromPool(*prefab, pos, Engine::Math::Identity());
    if (!shown) co_return;
    // The object may be destroyed during the wait, so it is held by a Ref and looked up again
    // before it goes back.
    Engine::Ref<Engine::SceneObject> keep = shown;
    co_await Engine::WaitSeconds{PrefabDestructTime};
    if (Engine::SceneObject* still = keep.get()) PoolManager::Instance().ReturnToPool(still);
}

} // namespace Game::Weapons
