/*
 * Drives a car from the player's controls. Init gathers the wheels, sounds and gear spacing that
 * the rest relies on, so it has to run before the first step. Each physics step then measures the
 * signed speed, decides whether the car is braking, picks a gear, sets the engine pitch, and turns
 * the throttle into a body push and wheel torques. Speed, gear and the braking flag are shared by
 * the driving, sound and taillight code, which is why they are worked out early in the step.
 * DeInit brakes the car and unhooks the wheels at once, but may hold back the base class's part
 * until the get-out animation has had its time.
 */
#include "vehicles/CarController.h"

#include <algorithm>
#include <cmath>

#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "core/audio/PointSoundManager.h"
#include "core/pool/PoolManager.h"
#include "engine/math/Math.h"
#include "engine/scene/Scene.h"
#include "progression/StatsList.h"
#include "ui/controls/Controls.h"
#include "vehicles/CarSpecific.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/PlayerStats.h"
#include "vehicles/SimpleWheelController.h"
#include "vehicles/VehicleSound.h"
#include "vehicles/VehicleStatus.h"

namespace Game::Vehicle {

namespace Math = Engine::Math;

// --- set-up ------------------------------------------------------------------------------------------------

void CarController::Init(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    if (!drivableVehicle) return;
    // Both lists start afresh, so a second Init does not hold a wheel twice and thin out the
    // torque share in SetWheelTorques.
    wheels.clear();
    steerWheels.clear();
    Engine::Rigidbody* body = MainRigidbody.get();
    const Engine::SceneObject& root = body ? body->gameObject() : drivableVehicle->gameObject();
    for (SimpleWheelController* w : root.GetComponentsInChildren<SimpleWheelController>(true)) {
        w->SetBrakeTorque(0.f);
        w->PlayerInThisVehicle = true;
        wheels.emplace_back(w);
        if (w->IsSteeringWheel) steerWheels.emplace_back(w);
    }
    carSpecific = dynamic_cast<CarSpecific*>(VehicleSpecific.get());
    vehicleStatus = drivableVehicle->GetVehicleStatus();
    vehicleSound = nullptr;
    engineSounds.clear();
    gearShiftSound.reset();
    // Minus one marks that no engine clip has been chosen yet, which keeps ProceedEngineSound from
    // playing the gear-shift sound on the first clip.
    currentEngineClip = -1;
    if (CarSpecific* model = carSpecific.get()) {
        vehicleSound = drivableVehicle->SoundsPrefab.get();
        if (VehicleSound* set = vehicleSound.get()) {
            engineSounds = set->EngineSounds;
            gearShiftSound = set->GearShiftSound;
        }
        // The model's own clips win; the shared sound set itself stays as authored.
        if (!model->EngineSounds.empty()) engineSounds = model->EngineSounds;
        if (model->GearShiftSound) gearShiftSound = model->GearShiftSound;
        if (Engine::AudioSource* brake = BrakeAudioSource.get(); brake && model->BrakeSound) {
            brake->clip = model->BrakeSound;
            brake->loop = true;
        }
        if (Engine::AudioSource* engine = EngineAudioSource.get()) engine->pitch = StartPitch;
    }
    const float top = CalcMaxSpeed(false);
    // Width of one gear in km/h, taken from the forward top speed at this moment. With a top of
    // 200 and a last-gear share of 0.25 it is (200 - 50) / 5 = 30. A top speed of zero gives zero
    // here, and the users of this value check for that before dividing.
    speedToNextGear = (top - lastGearOverallPercentage * top) / 5.f;
    shiftGearTimeOut = speedToNextGear > 0.f ? top / (speedToNextGear * GearsCount) : 0.f;
    if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance())
        player = interactions->Player();
    inited = true;
}

// Plays the getting-in animation. DeInit fires the same trigger with the bool set to false, so the
// bool is what tells getting in from getting out.
void CarController::Animate(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    CarSpecific* model = carSpecific.get();
    Engine::Animator* animator = model ? model->CarAnimator.get() : nullptr;
    if (!animator || !drivableVehicle || !drivableVehicle->AnimateGetInOut) return;
    animator->SetBool(CarSpecific::EnterInCarAnimatorBool, true);
    animator->SetTrigger(CarSpecific::LeftDoorOpenTrigger);
}

