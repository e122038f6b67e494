/*
 * Specialises the base effect by adding line packs, named phases, trace-length lifetimes, a trail
 * and critical variants around its emit, play and stop calls. Most methods handle their own extra
 * parts and leave the particles to BaseVFX. Empty references in the pack lists are skipped, so a
 * partly filled template still plays what it has.
 */
#include "combat/effects/VfxKinds.h"

#include <random>

#include "engine/scene/SceneObject.h"

namespace Game::Weapons {

// --- lined ------------------------------------------------------------------------------------------------

void LinedVFX::EmitVFX() {
    for (const auto& ref : LinePacks)
        if (LineControllersPack* pack = ref.get()) pack->Emit();
    if (LineControllersPack* pointing = PointingLinesPack.get()) pointing->Emit();
    BaseVFX::EmitVFX();
}

void LinedVFX::PlayVFX() {
    for (const auto& ref : LinePacks)
        if (LineControllersPack* pack = ref.get()) pack->Play();
    if (LineControllersPack* pointing = PointingLinesPack.get()) pointing->Play();
    BaseVFX::PlayVFX(-1);
    isPlaying = true;
}

// Only the pointing pack receives the caller's line; the other packs play just as they do in the
// plain PlayVFX.
void LinedVFX::PlayVFX(const Engine::Vector3& fromPosition, const Engine::Vector3& direction, float incLength) {
    for (const auto& ref : LinePacks)
        if (LineControllersPack* pack = ref.get()) pack->Play();
    if (LineControllersPack* pointing = PointingLinesPack.get()) pointing->Play(fromPosition, direction, incLength);
    BaseVFX::PlayVFX(-1);
    // Set after the base call, so the flag ends up true whatever the base does with it.
    isPlaying = true;
}

void LinedVFX::StopVFX() {
    for (const auto& ref : LinePacks)
        if (LineControllersPack* pack = ref.get()) pack->Stop();
    if (LineControllersPack* pointing = PointingLinesPack.get()) pointing->Stop();
    BaseVFX::StopVFX();
    isPlaying = false;
}

void LinedVFX::ClearVFX() {
    for (const auto& ref : LinePacks)
        if (LineControllersPack* pack = ref.get()) pack->Clear();
    if (LineControllersPack* pointing = PointingLinesPack.get()) pointing->Clear();
    BaseVFX::ClearVFX();
}

// --- phased -----------------------------------------------------------------------------------------------

void PhasedVFX::PlayVFX(const std::string& phase) {
    // Callers may repeat the same phase freely: the running variant is not restarted.
    if (phase == currentGrade) return;
    // The old variant must end first, or it would go on beside the new one.
    StopVFX();
    if (phase == "None") {
        currentGrade = "None";
        return;
    }
    for (size_t i = 0; i < Phases.size(); ++i)
        if (Phases[i] == phase) {
            // The position in Phases is the variant number: with phases "Low" and "High", asking
            // for "High" plays variant 1.
            BaseVFX::PlayVFX(static_cast<int>(i));
            currentGrade = phase;
            return;
        }
}

// --- tracer -----------------------------------------------------------------------------------------------

float TracerVFX::GetParticleSpeed() const {
    // The first system of the first pack speaks for the whole effect, so variants need the same
    // start speed for their particles to end with the trace. A missing pack or system gives 0,
    // which GetLifeTime turns into the default life.
    if (ParticleSystemsPacks.empty()) return 0.f;
    const ParticleSystemsPack* pack = ParticleSystemsPacks.front().get();
    if (!pack || pack->ParticleSystems.empty()) return 0.f;
    const Engine::ParticleSystem* system = pack->ParticleSystems.front().get();
    return system ? system->startSpeed : 0.f;
}

float TracerVFX::GetLifeTime(const std::vector<float>& incFloats) const {
    if (incFloats.empty()) return DefaultLifeTime;
    const float speed = GetParticleSpeed();
    // A still particle cannot cover a distance: it keeps its own life.
    if (speed <= 0.f) return DefaultLifeTime;
    // The engine's particles carry no trails, so TrailLifeTime has nothing to set here.
    return incFloats.front() / speed;
}

void TracerVFX::EmitTrace(float traceLength) {
    if (ParticleSystemsPacks.empty()) return;
    ParticleSystemsPack* pack = ParticleSystemsPacks[static_cast<size_t>(PickIndex(-1))].get();
    if (!pack) return;
    // The qualified name bypasses any override, so a line pack emits just its particle here; its
    // lines are drawn separately below, where the trace length is known.
    pack->ParticleSystemsPack::Emit(1, GetLifeTime({traceLength}));
    if (auto* lines = dynamic_cast<LineControllersPack*>(pack))
        lines->Emit(transform().position(), transform().forward(), traceLength);
}

// --- trailed ----------------------------------------------------------------------------------------------

void TrailedVFX::StopVFX(bool withTrail) {
    BaseVFX::StopVFX();
    // Without this the emission ends but the trail already drawn is left to fade by itself.
    if (withTrail)
        if (Engine::TrailRenderer* trail = Trail.get()) trail->Clear();
}

// --- extended ---------------------------------------------------------------------------------------------

void ExtendedVFX::EmitVFX(int amount, float lifeTime, bool takeFromExtended) {
    const int count = static_cast<int>(ExtendedSystemsPacks.size());
    // An effect without critical variants answers a critical hit with its ordinary ones.
    if (!takeFromExtended || count == 0) {
        BaseVFX::EmitVFX(amount, lifeTime, -1);
        return;
    }
    int index = 0;
    if (count > 1) {
        if (QueueInstedOfRandom) {
            // Takes the present index, then steps on with wrap-around: three variants play 0, 1,
            // 2, 0. The index belongs to this instance.
            index = lastPlayedCriticalIndex;
            lastPlayedCriticalIndex = (lastPlayedCriticalIndex + 1) % count;
        } else {
            // One generator with a fixed seed serves all instances of this class, so their picks
            // draw on a single shared sequence.
            static std::minstd_rand random{13};
            index = std::uniform_int_distribution<int>(0, count - 1)(random);
        }
    }
    // A critical variant keeps its own particle life.
    if (ParticleSystemsPack* pack = ExtendedSystemsPacks[static_cast<size_t>(index)].get()) pack->Emit(amount, -1.f);
}

} // namespace Game::Weapons
