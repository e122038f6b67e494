/*
 * Plays or emits one variant out of a list of packs. Emitting and playing both go through
 * PickIndex, which takes a valid index as given and otherwise asks GetRandomIndex. A play also
 * starts a countdown that OnFrame runs down and ends with StopVFX.
 */
#include "combat/effects/BaseVFX.h"

#include <random>

#include "engine/time/Clock.h"

namespace Game::Weapons {

namespace {
// One generator with a fixed seed serves all instances, so equal call orders give equal picks.
std::minstd_rand& Random() {
    static std::minstd_rand random{11};
    return random;
}
} // namespace

int BaseVFX::GetRandomIndex() {
    const int count = static_cast<int>(ParticleSystemsPacks.size());
    if (count < 2) return 0;
    // In turn, lastPlayedIndex holds the index to hand out next: three packs give 0, 1, 2, 0.
    if (QueueInstedOfRandom) {
        const int index = lastPlayedIndex;
        lastPlayedIndex = (lastPlayedIndex + 1) % count;
        return index;
    }
    return std::uniform_int_distribution<int>(0, count - 1)(Random());
}

int BaseVFX::PickIndex(int index) {
    const int count = static_cast<int>(ParticleSystemsPacks.size());
    return index >= 0 && index < count ? index : GetRandomIndex();
}

void BaseVFX::EmitVFX(int amount, float lifeTime, int index) {
    if (ParticleSystemsPacks.empty()) return;
    if (ParticleSystemsPack* pack = ParticleSystemsPacks[static_cast<size_t>(PickIndex(index))].get())
        pack->Emit(amount, lifeTime);
}

void BaseVFX::PlayVFX(int index) {
    if (ParticleSystemsPacks.empty()) return;
    if (ParticleSystemsPack* pack = ParticleSystemsPacks[static_cast<size_t>(PickIndex(index))].get()) pack->Play();
    isPlaying = true;
    remainingPlayTime = AutoStopTimeOut;
}

void BaseVFX::StopVFX() {
    if (ParticleSystemsPacks.empty()) return;
    // Stops every pack, since the index that was played is not kept.
    for (const auto& ref : ParticleSystemsPacks)
        if (ParticleSystemsPack* pack = ref.get()) pack->Stop();
    remainingPlayTime = -1.f;
    isPlaying = false;
}

void BaseVFX::ClearVFX() {
    for (const auto& ref : ParticleSystemsPacks)
        if (ParticleSystemsPack* pack = ref.get()) pack->Clear();
}

float BaseVFX::GetLifeTime(const std::vector<float>&) const { return DefaultLifeTime; }

void BaseVFX::OnFrame() {
    // Negative means no countdown; a timeout of 0 ends the play on the next frame.
    if (remainingPlayTime < 0.f) return;
    remainingPlayTime -= Engine::Time::deltaTime();
    if (remainingPlayTime <= 0.f) StopVFX();
}

} // namespace Game::Weapons