float CarController::PlayerStat(int stat) const {
    return PlayerStatMultiplier(player.get(), static_cast<StatsList>(stat));
}

// The result is in km/h, since it is compared with CalcSpeedKmh. Reverse gets half the forward
// limit, and without a vehicle the limit is zero.
float CarController::CalcMaxSpeed(bool isReverse) const {
    const Game::Vehicle::DrivableVehicle* body = DrivableVehicle.get();
    const float top = body ? body->MaxSpeed : 0.f;
    return (isReverse ? top * 0.5f : top) * PlayerStat(static_cast<int>(StatsList::DrivingMaxSpeed));
}

// Projects the velocity on the car's nose, so the result is negative in reverse and a purely
// sideways slide counts as zero. 10 m/s straight ahead gives 36.
float CarController::CalcSpeedKmh() const {
    const Engine::Rigidbody* body = MainRigidbody.get();
    if (!body) return 0.f;
    return Math::Dot(body->velocity(), body->transform().forward()) * 3.6f;
}

// True only if no wheel is off the ground, unlike EnabledToExit, which is content with one wheel
// down. An empty wheel list counts as grounded here but forbids the exit there.
bool CarController::OnGround() const {
    for (const auto& w : wheels)
        if (const SimpleWheelController* wheel = w.get(); wheel && !wheel->IsGrounded()) return false;
    return true;
}

bool CarController::EnabledToExit() {
    for (const auto& w : wheels)
        if (const SimpleWheelController* wheel = w.get(); wheel && wheel->IsGrounded()) return true;
    return false;
}

// --- driving -----------------------------------------------------------------------------------------------

void CarController::OnPhysicsStep() {
    BaseStep();
    if (!IsInitialized) return;
    Engine::Rigidbody* body = MainRigidbody.get();
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.get();
    if (!body || !vehicle) return;
    const float dt = Engine::Time::deltaTime();
    speed = CalcSpeedKmh();
    float throttle = Controls::GetAxis(ThrottleAxeName);
    const float steer = Controls::GetAxis(SteerAxeName);
    // Truncation makes anything under 1 km/h count as standing, so the car can pull away in either
    // direction without braking first. Throttle -1 at 0.8 km/h gives -1 * 0, no braking; at 12.7
    // it gives -12, braking. It is read before the engine check below, which would otherwise zero
    // the throttle and lose the braking request.
    isBraking = throttle * std::trunc(speed) < 0.f;
    BrakeEffect();
    if (!engineEnabled) throttle = 0.f;
    // Gears go before the push, because they set the gearEffect that scales it in this same step.
    ShiftGears(throttle);
    ProceedEnginePitchSound(throttle);

    // Throttle against the motion must get through even above the limit, or the car could not
    // brake there. With a limit of 100 at 110 km/h, throttle -1 fails the speed test but still
    // reaches SetWheelTorques.
    const bool against = (throttle < 0.f && speed > 0.f) || (throttle > 0.f && speed < 0.f);
    if (std::fabs(speed) < CalcMaxSpeed(speed < 0.f) || against) {
        // Braking is the tyres' work: the engine pushing against the motion would stop the car faster than
        // its grip allows.
        if (OnGround() && !isBraking) {
            const float pull = throttle * PullForce * dt * gearEffect * vehicle->Acceleration *
                               PlayerStat(static_cast<int>(StatsList::CarAcceleration));
            body->AddRelativeForce(Math::Forward * pull);
        }
        SetWheelTorques(throttle, dt);
    } else {
        // Over the limit the engine lets go: torque left on the wheels would carry the car past it.
        for (const auto& w : wheels)
            if (SimpleWheelController* wheel = w.get()) wheel->SetMotorTorque(0.f);
    }
    // The sign of the speed flips the turn in reverse, as with a real steered axle: the same steer
    // that yaws the car one way at 20 km/h yaws it the other way at -20.
    body->AddRelativeTorque(Math::Up * (Math::Sign(speed) * steer * RotateForce * dt));
    // Has to follow SetWheelTorques, which writes the brake torque of all wheels and would release
    // the locked ones again.
    ApplyHandBrake(Controls::GetButton(HandBrakeButtonName));
    vehicle->ApplyStabilization(dt * StabilizationForce);
}

