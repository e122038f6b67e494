/*
 * Spawns, moves and retires particles on the CPU and turns them into quads facing the camera.
 * Simulate drives it: it emits what the rate owes, then ages and moves the whole list, which
 * bounds and BuildGeometry read. Particles stay in the simulation space, and ToWorld converts
 * positions only when they are read.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DynamicGeometry.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
constexpr float kGravity = -9.81f;
}

void ParticleSystem::OnCreate() {
    Renderer::OnCreate();
    random_.seed(randomSeed ? randomSeed : 1);
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Calling Play while already emitting leaves the clock alone, so a run is not restarted.
    if (!emitting_) time_ = 0.f;
    emitting_ = true;
}

void ParticleSystem::Stop() {
    emitting_ = false;
    emitDebt_ = 0.f;
}

Vector3 ParticleSystem::ToWorld(const Vector3& p) const {
    return simulationSpace == SimulationSpace::World ? p : transform().TransformPoint(p);
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const bool world = simulationSpace == SimulationSpace::World;
    const Quaternion rot = world ? transform().rotation() : Math::Identity();
    const Vector3 origin = world ? transform().position() : Vector3(0);
    const int room = std::max(0, maxParticles - particleCount());
    for (int i = 0; i < std::min(count, room); ++i) {
        Vector3 dir, offset;
        if (shape == ParticleShape::Sphere) {
            // Uniform z with a uniform angle spreads directions evenly over the sphere, and the
            // cube root fills its volume evenly instead of crowding the centre.
            const float z = unit(random_) * 2.f - 1.f, a = unit(random_) * 2.f * Math::PI;
            const float r = std::sqrt(std::max(0.f, 1.f - z * z));
            dir = {r * std::cos(a), r * std::sin(a), z};
            offset = dir * (shapeRadius * std::cbrt(unit(random_)));
        } else {
            // Within coneAngle of forward, leaving from a disc of shapeRadius.
            const float a = unit(random_) * 2.f * Math::PI, s = std::sqrt(unit(random_));
            // The same s scales tilt and start offset: particles from the centre go straight
            // ahead, those from the rim lean by the full coneAngle.
            const float spread = std::tan(coneAngle * Math::Deg2Rad) * s;
            dir = Math::Normalized({std::cos(a) * spread, std::sin(a) * spread, 1.f});
            offset = Vector3(std::cos(a), std::sin(a), 0) * (shapeRadius * s);
        }
        particles_.push_back(
            {origin + rot * offset, rot * dir * startSpeed, 0.f, startLifetime, startSize, startColor});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (emitting_) {
        time_ += dt;
        emitDebt_ += rateOverTime * dt;
        // The fraction carries over: at rate 10 and dt 0.25 the debt is 2.5, so 2 leave now and
        // 0.5 stays; the next step emits 3.
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        if (n > 0) Emit(n);
        if (time_ >= duration) {
            if (loop)
                time_ -= duration;
            else
                Stop();
        }
    }
    const Vector3 gWorld(0, kGravity * gravityModifier, 0);
    // Local velocities turn with the object when drawn, so world gravity is first rotated back
    // into its frame.
    const Vector3 g =
        simulationSpace == SimulationSpace::World ? gWorld : Math::Inverse(transform().rotation()) * gWorld;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Overwriting with the last particle and popping is cheap but loses the order. i stays
            // put so that the moved particle is stepped too.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        ++i;
    }
}

Bounds ParticleSystem::bounds() const {
    Bounds b{transform().position(), Vector3(0)};
    float size = 0;
    for (const Particle& p : particles_) {
        b.Encapsulate(ToWorld(p.position));
        size = std::max(size, p.size);
    }
    b.extents += Vector3(size * 0.5f);
    return b;
}

void ParticleSystem::BuildGeometry(const Camera& camera, DynamicGeometry& out) {
    const Vector3 right = camera.transform().right(), up = camera.transform().up();
    for (const Particle& p : particles_) {
        const Vector3 c = ToWorld(p.position);
        // Half the size each way from the centre, so p.size is the full edge length.
        const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        out.AddQuad(c - r - u, c + r - u, c + r + u, c - r + u, p.color, p.color, p.color, p.color);
    }
}

} // namespace Engine
