#pragma once
// The two-legged mech: side turns of 90 degrees on buttons and a turn about on the stick held back, each
// with its own sound.
#include "vehicles/mech/MechController.h"

namespace Game::Mech {

class MechBigfootController : public MechController {
    VANTAGE_COMPONENT("MechBigfootController")
public:
    static constexpr float turnBackInputValue = -0.8f;

    std::shared_ptr<Engine::AudioClip> toSideRotation;
    std::shared_ptr<Engine::AudioClip> toBackRotation;

    void Init(Vehicle::DrivableVehicle* drivableVehicle) override;
    void Footsteps() override;

    template <class B> static void Describe(B& t) {
        DescribeMech(t);
        t.Field("toSideRotation", &MechBigfootController::toSideRotation);
        t.Field("toBackRotation", &MechBigfootController::toBackRotation);
    }
};

} // namespace Game::Mech
