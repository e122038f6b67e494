#pragma once
// An effect template's component: its variants (packs), chosen at random or in turn, emitted as one burst
// or played until stopped or until its auto-stop time runs out. The key it carries is the name the
// effects manager finds it by.
#include <string>
#include <vector>

#include "combat/effects/ParticleSystemsPack.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game::Weapons {

class BaseVFX : public Engine::Component {
    VANTAGE_COMPONENT("BaseVFX")
public:
    // Leaves each particle system its own start life.
    static constexpr float DefaultLifeTime = -1.f;

    std::string EffectType = "None";
    std::vector<Engine::Ref<ParticleSystemsPack>> ParticleSystemsPacks;
    bool QueueInstedOfRandom = false;
    // Seconds a play lasts by itself; negative for ever.
    float AutoStopTimeOut = -1.f;

    bool IsPlaying() const { return isPlaying; }
    float RemainingPlayTime() const { return remainingPlayTime; }

    void EmitionTest() { EmitVFX(); }
    void PlayTest() { IsPlaying() ? StopVFX() : PlayVFX(); }
    virtual void EmitVFX() { EmitVFX(-1, -1.f, -1); }
    // An index outside the packs picks one by GetRandomIndex.
    void EmitVFX(int amount, float lifeTime, int index);
    virtual void PlayVFX() { PlayVFX(-1); }
    void PlayVFX(int index);
    virtual void StopVFX();
    virtual void ClearVFX();
    // With numbers given, a kind may work out a life from them.
    virtual float GetLifeTime(const std::vector<float>& incFloats) const;
    int GetRandomIndex();

    void OnFrame() override;

    template <class B> static void Describe(B& t) {
        t.Field("EffectType", &BaseVFX::EffectType);
        t.Field("ParticleSystemsPacks", &BaseVFX::ParticleSystemsPacks);
        t.Field("QueueInstedOfRandom", &BaseVFX::QueueInstedOfRandom);
        t.Field("AutoStopTimeOut", &BaseVFX::AutoStopTimeOut);
        t.Operation("EmitionTest", &BaseVFX::EmitionTest);
        t.Operation("PlayTest", &BaseVFX::PlayTest);
    }

protected:
    int PickIndex(int index);

    int lastPlayedIndex = 0;
    float remainingPlayTime = -1.f;
    bool isPlaying = false;
};

} // namespace Game::Weapons
