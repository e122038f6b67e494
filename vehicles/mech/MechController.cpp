/*
 * Runs a boarded mech from the physics step: after the base step it starts a sound that is due,
 * picks the next footstep from the inputs of the step before, then reads fresh inputs, passes them
 * to the animation and levels the body. Init clears inputs and sound timing left from a former
 * ride before the mech stands up; DeInit sends a zero stick and sits it down before the base class
 * ends the ride. Footsteps, idle and special sounds share one audio source, and scheduledAt and
 * timerForSpecialSound keep them apart.
 */
#include "vehicles/mech/MechController.h"

#include <cmath>

#include "camera/input/InputManager.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "core/audio/PointSoundManager.h"
#include "engine/time/Clock.h"
#include "ui/controls/Controls.h"
#include "vehicles/mech/DrivableMech.h"
#include "vehicles/mech/MechAnimationController.h"

namespace Game::Mech {

// Maps linearly and does not clamp: 5 from the range 0 to 10 into 0 to 1 gives 1 * 5 / 10 + 0 =
// 0.5. The old range must not have zero width, since that width is the divisor.
float MechController::NormalizeValue(float value, float minNewRange, float maxNewRange, float minOldRange,
                                     float maxOldRange) {
    return (maxNewRange - minNewRange) * (value - minOldRange) / (maxOldRange - minOldRange) + minNewRange;
}

void MechController::Init(Vehicle::DrivableVehicle* drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    drivableMech = dynamic_cast<DrivableMech*>(drivableVehicle);
    inputManager = InputManager::Instance();
    inputs = MechInputs{};
    timerForSpecialSound = 0.f;
    scheduledAt = -1.0;
    scheduledClip = nullptr;
    MechAnimationController* animation = GetComponentInParent<MechAnimationController>();
    animationController = animation;
    if (animation) {
        animation->SetEnabled(true);
        animation->StandUp();
    }
    PlayAtController(StadUp);
}

void MechController::DeInit(Callback callbackAfterDeInit) {
    inputs.move = Engine::Vector2(0.f);
    if (MechAnimationController* animation = animationController.get()) {
        animation->Move(inputs);
        animation->Down();
    }
    PlayAtController(SitDown);
    if (Engine::AudioSource* source = EngineAudioSource.get()) source->Stop();
    scheduledAt = -1.0;
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void MechController::PlayAtController(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (!clip) return;
    if (PointSoundManager* sounds = PointSoundManager::Instance())
        sounds->PlaySound(clip, transform().position(), 1.f);
}

void MechController::OnPhysicsStep() {
    if (!IsInitialized) return;
    BaseStep();
    Vehicle::DrivableVehicle* body = DrivableVehicle.get();
    if (body && body->DeepInWater) {
        // The step ends here, so in deep water no input is read and no footstep is started.
        if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance())
            interactions->InstantExitVehicle(false);
        return;
    }
    RunScheduled();
    Footsteps();
    ReadInputs();
    if (MechAnimationController* animation = animationController.get()) animation->Move(inputs);
    if (body && KeepsUpright()) KeepUpright(body->transform());
}

void MechController::ReadInputs() {
    const InputManager* manager = inputManager.get();
    inputs.move = manager ? manager->GetInput<Engine::Vector2>(InputType::Move, Engine::Vector2(0.f))
                          : Engine::Vector2(0.f);
    inputs.fire = Controls::GetButton(LaserShootStateName);
    inputs.right90 = Controls::GetButton(TurnRightButtonName);
    inputs.left90 = Controls::GetButton(TurnLeftButtonName);
}

void MechController::KeepUpright(Engine::Transform& body) {
    const Engine::Vector3 e = body.eulerAngles();
    if (e.x > UprightToleranceDegrees || e.z > UprightToleranceDegrees)
        body.SetEulerAngles(Engine::Vector3(0.f, e.y, 0.f));
}

void MechController::Footsteps() {
    if (timerForSpecialSound > 0.f) {
        timerForSpecialSound -= Engine::Time::deltaTime();
        return;
    }
    const float m = std::sqrt(inputs.move.x * inputs.move.x + inputs.move.y * inputs.move.y);
    float f = 1.f;
    if (std::fabs(inputs.move.y) <= 0.45f && std::fabs(inputs.move.x) >= 0.75f)
        f = 1.2f;
    else if (m >= 1.25f)
        f = 0.7f;
    if (std::fabs(inputs.move.y) > 0.2f || std::fabs(inputs.move.x) > 0.2f) {
        // With the default pitches a stick at (0, 1) has m = 1 and f = 1, so p = 0.4 + 0.8 / 1.2,
        // about 1.07, used both as pitch and as the delay in seconds.
        const float p = minMovePitch + m * f * (maxMovePitch - minMovePitch) / 1.2f;
        Schedule(FootStepsClip, p, p);
    } else if (MechAnimationController* animation = animationController.get();
               animation && animation->isActiveAndEnabled()) {
        Schedule(IdleClip, IdlePitch, IdlePitch);
    }
}

// The pause before a sound follows its pitch; the game clock stands in for the audio clock.
void MechController::Schedule(const std::shared_ptr<Engine::AudioClip>& clip, float pitch, float delay) {
    Engine::AudioSource* source = EngineAudioSource.get();
    // Footsteps calls this on every walking step, so a call is ignored while a sound plays or
    // waits; otherwise each call would push the start further back.
    if (!source || !clip || source->isPlaying() || scheduledAt >= 0.0) return;
    scheduledClip = clip;
    scheduledPitch = pitch;
    scheduledAt = Engine::Time::time() + delay;
}

void MechController::RunScheduled() {
    Engine::AudioSource* source = EngineAudioSource.get();
    // The tiny margin keeps rounding in the clock from delaying a due sound by a whole step.
    if (scheduledAt < 0.0 || !source || Engine::Time::time() + 1e-9 < scheduledAt) return;
    scheduledAt = -1.0;
    source->clip = scheduledClip;
    source->pitch = scheduledPitch;
    source->loop = false;
    source->Play();
}

void MechController::PlaySpecialSound(const std::shared_ptr<Engine::AudioClip>& clip) {
    Engine::AudioSource* source = EngineAudioSource.get();
    if (!clip || !source) return;
    // Drops a waiting footstep, which would otherwise replace this clip on the source when it came
    // due.
    scheduledAt = -1.0;
    source->clip = clip;
    source->pitch = 1.f;
    source->loop = false;
    source->Play();
    // At pitch 1 the clip's length is its playing time, which Footsteps counts down before it
    // schedules again.
    timerForSpecialSound = clip->length();
}

} // namespace Game::Mech
