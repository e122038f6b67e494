#pragma once
// A stand-alone explosion player for scenes that want a bang without damage: it plays the explosion sound
// (or a given clip) at a point and either shows a pooled effect there for a while or bursts its own
// particle emitters there.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace Game::Weapons {

class ExplosionSFX : public Engine::Component {
    VANTAGE_COMPONENT("ExplosionSFX")
public:
    // The most recently created one.
    static inline ExplosionSFX* Instance = nullptr;

    float PrefabDestructTime = 3.f;
    Engine::Ref<Engine::SceneObject> ExplosionPrefab;

    void OnCreate() override;
    void OnDestroy() override;

    void Emit(const Engine::Vector3& pos, Engine::SceneObject* prefub);
    void Emit(const Engine::Vector3& pos, Engine::SceneObject* prefub,
              const std::shared_ptr<Engine::AudioClip>& customSound, float customVolume);
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& Emitters() const { return emmiters; }

    template <class B> static void Describe(B& t) {
        t.Field("PrefabDestructTime", &ExplosionSFX::PrefabDestructTime);
        t.Field("ExplosionPrefab", &ExplosionSFX::ExplosionPrefab);
    }

private:
    Engine::Routine ShowPrefab(Engine::Vector3 pos);

    std::vector<Engine::Ref<Engine::ParticleSystem>> emmiters;
};

} // namespace Game::Weapons
