/*
 * Declares a vehicle controller that runs between Init and DeInit, with OnPhysicsStep and OnFrame
 * as its repeated hooks. Left and right are kept apart throughout: wheels, gears, track bones,
 * renderers and spin values come in pairs, and the private helpers take one row at a time.
 * CalculateWheelsTransform can change the spin list it is given, while TurnGears, ScrollTrack and
 * MiddleSpin take theirs as read-only. Tuning values pass through Describe; references to the
 * model's parts and the running state do not.
 */
#pragma once
// Drives the tank the player sits in as a differential on its two tracks: the throttle turns both rows of
// wheels, steering adds to one row and takes from the other, and a small yaw torque helps the turn. It
// rolls the road wheels and track bones over the ground, scrolls the track textures, runs the engine sound
// by the tracks' speed, and shows the exhaust and the dust at the wheels.
#include <string>
#include <vector>

#include "core/audio/AudioClipField.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "vehicles/VehicleController.h"
#include "vehicles/tank/TorqueCurve.h"

namespace Game::Vehicle {

class TankController : public VehicleController {
    VANTAGE_COMPONENT("TankController")
public:
    // These constants are compiled in and are not passed to Describe, so a change to one affects
    // every tank. What should differ from tank to tank belongs in the fields below.
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr float MaxAngularVelocity = 5.f;
    static constexpr float RpmMultipler = 6.f;
    static constexpr float OffsetReducer = 1000.f;
    static constexpr float MaxWheelRpm = 1000.f;
    static constexpr float SmoothBrakeTorqueReducer = 5.f;
    static constexpr float SmoothBrakeSpeed = 25.f;
    static constexpr float MinSpeedToHardBrake = 50.f;
    static constexpr float SpeedToReversing = 50.f;
    static constexpr float AccelerationReducer = 10.f;
    static constexpr float ToShowSpeedMultipler = 3.f;
    static constexpr float EngineRpmMultipler = 5.f;
    static constexpr float DustInitMinSpeed = 10.f;
    static constexpr float NormalExhaustMaxSpeed = 15.f;
    static constexpr float DeInitBrakeMultipler = 10.f;
    static constexpr float MoveDownRpm = -10.f;
    static constexpr float ReverseMaxSpeed = 30.f;

    // The wheel, gear and bone lists, the track renderers and ExhaustGasPoint are not passed to
    // Describe, so code has to fill them; they do not arrive with the tuning values.
    std::vector<Engine::Ref<Engine::SceneObject>> WheelTransformLeft, WheelTransformsRight;
    std::vector<Engine::Ref<Engine::WheelCollider>> WheelCollidersLeft, WheelCollidersRight;
    std::vector<Engine::Ref<Engine::SceneObject>> UselessGearTransformsLeft, UselessGearTransformsRight;
    std::vector<Engine::Ref<Engine::SceneObject>> TrackBoneTransformsLeft, TrackBoneTransformsRight;
    Engine::Ref<Engine::Renderer> TrackObjectLeft, TrackObjectRight;
    Engine::Ref<Engine::SceneObject> ExhaustGasPoint;
    float TrackOffset = 0.05f;
    float TrackScrollSpeedMultipler = 1.f;
    // Read in straight lines between keys: with keys (0, 1) and (80, 0.5), a reading at 40 gives 1
    // + (0.5 - 1) * 40 / 80 = 0.75, and beyond 80 it stays 0.5. Without keys it reads 1, which as
    // a factor changes nothing.
    TorqueCurve EngineTorqueCurve;
    float EngineTorque = 250.f;
    float BrakeTorque = 250.f;
    float MinEngineRPM = 1000.f;
    float MaxEngineRPM = 5000.f;
    float MaxSpeed = 80.f;
    float SteerTorque = 3.f;
    Engine::Ref<Engine::AudioSource> EngineRunningAudioSource;
    // Held by shared ownership, so the clip lives at least as long as this field points to it. The
    // source that plays it is a scene object's component and is held by Ref instead.
    std::shared_ptr<Engine::AudioClip> EngineRunningAudioClip;
    std::string ExhaustVisualEffect = "Phased_Effect/Engine_Exhaust/Tank";
    std::string IdleExhaustGrade = "Smoke/Light";
    std::string MovingExhaustGrade = "Smoke/Medium";
    std::string WheelSlipVisualEffect = "Object_Based/Vehicle_Based/Tank_Wheel_Dust";
    bool reversing = false;
    std::vector<Engine::Ref<Engine::WheelCollider>> allWheelColliders;
    // One list for each side, so that the two tracks can turn at different speeds or in opposite
    // directions.
    std::vector<float> rotationValueLeft, rotationValueRight;
    float speed = 0.f;
    float defSteerAngle = 0.f;
    float acceleration = 0.f;
    float lastVelocity = 0.f;
    float engineRPM = 0.f;
    float motorInput = 0.f;
    float steerInput = 0.f;
    float currentVolume = 1.f;

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Tank; }
    void Init(Game::Vehicle::DrivableVehicle* drivableVehicle) override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    using VehicleController::DeInit;
    // Declaring this overload alone would hide any other DeInit of the base class, which is why
    // the using-declaration above brings the base names back into view.
    void DeInit(Callback callbackAfterDeInit) override;
    void DisableEngine() override;
    void Drowning() override;

