// Footsteps, swim splashes and holding a swimmer at the surface.
#include <algorithm>
#include <cmath>

#include "character/animation/AnimationController.h"
#include "character/body/Human.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {

// The clip at index, none when the list is empty.
std::shared_ptr<Engine::AudioClip> ClipAt(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips,
                                          int index) {
    // An empty list has to leave here, since the modulo below would divide by zero.
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(index) % clips.size()];
}

// The last index wraps to the start: with 3 clips, 2 goes to 0. An empty or single-clip list stays
// at 0.
int Next(int index, size_t count) {
    return index + 1 < static_cast<int>(count) ? index + 1 : 0;
}

} // namespace

void Human::PlayStepSound(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (AudioSource) AudioSource->PlayOneShot(clip);
}

// The first call in motion starts the source on a clip. While it plays, further steps are laid
// over it as one-shots, timed by timeToClipEnd.
void Human::Footsteps() {
    AnimationController* anim = animController.get();
    const SurfaceSensor* sensor = anim ? anim->SurfaceSensor.get() : nullptr;
    if (!sensor || !(sensor->AboveGround() || sensor->InWater()) || !AudioSource) return;

    float pace = 2.f * std::max(std::fabs(anim->forwardAmount), std::fabs(anim->strafeAmount));
    // Weak input is slowed further: an input of 0.25 gives 0.5, then 0.125, which still steps,
    // while 0.15 ends at 0.075 and is silent. Full input gives 2, so a one-second clip is used up
    // in half a second.
    if (pace <= 0.6f) pace /= lowInputMultiplier;
    if (pace <= 0.1f) return;

    if (!AudioSource->isPlaying()) {
        std::shared_ptr<Engine::AudioClip> first = ClipAt(footsteps, footstepIndex);
        if (!first) return;
        AudioSource->clip = first;
        timeToClipEnd = first->length();
        AudioSource->Play();
        return;
    }
    timeToClipEnd -= pace * Engine::Time::deltaTime();
    if (timeToClipEnd > 0.f) return;

    footstepIndex = Next(footstepIndex, footsteps.size());
    SplashIndex = Next(SplashIndex, SwimSplashes.size());
    // The wait is the length of the clip on the source, not of the one-shot about to play.
    timeToClipEnd = AudioSource->clip ? AudioSource->clip->length() : 0.f;
    if (std::shared_ptr<Engine::AudioClip> clip =
            IsInWater ? ClipAt(SwimSplashes, SplashIndex) : ClipAt(footsteps, footstepIndex))
        PlayStepSound(clip);
}

void Human::Swim() {
    AnimationController* anim = animController.get();
    if (anim && anim->SurfaceSensor) {
        const Engine::Vector3 p = transform().position();
        const Engine::Vector3 target(p.x, anim->SurfaceSensor->CurrWaterSurfaceHeight() + SwimOffset, p.z);
        // Only the height changes. With SwimLerpMult 5 and a 0.02 s step, a tenth of the remaining
        // gap closes per call, so the body eases to the surface.
        transform().SetPosition(Engine::Math::Lerp(p, target, SwimLerpMult * Engine::Time::deltaTime()));
    }
    // Swimming is done bare-handed; the name test avoids activating the fists again on every call.
    if (Weapons::IWeaponHolder* weapons = WeaponController())
        if (weapons->CurrentWeaponName() != kFistsName) weapons->ActivateFists();
}

} // namespace Game
