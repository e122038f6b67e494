/*
 * Drives a tank from throttle and steering input by setting torque and brakes on two rows of wheel
 * colliders, and makes the visible wheels, gears, tracks, dust, exhaust and engine sound follow.
 * Init must come first, since it copies the rows and resets the state that both steps use. The
 * physics step applies torque and brakes and then reads new input; the frame step places the road
 * wheels and advances a spin value per wheel. Those spin values link the two steps, because the
 * gears turned in the physics step read what the frame step wrote.
 */
#include "vehicles/tank/TankController.h"

#include <algorithm>
#include <cmath>

#include "combat/VisualEffectsService.h"
#include "core/audio/SoundManager.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"
#include "progression/StatsList.h"
#include "ui/controls/Controls.h"
#include "vehicles/BodyLimits.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/PlayerStats.h"
#include "vehicles/tank/DrivableTank.h"

namespace Game::Vehicle {

namespace Math = Engine::Math;
using Weapons::IVisualEffects;

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

} // namespace

// --- set-up ------------------------------------------------------------------------------------------------

void TankController::Init(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    engineEnabled = true;
    VehicleController::Init(drivableVehicle);
    if (!drivableVehicle) return;
    // Any listener from an earlier Init is removed first, so a repeated Init does not leave two of
    // them writing currentVolume.
    StopListeningToGameSound();
    SoundManager& sounds = SoundManager::instance();
    const float volume = sounds.GetEffectiveValueByType(SoundType::GameSound);
    currentVolume = volume;
    gameSoundListener = sounds.GameSoundChanged.Add([this, volume](float value) { currentVolume = volume * value; }, this);
    if (Engine::AudioSource* engine = EngineRunningAudioSource.get()) {
        engine->clip = EngineRunningAudioClip;
        engine->loop = true;
        engine->volume = currentVolume;
        if (engine->clip) engine->Play();
    }
    if (auto* tank = dynamic_cast<DrivableTank*>(drivableVehicle)) {
        WheelTransformLeft = tank->WheelTransformLeft;
        WheelTransformsRight = tank->WheelTransformsRight;
        WheelCollidersLeft = tank->WheelCollidersLeft;
        WheelCollidersRight = tank->WheelCollidersRight;
        UselessGearTransformsLeft = tank->UselessGearTransformsLeft;
        UselessGearTransformsRight = tank->UselessGearTransformsRight;
        TrackBoneTransformsLeft = tank->TrackBoneTransformsLeft;
        TrackBoneTransformsRight = tank->TrackBoneTransformsRight;
        TrackObjectLeft = tank->TrackObjectLeft;
        TrackObjectRight = tank->TrackObjectRight;
        ExhaustGasPoint = tank->ExhaustGasPoint;
    }
    // The vehicle's own limit is scaled by the player's stat. Engine_ compares it with speed,
    // which is in displayed units, not raw velocity.
    MaxSpeed = drivableVehicle->MaxSpeed * PlayerStatMultiplier(player.get(), StatsList::DrivingMaxSpeed);
    // One spin value per collider, starting at zero; the sizes must follow the rows, because the
    // frame step indexes both together.
    rotationValueLeft.assign(WheelCollidersLeft.size(), 0.f);
    rotationValueRight.assign(WheelCollidersRight.size(), 0.f);
    // The left row goes in first, so front() is the first left wheel whenever that row has one.
    // Braking and the reversing test take their wheel speed from it.
    allWheelColliders = WheelCollidersLeft;
    allWheelColliders.insert(allWheelColliders.end(), WheelCollidersRight.begin(), WheelCollidersRight.end());
    // Releases the brakes that DeInit leaves on when a driver gets out.
    for (const auto& w : allWheelColliders)
        if (Engine::WheelCollider* wheel = w.get()) wheel->brakeTorque = 0.f;
    motorInput = steerInput = speed = acceleration = lastVelocity = 0.f;
    reversing = false;
}

void TankController::StopListeningToGameSound() {
    // Zero stands for no listener, which makes repeated calls harmless.
    if (gameSoundListener == 0) return;
    SoundManager::instance().GameSoundChanged.Remove(gameSoundListener);
    gameSoundListener = 0;
}

