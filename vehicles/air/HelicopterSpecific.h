#pragma once
// A helicopter model's own data: the cabin's animator and how long the pilot takes to climb out.
#include "engine/animation/Animator.h"
#include "vehicles/VehicleSpecific.h"

namespace Game::Vehicle {

class HelicopterSpecific : public VehicleSpecific {
    VANTAGE_COMPONENT("HelicopterSpecific")
public:
    static constexpr const char* EnterInBool = "EnterIn";
    static constexpr const char* OpenTrigger = "Open";

    Engine::Ref<Engine::Animator> CabinAnimator;
    // Also how long the controller stays on the craft after the pilot left: at least the jump-out's 2.7 s.
    float GetOutAnimationTime = 3.f;

    template <class B> static void Describe(B& t) {
        DescribeSpecific(t);
        t.Field("CabinAnimator", &HelicopterSpecific::CabinAnimator);
        t.Field("GetOutAnimationTime", &HelicopterSpecific::GetOutAnimationTime);
    }
};

} // namespace Game::Vehicle
