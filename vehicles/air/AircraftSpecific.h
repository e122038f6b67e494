#pragma once
// A plane model's own data: the door's animator and how long the pilot takes to climb out.
#include "engine/animation/Animator.h"
#include "vehicles/VehicleSpecific.h"

namespace Game::Vehicle {

class AircraftSpecific : public VehicleSpecific {
    VANTAGE_COMPONENT("AircraftSpecific")
public:
    static constexpr const char* EnterInCarBool = "EnterInCar";
    static constexpr const char* LeftOpenTrigger = "LeftOpen";

    Engine::Ref<Engine::Animator> CarAnimator;
    float GetOutAnimationTime = 3.f;

    template <class B> static void Describe(B& t) {
        DescribeSpecific(t);
        t.Field("CarAnimator", &AircraftSpecific::CarAnimator);
        t.Field("GetOutAnimationTime", &AircraftSpecific::GetOutAnimationTime);
    }
};

} // namespace Game::Vehicle