void TankController::DeInit(Callback callbackAfterDeInit) {
    engineEnabled = false;
    VehicleController::DeInit(std::move(callbackAfterDeInit));
    StopListeningToGameSound();
    if (Engine::AudioSource* engine = EngineRunningAudioSource.get()) engine->Stop();
    StopEffects();
    // The wheels are left braked. The list is cleared only after this loop and StopEffects, since
    // both walk it.
    for (const auto& w : allWheelColliders)
        if (Engine::WheelCollider* wheel = w.get()) wheel->brakeTorque = BrakeTorque * DeInitBrakeMultipler;
    allWheelColliders.clear();
}

void TankController::DisableEngine() {
    VehicleController::DisableEngine();
    StopEffects();
    if (Engine::AudioSource* engine = EngineRunningAudioSource.get()) engine->Stop();
    engineEnabled = false;
}

void TankController::Drowning() {
    VehicleController::Drowning();
    for (const auto& w : allWheelColliders)
        if (Engine::WheelCollider* wheel = w.get()) wheel->brakeTorque = BrakeTorque;
}

void TankController::StopEffects() {
    IVisualEffects* effects = IVisualEffects::Instance();
    if (!effects) return;
    for (const auto& w : allWheelColliders)
        if (Engine::WheelCollider* wheel = w.get()) effects->StopEffect(WheelSlipVisualEffect, wheel->transform());
    // The exhaust is switched to the phase "None" through the same call that sets its other
    // phases, whereas the wheel effect is stopped outright.
    if (Engine::SceneObject* exhaust = ExhaustGasPoint.get())
        effects->PlayPhasedEffect(ExhaustVisualEffect, "None", exhaust->transform());
}

// --- physics step ------------------------------------------------------------------------------------------

float TankController::MiddleSpin(const std::vector<float>& spin) {
    // One value from the middle of the row turns all its gears, road wheels and track, so they
    // move as one even when single wheels slip. Rows of 4 and of 5 both use index 2; an empty row
    // gives 0.
    return spin.empty() ? 0.f : spin[spin.size() / 2];
}

void TankController::OnPhysicsStep() {
    BaseStep();
    if (!IsInitialized || !engineEnabled) return;
    TurnGears(UselessGearTransformsRight, WheelCollidersRight, rotationValueRight);
    TurnGears(UselessGearTransformsLeft, WheelCollidersLeft, rotationValueLeft);
    // Torque and brakes use the input and speed of the previous step, because Inputs runs after
    // them. The effects come later and see the new values. The limit on angular speed is last, so
    // it follows the turning torque added in Engine_.
    Engine_();
    Braking();
    Inputs(Engine::Time::deltaTime());
    PerformVisualEffects();
    if (Engine::Rigidbody* body = MainRigidbody.get()) LimitAngularSpeed(*body, MaxAngularVelocity);
}

void TankController::TurnGears(const std::vector<Engine::Ref<Engine::SceneObject>>& gears,
                               const std::vector<Engine::Ref<Engine::WheelCollider>>& row,
                               const std::vector<float>& spin) {
    // Gears and wheels are paired by index, and whatever the longer list has beyond the shorter is
    // left alone.
    const size_t n = std::min(gears.size(), row.size());
    const float middle = MiddleSpin(spin);
    for (size_t i = 0; i < n; ++i) {
        Engine::SceneObject* gear = gears[i].get();
        const Engine::WheelCollider* wheel = row[i].get();
        if (!gear || !wheel) continue;
        // The turn is multiplied on the right, so spin and steering act about the wheel's own
        // axes.
        gear->transform().SetRotation(wheel->transform().rotation() *
                                      Math::Euler(Engine::Vector3(middle, wheel->steerAngle, 0.f)));
    }
}