    // Torque of one wheel of a row; `side` +1 for the left row, -1 for the right one.
    float RowWheelTorque(const Engine::WheelCollider& wheel, float side) const;
    // Brake torque every wheel gets now.
    float WheelBrakeTorque() const;
    // Subscribed to the game-sound volume now (the handler is removed when the ride ends).
    bool ListensToGameSound() const { return gameSoundListener != 0; }

    // The base's fields are described first, then the tank's own. Each key is a string apart from
    // the member, so renaming a member does not rename its key, and changing a key cuts it off
    // from values stored under the old one. The odd spellings in the keys therefore have to stay
    // as they are.
    template <class B> static void Describe(B& t) {
        DescribeController(t);
        t.Field("TrackOffset", &TankController::TrackOffset);
        t.Field("TrackScrollSpeedMultipler", &TankController::TrackScrollSpeedMultipler);
        t.Field("EngineTorqueCurve", &TankController::EngineTorqueCurve);
        t.Field("EngineTorque", &TankController::EngineTorque);
        t.Field("BrakeTorque", &TankController::BrakeTorque);
        t.Field("MinEngineRPM", &TankController::MinEngineRPM);
        t.Field("MaxEngineRPM", &TankController::MaxEngineRPM);
        t.Field("MaxSpeed", &TankController::MaxSpeed);
        t.Field("SteerTorque", &TankController::SteerTorque);
        t.Field("EngineRunningAudioSource", &TankController::EngineRunningAudioSource);
        t.Field("EngineRunningAudioClip", &TankController::EngineRunningAudioClip);
        t.Field("ExhaustVisualEffect", &TankController::ExhaustVisualEffect);
        t.Field("IdleExhaustGrade", &TankController::IdleExhaustGrade);
        t.Field("MovingExhaustGrade", &TankController::MovingExhaustGrade);
        t.Field("WheelSlipVisualEffect", &TankController::WheelSlipVisualEffect);
    }

private:
    void TurnGears(const std::vector<Engine::Ref<Engine::SceneObject>>& gears,
                   const std::vector<Engine::Ref<Engine::WheelCollider>>& row, const std::vector<float>& spin);
    // The underscore keeps the name apart from the Engine namespace. A member called plain Engine
    // would hide that namespace inside this class, where nearly every declaration uses it.
    void Engine_();
    void Braking();
    void Inputs(float dt);
    void PerformVisualEffects();
    void StopEffects();
    void CalculateWheelsTransform(const std::vector<Engine::Ref<Engine::WheelCollider>>& row,
                                  const std::vector<Engine::Ref<Engine::SceneObject>>& roadWheels,
                                  const std::vector<Engine::Ref<Engine::SceneObject>>& bones,
                                  std::vector<float>& spin, float dt);
    void ScrollTrack(Engine::Renderer* track, const std::vector<float>& spin);
    void EngineSound(float dt);
    void StopListeningToGameSound();
    static float MiddleSpin(const std::vector<float>& spin);

    // Zero means no subscription, and ListensToGameSound tests just that. Whoever removes the
    // handler must also set this back to 0.
    uint64_t gameSoundListener = 0;
};

} // namespace Game::Vehicle