// Shares the engine torque equally, so with four wheels each gets a quarter. Motor and brake are
// written together in both cases, so neither keeps a value from the other state.
void CarController::SetWheelTorques(float throttle, float dt) {
    const float count = static_cast<float>(std::max<size_t>(1, wheels.size()));
    for (const auto& w : wheels) {
        SimpleWheelController* wheel = w.get();
        if (!wheel) continue;
        if (isBraking) {
            wheel->SetMotorTorque(0.f);
            wheel->SetBrakeTorque(PullForce);
        } else {
            wheel->SetMotorTorque(dt * throttle * EngineTorque / count);
            wheel->SetBrakeTorque(0.f);
        }
    }
}

// The rear wheels lock while it is held; letting go hands them back to the throttle.
void CarController::ApplyHandBrake(bool held) {
    // handBrake still holds the previous step's state, so the release runs exactly once and later
    // steps leave the wheels alone. That one pass matters above the speed limit, where
    // SetWheelTorques may not run to clear the lock.
    if (!held && !handBrake) return;
    handBrake = held;
    for (const auto& w : wheels) {
        SimpleWheelController* wheel = w.get();
        if (!wheel || wheel->IsSteeringWheel) continue;
        if (held) {
            wheel->SetMotorTorque(0.f);
            // While the foot brake is on, the release leaves the torque that SetWheelTorques has
            // just set.
            wheel->SetBrakeTorque(HandBrakeTorque);
        } else if (!isBraking) {
            wheel->SetBrakeTorque(0.f);
        }
    }
}

void CarController::OnFrame() {
    if (!IsInitialized) return;
    const float angle = Controls::GetAxis(SteerAxeName) * SteerMaxAngle;
    for (const auto& w : steerWheels)
        if (SimpleWheelController* wheel = w.get()) wheel->SetSteerAngle(angle);
}

// Gear 0 serves standing and reverse. With a width of 30, gear 2 is entered above 30 km/h and left
// below 15, gear 3 entered above 60 and left below 45; the half-width gap stops the gearbox from
// flipping to and fro around one speed.
void CarController::ShiftGears(float throttle) {
    const float dt = Engine::Time::deltaTime();
    shiftGearTimer -= dt;
    // While the pause after a shift lasts, gearEffect does not recover either, so the weaker pull
    // of an upshift is felt for that whole time.
    if (shiftGearTimer > 0.f) return;
    if (std::fabs(speed) < 0.1f || std::fabs(throttle) < 0.2f) return;
    const float w = speedToNextGear;
    if (w <= 0.f) return;
    int g = currGear;
    const float gf = static_cast<float>(g);
    // Recovery rate of the pull: it falls as the gear and the position within it rise. In gear 2
    // of 5 at 45 km/h with a width of 30 it is 1 - 0.5 * (0.4 + 0.5) = 0.55. Past the end of the
    // last gear it can turn negative, hence the absolute value in the Lerp.
    float k = 1.f - 0.5f * (gf / GearsCount + (speed - (gf - 1.f) * w) / w);
    if (g != 0 && speed <= 0.f) {
        g = 0;
        shiftGearTimer = shiftGearTimeOut;
        k = 1.f;
    } else if (speed > w && g < GearsCount && speed > gf * w) {
        ++g;
        gearEffect = 0.5f;
        shiftGearTimer = shiftGearTimeOut;
    } else if (g >= 2 && speed + 0.5f * w < (gf - 1.f) * w) {
        --g;
        shiftGearTimer = shiftGearTimeOut;
    }
    currGear = g;
    gearEffect = Math::Lerp(gearEffect, 1.f, std::fabs(k) * dt);
}