float TankController::RowWheelTorque(const Engine::WheelCollider& wheel, float side) const {
    // In reverse both rows get the same torque, negative like the throttle, until ReverseMaxSpeed
    // is reached. Steering then comes only from the body torque in Engine_.
    if (reversing) return speed < ReverseMaxSpeed ? EngineTorque * motorInput : 0.f;
    // Steering is added on one side and taken off on the other; side is 1 for the left row and -1
    // for the right. Full throttle with steering 0.4 gives 1.4, cut to 1, on the left and 0.6 on
    // the right. No throttle with steering 0.5 gives 0.5 and -0.5, which turns the tank on the
    // spot. A negative throttle counts as 0 here, and a wheel off the ground or at MaxWheelRpm
    // gets nothing.
    if (wheel.isGrounded() && std::fabs(wheel.rpm()) < MaxWheelRpm)
        return EngineTorque * std::clamp(Clamp01(motorInput) + std::clamp(side * steerInput, -1.f, 1.f), -1.f, 1.f) *
               EngineTorqueCurve.Evaluate(speed);
    return 0.f;
}

void TankController::Engine_() {
    // A wheel keeps its last motor torque until another is written, so zeros have to be set above
    // the speed limit.
    if (speed > MaxSpeed) {
        for (const auto& w : allWheelColliders)
            if (Engine::WheelCollider* wheel = w.get()) wheel->motorTorque = 0.f;
    } else {
        for (const auto& w : WheelCollidersLeft)
            if (Engine::WheelCollider* wheel = w.get()) wheel->motorTorque = RowWheelTorque(*wheel, 1.f);
        for (const auto& w : WheelCollidersRight)
            if (Engine::WheelCollider* wheel = w.get()) wheel->motorTorque = RowWheelTorque(*wheel, -1.f);
    }
    Engine::Rigidbody* body = MainRigidbody.get();
    if (!body) return;
    // The third wheel stands for its row's contact with the ground; a row with fewer than three
    // counts as off the ground.
    auto thirdGrounded = [](const std::vector<Engine::Ref<Engine::WheelCollider>>& row) {
        return row.size() > 2 && row[2] && row[2]->isGrounded();
    };
    // Only the turn about the body's own up axis is measured. Once it reaches 1 no more torque is
    // added, which bounds the turning rate. Acceleration mode makes the push independent of the
    // tank's mass.
    const float yawRate = std::fabs(Math::Dot(body->angularVelocity(), body->transform().up()));
    if ((thirdGrounded(WheelCollidersLeft) || thirdGrounded(WheelCollidersRight)) && yawRate < 1.f)
        body->AddRelativeTorque((reversing ? Math::Down : Math::Up) * (steerInput * SteerTorque),
                                Engine::ForceMode::Acceleration);
}

float TankController::WheelBrakeTorque() const {
    if (motorInput != 0.f) {
        const Engine::WheelCollider* first = allWheelColliders.empty() ? nullptr : allWheelColliders.front().get();
        // Pulling back while the first wheel still rolls faster than SpeedToReversing brakes in
        // proportion: -0.5 gives half of BrakeTorque. Below that threshold Inputs sets reversing
        // instead, so one held control first stops the tank and then backs it up.
        return motorInput < -0.1f && first && first->rpm() > SpeedToReversing ? BrakeTorque * std::fabs(motorInput)
                                                                              : 0.f;
    }
    // With no throttle a slow tank is held by a reduced brake. Steering of 0.1 or more lifts it,
    // since the wheels must be free to turn on the spot.
    return speed < SmoothBrakeSpeed && std::fabs(steerInput) < 0.1f ? BrakeTorque / SmoothBrakeTorqueReducer : 0.f;
}

void TankController::Braking() {
    const float brake = WheelBrakeTorque();
    for (const auto& w : allWheelColliders)
        if (Engine::WheelCollider* wheel = w.get()) wheel->brakeTorque = brake;
}

