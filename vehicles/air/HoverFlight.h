#pragma once
// What the helicopter and the older plane fly alike: the same stick axes, the same short ray under the
// body for the ground, and the same figures for a craft its pilot leaves.
#include <cstdint>

namespace Engine {
class Transform;
}

namespace Game::Vehicle {

struct HoverFlight {
    static constexpr const char* XAccelerationAxisName = "Vertical";
    static constexpr const char* ZAccelerationAxisName = "Horizontal";
    static constexpr const char* VerticalMovementAxisName = "Vertical_Heli";
    static constexpr float GroundCheckRayDistance = 1.f;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float EvacuationForce = 2.f;
    static constexpr float GroundCheckLift = 0.2f;
    static constexpr float LeftAngularDrag = 0.05f;

    // Pitch, roll (the horizontal axis turned round) and climb.
    struct Stick {
        float x = 0.f;
        float z = 0.f;
        float vertical = 0.f;
    };
    static Stick ReadStick();
    // Ground within the ray's reach under the body, along the body's own up.
    static bool GroundBelow(const Engine::Transform& body, std::uint32_t groundLayerMask);
};

} // namespace Game::Vehicle