// reducePitch remembers that the pitch was let down by coasting or braking. When the throttle
// returns, the pitch climbs smoothly until it is within 0.01 of the target, and only then follows
// it directly, which avoids an audible jump.
void CarController::ProceedEnginePitchSound(float throttle) {
    Engine::AudioSource* engine = EngineAudioSource.get();
    if (!MainRigidbody || !engine) return;
    const float dt = Engine::Time::deltaTime();
    const float w = speedToNextGear > 0.f ? speedToNextGear : 1.f;
    averageSpeed = Math::Lerp(averageSpeed, speed, dt);
    const float p = carSpecific ? carSpecific->PitchOffset : 0.f;
    float low, high, target;
    if (currGear <= 1) {
        low = p + 0.4f;
        high = p + 1.5f;
        // With no offset and a width of 30, an average of 15 km/h gives 0.4 + 0.5 * 0.4 = 0.6. The
        // absolute value lets the pitch rise in reverse as well.
        target = low + (std::fabs(averageSpeed) / w + p) * low;
    } else {
        low = p + 0.45f;
        high = p + 2.f;
        target = averageSpeed / (static_cast<float>(currGear) * w) + p;
    }
    // Keeps the value from before this step, so lifting off the throttle falls through to the last
    // branch and lowers the pitch rather than chasing the target.
    bool r = reducePitch;
    if (std::fabs(throttle) < 0.1f) {
        reducePitch = true;
        r = false;
    } else {
        ProceedEngineSound(currGear);
    }
    float& pitch = engine->pitch;
    if (isBraking) {
        reducePitch = true;
        pitch = Math::Lerp(pitch, low, 5.f * dt);
    } else if (r) {
        pitch = std::clamp(Math::Lerp(pitch, target, 5.f * dt), low, high);
        if (std::fabs(pitch - target) < 0.01f) reducePitch = false;
    } else if (!reducePitch) {
        if (OnGround())
            pitch = std::clamp(target, low, high);
        else
            pitch = Math::Lerp(pitch, high * 0.5f, high * dt);
    } else {
        pitch = Math::Lerp(pitch, low, 5.f * dt);
    }
}

void CarController::ProceedEngineSound(int id) {
    Engine::AudioSource* engine = EngineAudioSource.get();
    // A car without a sound set drives in silence.
    if (!engine || engineSounds.empty()) return;
    // Gears beyond the last clip share it: with three clips, gear 5 plays index 2, and moving
    // between such gears changes no clip and makes no shift sound.
    const int index = std::clamp(id, 0, static_cast<int>(engineSounds.size()) - 1);
    const std::shared_ptr<Engine::AudioClip>& clip = engineSounds[static_cast<size_t>(index)];
    if (!clip) return;
    if (engine->clip != clip) {
        if (gearShiftSound && currentEngineClip >= 0)
            if (PointSoundManager* sounds = PointSoundManager::Instance())
                sounds->PlaySoundAtPoint(transform().position(), gearShiftSound, 1.f);
        engine->clip = clip;
        engine->Play();
    }
    currentEngineClip = index;
    if (!engine->isPlaying()) engine->Play();
}

// Acts on changes only. The brake sound starts if braking begins above one gear width, and once
// started it runs on below that speed until braking ends or a wheel leaves the ground. A model
// without taillights returns first, leaving the brake sound untouched too.
void CarController::BrakeEffect() {
    CarSpecific* model = carSpecific.get();
    if (!model || model->Taillights.empty()) return;
    if (Engine::AudioSource* brake = BrakeAudioSource.get()) {
        if (brake->isPlaying() != isBraking) {
            if (std::fabs(speed) > speedToNextGear && isBraking)
                brake->Play();
            else
                brake->Stop();
        }
        if (!OnGround()) brake->Stop();
    }
    // The first light stands for the state of them all, so the others are switched only when it
    // differs from the braking flag.
    Engine::SceneObject* first = model->Taillights.front().get();
    if (first && first->activeSelf() != isBraking)
        for (const auto& light : model->Taillights)
            if (Engine::SceneObject* l = light.get()) l->SetActive(isBraking);
}

