/*
 * Holds the authored settings, the live particle list and the emission clock of one emitter.
 * Describe exposes the settings by name, OnCreate seeds the generator and may start the run, and
 * Simulate advances the particles that BuildGeometry reads. Speed, lifetime, size and colour are
 * copied into a particle at birth, so changing them affects later particles only, whereas
 * gravityModifier acts on live ones at the next step.
 */
#pragma once
// CPU particles drawn as camera-facing quads, stepped in the render system's frame update.
#include <cstdint>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Renderer.h"

namespace Engine {

enum class ParticleShape { Sphere, Cone };
enum class SimulationSpace { Local, World };
// A name that matches no entry reads as the first one, so unknown text gives Sphere here and Local
// below.
NLOHMANN_JSON_SERIALIZE_ENUM(ParticleShape,
                             {{ParticleShape::Sphere, "Sphere"}, {ParticleShape::Cone, "Cone"}})
NLOHMANN_JSON_SERIALIZE_ENUM(SimulationSpace,
                             {{SimulationSpace::Local, "Local"}, {SimulationSpace::World, "World"}})

class ParticleSystem : public Renderer {
    VANTAGE_COMPONENT("ParticleSystem")
public:
    bool loop = true;
    // Seconds of emission before a run wraps or, without loop, stops.
    float duration = 5.f;
    bool playOnAwake = true;
    float startLifetime = 5.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    Color startColor = Color::White();
    float rateOverTime = 10.f;
    float gravityModifier = 0.f;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1.f;
    float coneAngle = 25.f; // degrees from the object's forward axis
    // Emit drops whatever goes over this: with 990 alive, a request for 20 adds 10.
    int maxParticles = 1000;
    // Changing it while particles live makes their stored positions read in the other space.
    SimulationSpace simulationSpace = SimulationSpace::Local;
    uint32_t randomSeed = 1;

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Emission and its clock carry on.
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Emitting, or still showing particles after Stop() or the end of a non-looping run.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Starts from 0 when Play begins a new run, and drops by duration at each loop.
    float time() const { return time_; }

    Bounds bounds() const override;
    void BuildGeometry(const Camera& camera, DynamicGeometry& out) override;
    bool simulates() const override { return true; }
    void Simulate(float dt) override;
    void OnCreate() override;

    template <class B> static void Describe(B& t) {
        Renderer::DescribeRenderer(t);
        t.Field("loop", &ParticleSystem::loop);
        t.Field("duration", &ParticleSystem::duration);
        t.Field("playOnAwake", &ParticleSystem::playOnAwake);
        t.Field("startLifetime", &ParticleSystem::startLifetime);
        t.Field("startSpeed", &ParticleSystem::startSpeed);
        t.Field("startSize", &ParticleSystem::startSize);
        t.Field("startColor", &ParticleSystem::startColor);
        t.Field("rateOverTime", &ParticleSystem::rateOverTime);
        t.Field("gravityModifier", &ParticleSystem::gravityModifier);
        t.Field("shape", &ParticleSystem::shape);
        t.Field("shapeRadius", &ParticleSystem::shapeRadius);
        t.Field("coneAngle", &ParticleSystem::coneAngle);
        t.Field("maxParticles", &ParticleSystem::maxParticles);
        t.Field("simulationSpace", &ParticleSystem::simulationSpace);
        t.Field("randomSeed", &ParticleSystem::randomSeed);
    }

private:
    struct Particle {
        Vector3 position; // world or local by simulationSpace
        Vector3 velocity;
        // age counts up in seconds, and the particle is removed once it reaches lifetime.
        float age, lifetime, size;
        Color color;
    };
    Vector3 ToWorld(const Vector3& p) const;
    std::vector<Particle> particles_;
    std::minstd_rand random_{1};
    float time_ = 0.f;
    // Fraction of a particle owed from earlier steps; Stop clears it.
    float emitDebt_ = 0.f;
    bool emitting_ = false;
};

} // namespace Engine
