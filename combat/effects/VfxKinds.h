#pragma once
// The kinds of effect the manager drives by key: beams drawn by line controllers, effects with named
// phases (engine fire, exhaust), tracers whose particle lives exactly as long as the trace, trails that
// outlive their emitter, and hit effects with critical variants.
#include <string>
#include <vector>

#include "combat/effects/BaseVFX.h"
#include "engine/render/TrailRenderer.h"

namespace Game::Weapons {

class LinedVFX : public BaseVFX {
    VANTAGE_COMPONENT("LinedVFX")
public:
    // Drawn from their own positions.
    std::vector<Engine::Ref<LineControllersPack>> LinePacks;
    // Drawn along the line a caller gives.
    Engine::Ref<LineControllersPack> PointingLinesPack;

    void EmitVFX() override;
    void PlayVFX() override;
    void PlayVFX(const Engine::Vector3& fromPosition, const Engine::Vector3& direction, float incLength);
    void StopVFX() override;
    void ClearVFX() override;

    template <class B> static void Describe(B& t) {
        BaseVFX::Describe(t);
        t.Field("LinePacks", &LinedVFX::LinePacks);
        t.Field("PointingLinesPack", &LinedVFX::PointingLinesPack);
    }
};

class PhasedVFX : public BaseVFX {
    VANTAGE_COMPONENT("PhasedVFX")
public:
    // Phase i plays variant i.
    std::vector<std::string> Phases;
    std::string currentGrade = "None";

    using BaseVFX::PlayVFX;
    // "None" stops; an unknown phase stops and keeps the old name.
    void PlayVFX(const std::string& phase);

    template <class B> static void Describe(B& t) {
        BaseVFX::Describe(t);
        t.Field("Phases", &PhasedVFX::Phases);
    }
};

class TracerVFX : public BaseVFX {
    VANTAGE_COMPONENT("TracerVFX")
public:
    // Seconds a tracer's trail lasts whatever its particle's life.
    float TrailLifeTime = 0.1f;

    // Given the trace length first: that length over the particle speed.
    float GetLifeTime(const std::vector<float>& incFloats) const override;
    float GetParticleSpeed() const;
    // One particle that dies at the end of the trace, and the variant's lines drawn along it.
    void EmitTrace(float traceLength);

    template <class B> static void Describe(B& t) {
        BaseVFX::Describe(t);
        t.Field("TrailLifeTime", &TracerVFX::TrailLifeTime);
    }
};

class TrailedVFX : public BaseVFX {
    VANTAGE_COMPONENT("TrailedVFX")
public:
    Engine::Ref<Engine::TrailRenderer> Trail;
    float TrailIndependentLifetime = 5.f;
    bool UnparentOnStop = true;
    bool ClearTrailImmediately = false;

    using BaseVFX::StopVFX;
    void StopVFX(bool withTrail);
    float GetLifeTime(const std::vector<float>&) const override { return TrailIndependentLifetime; }

    template <class B> static void Describe(B& t) {
        BaseVFX::Describe(t);
        t.Field("Trail", &TrailedVFX::Trail);
        t.Field("TrailIndependentLifetime", &TrailedVFX::TrailIndependentLifetime);
        t.Field("UnparentOnStop", &TrailedVFX::UnparentOnStop);
        t.Field("ClearTrailImmediately", &TrailedVFX::ClearTrailImmediately);
    }
};

class ExtendedVFX : public BaseVFX {
    VANTAGE_COMPONENT("ExtendedVFX")
public:
    // The critical variants.
    std::vector<Engine::Ref<ParticleSystemsPack>> ExtendedSystemsPacks;

    using BaseVFX::EmitVFX;
    void EmitVFX(int amount, float lifeTime, bool takeFromExtended);

    template <class B> static void Describe(B& t) {
        BaseVFX::Describe(t);
        t.Field("ExtendedSystemsPacks", &ExtendedVFX::ExtendedSystemsPacks);
    }

private:
    int lastPlayedCriticalIndex = 0;
};

} // namespace Game::Weapons