void CarController::Particles(const Engine::Collision& collision) {
    if (collision.contacts.empty() || !ScratchParticles || !PoolManager::InstanceExists()) return;
    const Engine::ContactPoint& first = collision.contacts.front();
    const Engine::Vector3 n = first.normal;
    const Engine::Vector3 v = collision.relativeVelocity;
    // Direction of the slide along the surface, which is the relative velocity without its part
    // along the normal. For normal (0, 1, 0) and velocity (3, -4, 0) it is (1, 0, 0); the tests
    // below then compare 3 with the minimum speed and 0.6 with the angle limit, so steep hits
    // throw no sparks.
    const Engine::Vector3 t = Math::Normalized(Math::Cross(Math::Cross(n, v), n));
    if (std::fabs(Math::Dot(t, v)) <= minScratchVelocity ||
        Math::Dot(t, Math::Normalized(v)) <= normalizedImpactAngle)
        return;
    PoolManager& pool = PoolManager::Instance();
    Engine::SceneObject* sparks = pool.GetFromPool(*ScratchParticles, first.point, Math::LookRotation(t + v));
    pool.ReturnToPoolWithDelay(sparks, ScratchLifetime);
}

// --- stopping and leaving ----------------------------------------------------------------------------------

void CarController::StopVehicle(bool inMoment) {
    if (inMoment)
        if (Engine::Rigidbody* body = MainRigidbody.get()) body->SetVelocity(Engine::Vector3(0.f));
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) wheel->SetBrakeTorque(BrakeTorque);
    if (VehicleStatus* status = vehicleStatus.get())
        if (Engine::Collider* collider = status->MainCollider.get())
            collider->material = standartFrictionMaterial;
}

void CarController::Drowning() {
    if (!inited) return;
    VehicleController::Drowning();
    if (Engine::AudioSource* engine = EngineAudioSource.get()) engine->Stop();
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) wheel->SetBrakeTorque(BrakeTorque);
}

void CarController::DeInit(Callback callbackAfterDeInit) {
    StopVehicle(false);
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) wheel->PlayerInThisVehicle = false;
    if (Engine::AudioSource* engine = EngineAudioSource.get()) engine->Stop();
    if (Engine::AudioSource* brake = BrakeAudioSource.get()) brake->Stop();
    // Ends OnPhysicsStep and OnFrame for this car at once, even when the base DeInit waits for the
    // animation.
    IsInitialized = false;
    wheels.clear();
    steerWheels.clear();
    engineEnabled = true;
    handBrake = false;
    Engine::Rigidbody* body = MainRigidbody.get();
    Game::Vehicle::DrivableVehicle* vehicle =
        body ? body->GetComponent<Game::Vehicle::DrivableVehicle>() : DrivableVehicle.get();
    CarSpecific* model = carSpecific.get();
    Engine::Animator* animator = model ? model->CarAnimator.get() : nullptr;
    if (animator && vehicle && vehicle->AnimateGetInOut) {
        animator->SetBool(CarSpecific::EnterInCarAnimatorBool, false);
        animator->SetTrigger(CarSpecific::LeftDoorOpenTrigger);
        deInitAction = std::move(callbackAfterDeInit);
        // The callback is parked until DeferredDeInit runs, so the caller hears of the exit only
        // after the get-out time, whereas the branch without animation passes it on immediately.
        deInitPending = true;
        // Not a routine of this component: the car may be taken back to the pool meanwhile, which stops
        // everything under it, and the controller must still go home then.
        scene().routines().Start(InvokeDeferredDeInit(model->GetOutAnimationTime, this), &deferredOwner);
    } else {
        VehicleController::DeInit(std::move(callbackAfterDeInit));
    }
    inited = false;
}

// The reference is taken by value, so it lives in the coroutine across the wait, and it is looked
// up again afterwards because the controller may be gone by then.
Engine::Routine CarController::InvokeDeferredDeInit(float seconds, Engine::Ref<CarController> self) {
    co_await Engine::WaitSeconds{seconds};
    if (CarController* c = self.get()) c->DeferredDeInit();
}

// Runs at most once per DeInit. The flag is cleared and the callback moved out before the base
// call, so anything that call sets off finds no pending work left here.
void CarController::DeferredDeInit() {
    if (!deInitPending) return;
    deInitPending = false;
    Callback action = std::move(deInitAction);
    deInitAction = nullptr;
    VehicleController::DeInit(std::move(action));
}

} // namespace Game::Vehicle
