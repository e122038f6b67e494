/*
 * Supplies stick reading and a ground test that hold no state of their own.
 */
#include "vehicles/air/HoverFlight.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "ui/controls/Controls.h"

namespace Game::Vehicle {

HoverFlight::Stick HoverFlight::ReadStick() {
    Stick s;
    s.x = Controls::GetAxis(XAccelerationAxisName);
    // The sign is flipped: an axis value of 1 arrives as z = -1.
    s.z = -Controls::GetAxis(ZAccelerationAxisName);
    s.vertical = Controls::GetAxis(VerticalMovementAxisName);
    return s;
}

bool HoverFlight::GroundBelow(const Engine::Transform& body, std::uint32_t groundLayerMask) {
    const Engine::Vector3 up = body.up();
    // Starts above the body's position, so the reach below it is the ray distance minus the lift.
    return Engine::Physics::Raycast(body.position() + up * GroundCheckLift, -up, GroundCheckRayDistance,
                                    groundLayerMask, Engine::QueryTriggerInteraction::Ignore);
}

} // namespace Game::Vehicle