void TankController::Inputs(float dt) {
    motorInput = Controls::GetAxis(ThrottleAxeName);
    steerInput = Controls::GetAxis(SteerAxeName);
    const Engine::WheelCollider* first = allWheelColliders.empty() ? nullptr : allWheelColliders.front().get();
    // This has to be known before the mirroring below, which applies only when not reversing.
    // Engine_ flips its torque for the reversing case, so the two flips never cancel each other.
    reversing = motorInput < 0.f && first && first->rpm() < SpeedToReversing;
    const Engine::WheelCollider* left = WheelCollidersLeft.empty() ? nullptr : WheelCollidersLeft.front().get();
    const Engine::WheelCollider* right = WheelCollidersRight.empty() ? nullptr : WheelCollidersRight.front().get();
    // Rolling backwards steers mirror-wise.
    if (left && right && left->rpm() < MoveDownRpm && right->rpm() < MoveDownRpm && !reversing)
        steerInput = -steerInput;
    Engine::Rigidbody* body = MainRigidbody.get();
    if (!body) return;
    speed = Math::Magnitude(body->velocity()) * ToShowSpeedMultipler;
    const float forward = body->transform().InverseTransformDirection(body->velocity()).z;
    // Change of forward speed per second, with 0 for an empty step to avoid dividing by zero.
    // lastVelocity must be updated after it is used here.
    acceleration = dt > 0.f ? (forward - lastVelocity) / dt : 0.f;
    lastVelocity = forward;
    // Speeding up adds drag and slowing down adds none: an acceleration of half
    // AccelerationReducer gives 0.5, and a negative one gives 0.
    body->drag = std::clamp(acceleration / AccelerationReducer, 0.f, 1.f);
    // The signs are kept in the sum, so rows turning against each other at 60 and -60 cancel and
    // engineRPM falls to MinEngineRPM. A missing wheel counts as 0.
    const float sum = (left ? left->rpm() : 0.f) + (right ? right->rpm() : 0.f);
    engineRPM = std::clamp(std::fabs(sum) * EngineRpmMultipler + MinEngineRPM, MinEngineRPM, MaxEngineRPM);
}

void TankController::PerformVisualEffects() {
    IVisualEffects* effects = IVisualEffects::Instance();
    if (!effects) return;
    for (const auto& w : allWheelColliders) {
        Engine::WheelCollider* wheel = w.get();
        if (!wheel) continue;
        if (speed > DustInitMinSpeed && wheel->isGrounded())
            effects->PlayParentedEffect(WheelSlipVisualEffect, wheel->transform());
        else
            effects->StopParentedEffect(WheelSlipVisualEffect, wheel->transform());
    }
    if (Engine::SceneObject* exhaust = ExhaustGasPoint.get()) {
        // Throttle and steering must both lie within 0.1 of rest to count as idle, so turning on
        // the spot shows the moving grade.
        const bool idle = std::fabs(motorInput) <= 0.1f && std::fabs(steerInput) <= 0.1f;
        effects->PlayPhasedEffect(ExhaustVisualEffect, idle ? IdleExhaustGrade : MovingExhaustGrade,
                                  exhaust->transform());
    }
}

// --- every frame -------------------------------------------------------------------------------------------

void TankController::OnFrame() {
    if (!IsInitialized) return;
    const float dt = Engine::Time::deltaTime();
    // The wheels come before the tracks, because ScrollTrack reads the spin advanced here.
    CalculateWheelsTransform(WheelCollidersRight, WheelTransformsRight, TrackBoneTransformsRight, rotationValueRight, dt);
    CalculateWheelsTransform(WheelCollidersLeft, WheelTransformLeft, TrackBoneTransformsLeft, rotationValueLeft, dt);
    ScrollTrack(TrackObjectLeft.get(), rotationValueLeft);
    ScrollTrack(TrackObjectRight.get(), rotationValueRight);
    EngineSound(dt);
}

