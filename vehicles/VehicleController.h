#pragma once
// Base of every driving controller. A controller is a pooled object that exists on a vehicle only while
// the player drives it: the body's Drive takes it from the pool and calls Init, the body's GetOut calls
// DeInit(callback) and the callback gives it back. The base switches the controls and the camera to the
// vehicle, brings in the model's data, runs the engine sound, keeps the hero's stats ticking and handles
// deep water.
#include <functional>
#include <string>

#include "camera/modes/CameraModeType.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "vehicles/VehicleType.h"

namespace Game {
class Player;
}

namespace Game::Vehicle {

class DrivableVehicle;
class VehicleSpecific;

class VehicleController : public Engine::Component {
    VANTAGE_COMPONENT("VehicleController")
public:
    using Callback = std::function<void()>;
    static constexpr const char* kDrowningMessage = "You are drowning.";

    CameraModes::Type CameraModeType = CameraModes::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";
    Game::VehicleType VehicleType = Game::VehicleType::Car;
    Engine::Ref<Engine::AudioSource> EngineAudioSource;
    Engine::Ref<Engine::AudioSource> BrakeAudioSource;
    Engine::Ref<Game::Player> player;
    bool IsInitialized = false;
    Engine::Ref<Engine::Rigidbody> MainRigidbody;
    Engine::Ref<Game::Vehicle::DrivableVehicle> DrivableVehicle;
    Engine::Vector3 primordialCenterOfMass{0.f};
    Engine::Ref<Game::Vehicle::VehicleSpecific> VehicleSpecific;

    virtual Game::VehicleType GetVehicleType() const { return VehicleType; }
    virtual void Init(Game::Vehicle::DrivableVehicle* drivableVehicle);
    virtual void Animate(Game::Vehicle::DrivableVehicle* /*drivableVehicle*/) {}
    virtual void DeInit() { DeInit(Callback{}); }
    void OnPhysicsStep() override;
    virtual void DeInit(Callback callbackAfterDeInit);
    virtual void StopVehicle(bool /*inMoment*/) {}
    virtual void Particles(const Engine::Collision& /*collision*/) {}
    virtual void EnableEngine() { engineEnabled = true; }
    virtual void DisableEngine() { engineEnabled = false; }
    virtual bool EnabledToExit() { return true; }
    virtual void DropFrom() {}
    virtual void Drowning() { DisableEngine(); }
    virtual void SetCameraFollowTarget(Game::Vehicle::DrivableVehicle* drivableVehicle);

    bool EngineEnabled() const { return engineEnabled; }

    template <class B> static void Describe(B& t) { DescribeController(t); }
    template <class B> static void DescribeController(B& t) {
        t.Field("CameraModeType", &VehicleController::CameraModeType);
        t.Field("ConfigName", &VehicleController::ConfigName);
        t.Field("VehicleType", &VehicleController::VehicleType);
        t.Field("EngineAudioSource", &VehicleController::EngineAudioSource);
        t.Field("BrakeAudioSource", &VehicleController::BrakeAudioSource);
    }

protected:
    // The base physics step: the hero's regeneration and the drowning check.
    void BaseStep();
    // The drowning check alone, for kinds whose riders do not regenerate in the saddle.
    void CheckDrowning();

    bool engineEnabled = true;
    // The engine is off because of deep water (it comes back on when the car is out of it).
    bool drowning = false;

private:
    static inline bool missingCameraModeLogged = false;
};

} // namespace Game::Vehicle
