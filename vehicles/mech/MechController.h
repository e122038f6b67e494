#pragma once
// The pooled controller of a boarded mech: reads the stick and the buttons into the mech's animation,
// keeps the body upright, plays footsteps whose pace follows the walk, and ends the ride in deep water.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "vehicles/VehicleController.h"
#include "vehicles/mech/MechInputs.h"

namespace Game {
class InputManager;
}

namespace Game::Mech {

class DrivableMech;
class MechAnimationController;

class MechController : public Vehicle::VehicleController {
    VANTAGE_COMPONENT("MechController")
public:
    static constexpr const char* LaserShootStateName = "Fire";
    static constexpr const char* TurnRightButtonName = "TurnRight";
    static constexpr const char* TurnLeftButtonName = "TurnLeft";
    static constexpr float UprightToleranceDegrees = 10.f;

    std::uint32_t GroundMask = 0xFFFFFFFFu;
    std::shared_ptr<Engine::AudioClip> FootStepsClip;
    std::shared_ptr<Engine::AudioClip> IdleClip;
    std::shared_ptr<Engine::AudioClip> StadUp;
    std::shared_ptr<Engine::AudioClip> SitDown;
    float IdlePitch = 0.8f;
    float minMovePitch = 0.4f;
    float maxMovePitch = 1.2f;

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Mech; }
    void Init(Vehicle::DrivableVehicle* drivableVehicle) override;
    void OnPhysicsStep() override;
    using VehicleController::DeInit;
    void DeInit(Callback callbackAfterDeInit) override;
    virtual void Footsteps();

    static float NormalizeValue(float value, float minNewRange, float maxNewRange, float minOldRange,
                                float maxOldRange);
    // Pitch or roll read in [0, 360) above the tolerance sets both level and keeps the heading.
    static void KeepUpright(Engine::Transform& body);

    const MechInputs& Inputs() const { return inputs; }
    MechAnimationController* Animation() const { return animationController.get(); }
    float TimerForSpecialSound() const { return timerForSpecialSound; }
    // When the next step or idle sound starts, in game seconds; negative when none is waiting.
    double ScheduledSoundAt() const { return scheduledAt; }

    template <class B> static void Describe(B& t) { DescribeMech(t); }
    template <class B> static void DescribeMech(B& t) {
        DescribeController(t);
        t.Field("GroundMask", &MechController::GroundMask);
        t.Field("FootStepsClip", &MechController::FootStepsClip);
        t.Field("IdleClip", &MechController::IdleClip);
        t.Field("StadUp", &MechController::StadUp);
        t.Field("SitDown", &MechController::SitDown);
        t.Field("IdlePitch", &MechController::IdlePitch);
        t.Field("minMovePitch", &MechController::minMovePitch);
        t.Field("maxMovePitch", &MechController::maxMovePitch);
    }

protected:
    // The spider leans to the ground instead of being held level.
    virtual bool KeepsUpright() const { return true; }
    void ReadInputs();
    void PlayAtController(const std::shared_ptr<Engine::AudioClip>& clip);
    // Plays a clip on the engine source now, silencing the footsteps for its length.
    void PlaySpecialSound(const std::shared_ptr<Engine::AudioClip>& clip);
    void Schedule(const std::shared_ptr<Engine::AudioClip>& clip, float pitch, float delay);
    void RunScheduled();

    float timerForSpecialSound = 0.f;
    Engine::Ref<DrivableMech> drivableMech;
    Engine::Ref<MechAnimationController> animationController;
    Engine::Ref<Game::InputManager> inputManager;
    MechInputs inputs;

private:
    double scheduledAt = -1.0;
    std::shared_ptr<Engine::AudioClip> scheduledClip;
    float scheduledPitch = 1.f;
};

} // namespace Game::Mech
