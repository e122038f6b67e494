/*
 * Passes emit, play, stop and clear on to each member of a pack, skipping references that are
 * empty. The line kind reuses the particle emission only in its two-argument Emit; its other
 * methods reach just the line controllers.
 */
#include "combat/effects/ParticleSystemsPack.h"

#include <cmath>

namespace Game::Weapons {

void ParticleSystemsPack::Emit(int amount, float lifeTime) {
    for (const auto& ref : ParticleSystems) {
        Engine::ParticleSystem* system = ref.get();
        // The count goes to each system, not shared out: 10 on three systems makes 30 particles. A
        // rate of 2.3 gives 3.
        if (!system) continue;
        // The engine's systems have no bursts, so the rate alone stands for a system's default count.
        const int count = amount > 0 ? amount : static_cast<int>(std::ceil(system->rateOverTime));
        if (lifeTime > 0.f) system->startLifetime = lifeTime;
        system->Emit(count);
    }
}

void ParticleSystemsPack::Play() {
    // A second Play is ignored until Stop resets the flag; Clear does not reset it.
    if (isPlaying) return;
    for (const auto& ref : ParticleSystems)
        if (Engine::ParticleSystem* system = ref.get()) system->Play();
    isPlaying = true;
}

void ParticleSystemsPack::Stop() {
    for (const auto& ref : ParticleSystems)
        if (Engine::ParticleSystem* system = ref.get()) system->Stop();
    isPlaying = false;
}

void ParticleSystemsPack::Clear() {
    for (const auto& ref : ParticleSystems)
        if (Engine::ParticleSystem* system = ref.get()) system->Clear();
}

// Goes straight to the lines, not through the two-argument Emit as the base does: that one calls
// this method, and the two would never return.
void LineControllersPack::Emit() {
    for (const auto& ref : LineControllers)
        if (LineController* line = ref.get()) line->Emit();
}

void LineControllersPack::Emit(int amount, float lifeTime) {
    ParticleSystemsPack::Emit(amount, lifeTime);
    Emit();
}

// All lines get the same ray; with a length of 0 or less each falls back to its own Length.
void LineControllersPack::Emit(const Engine::Vector3& fromPosition, const Engine::Vector3& direction,
                               float incLength) {
    for (const auto& ref : LineControllers)
        if (LineController* line = ref.get()) line->Emit(fromPosition, direction, incLength);
}

// Has no check of isPlaying, so every call restarts the play time of the lines.
void LineControllersPack::Play() {
    for (const auto& ref : LineControllers)
        if (LineController* line = ref.get()) line->Play();
    isPlaying = true;
}

void LineControllersPack::Play(const Engine::Vector3& fromPosition, const Engine::Vector3& direction,
                               float incLength) {
    for (const auto& ref : LineControllers)
        if (LineController* line = ref.get()) line->Play(fromPosition, direction, incLength);
    isPlaying = true;
}

void LineControllersPack::Stop() {
    for (const auto& ref : LineControllers)
        if (LineController* line = ref.get()) line->Stop();
    isPlaying = false;
}

// Only empties the lines; one that is still playing is drawn again at its next redraw.
void LineControllersPack::Clear() {
    for (const auto& ref : LineControllers)
        if (LineController* line = ref.get()) line->Clear();
}

} // namespace Game::Weapons