void TankController::CalculateWheelsTransform(const std::vector<Engine::Ref<Engine::WheelCollider>>& row,
                                              const std::vector<Engine::Ref<Engine::SceneObject>>& roadWheels,
                                              const std::vector<Engine::Ref<Engine::SceneObject>>& bones,
                                              std::vector<float>& spin, float dt) {
    const Engine::Rigidbody* body = MainRigidbody.get();
    const float scale = body ? body->transform().localScale().y : 1.f;
    const size_t n = std::min({row.size(), roadWheels.size(), spin.size()});
    // Read before the loop advances the values, so every road wheel of the row gets the same
    // angle. The values grow only for wheels that have a road wheel object; without one in the
    // middle, the row's gears and track stand still.
    const float middle = MiddleSpin(spin);
    for (size_t i = 0; i < n; ++i) {
        const Engine::WheelCollider* wheel = row[i].get();
        Engine::SceneObject* road = roadWheels[i].get();
        if (!wheel || !road) continue;
        const Engine::Transform& t = wheel->transform();
        const Engine::Vector3 centre = t.TransformPoint(wheel->center);
        const Engine::Vector3 up = t.up();
        Engine::SceneObject* bone = i < bones.size() ? bones[i].get() : nullptr;
        Engine::RaycastHit hit;
        // The ray reaches as far as the tyre's lowest point at full droop. With suspension 0.3,
        // radius 0.5 and scale 1 it is 0.8 long; ground 0.6 below the centre puts the road wheel
        // 0.1 below it, and the track bone TrackOffset above the ground.
        const float length = (wheel->suspensionDistance + wheel->radius) * scale;
        if (Engine::Physics::Raycast(centre, -up, hit, length, Engine::Physics::kAll, Engine::QueryTriggerInteraction::Ignore)) {
            road->transform().SetPosition(hit.point + up * (wheel->radius * scale));
            if (bone) bone->transform().SetPosition(hit.point + up * (TrackOffset * scale));
        } else {
            // Without ground the wheel hangs at full droop, 0.3 below the centre in the same
            // example. A hit at the very end of the ray gives that same place, so the wheel does
            // not jump when it leaves the ground.
            road->transform().SetPosition(centre - up * (wheel->suspensionDistance * scale));
            if (bone)
                bone->transform().SetPosition(centre - up * ((wheel->suspensionDistance + wheel->radius - TrackOffset) * scale));
        }
        road->transform().SetRotation(t.rotation() * Math::Euler(Engine::Vector3(middle, 0.f, 0.f)));
        spin[i] += wheel->rpm() * RpmMultipler * dt;
    }
}

void TankController::ScrollTrack(Engine::Renderer* track, const std::vector<float>& spin) {
    if (!track) return;
    // Both textures get the same offset, so the surface relief stays aligned with the colour.
    const Engine::Vector2 offset(MiddleSpin(spin) / OffsetReducer * TrackScrollSpeedMultipler, 0.f);
    Engine::Material& material = track->material();
    material.SetTextureOffset("_MainTex", offset);
    material.SetTextureOffset("_BumpMap", offset);
}

void TankController::EngineSound(float dt) {
    Engine::AudioSource* engine = EngineRunningAudioSource.get();
    if (!engine) return;
    // Ranges from 0.35 at rest to 0.85 under full throttle. Reverse throttle counts as 0 here,
    // while the volume below uses its size.
    const float load = std::clamp(Clamp01(motorInput) + std::clamp(std::fabs(steerInput), 0.f, 0.5f), 0.35f, 0.85f);
    // If the limits were 1000 and 3000, the lowest engine speed would give 333 / 4000 = 0.083.
    // With a load of 0.35 that makes 0.433 and a target pitch of 0.4 + 0.6 * 0.433 = 0.66.
    const float rpmPart = (engineRPM - MinEngineRPM / 1.5f) / (MinEngineRPM + MaxEngineRPM);
    const float targetPitch = Math::Lerp(0.4f, 1.f, Clamp01(rpmPart + load));
    // Pitch and volume close a share of the gap each frame, 4% for 0.02 seconds, so sudden input
    // does not make the sound jump.
    engine->pitch = Math::Lerp(engine->pitch, targetPitch, 2.f * dt);
    const float targetVolume =
        std::clamp(Clamp01(std::fabs(motorInput)) + Clamp01(std::fabs(steerInput)), 0.35f, 0.85f) * currentVolume;
    engine->volume = Math::Lerp(engine->volume, targetVolume, 2.f * dt);
    // A muted source is stopped outright, and started again once the volume is no longer zero.
    if (currentVolume == 0.f) {
        if (engine->isPlaying()) engine->Stop();
    } else if (!engine->isPlaying() && engine->clip) {
        engine->Play();
    }
}

} // namespace Game::Vehicle
