#pragma once
// One variant of an effect: particle systems emitted or played together, and the line-controller kind
// that draws lines as well.
#include <vector>

#include "combat/effects/LineController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game::Weapons {

class ParticleSystemsPack : public Engine::Component {
    VANTAGE_COMPONENT("ParticleSystemsPack")
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> ParticleSystems;

    bool IsPlaying() const { return isPlaying; }
    virtual void Emit() { Emit(-1, -1.f); }
    // A count of 0 or less takes each system's rate, rounded up; a life of 0 or less keeps its own.
    virtual void Emit(int amount, float lifeTime);
    virtual void Play();
    virtual void Stop();
    virtual void Clear();
    void EmitionTest() { Emit(); }
    void PlayTest() { IsPlaying() ? Stop() : Play(); }

    template <class B> static void Describe(B& t) {
        t.Field("ParticleSystems", &ParticleSystemsPack::ParticleSystems);
        t.Operation("EmitionTest", &ParticleSystemsPack::EmitionTest);
        t.Operation("PlayTest", &ParticleSystemsPack::PlayTest);
    }

protected:
    bool isPlaying = false;
};

class LineControllersPack : public ParticleSystemsPack {
    VANTAGE_COMPONENT("LineControllersPack")
public:
    std::vector<Engine::Ref<LineController>> LineControllers;

    void Emit() override;
    void Emit(int amount, float lifeTime) override;
    void Emit(const Engine::Vector3& fromPosition, const Engine::Vector3& direction, float incLength);
    void Play() override;
    void Play(const Engine::Vector3& fromPosition, const Engine::Vector3& direction, float incLength);
    void Stop() override;
    void Clear() override;

    template <class B> static void Describe(B& t) {
        ParticleSystemsPack::Describe(t);
        t.Field("LineControllers", &LineControllersPack::LineControllers);
    }
};

} // namespace Game::Weapons
