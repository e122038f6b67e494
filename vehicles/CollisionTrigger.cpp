/*
 * Reports to the autopilot found among its parents the solid colliders that stay inside the
 * sensor, if their layer is in the mask.
 */
#include "vehicles/CollisionTrigger.h"

#include "vehicles/Autopilot.h"

namespace Game::Vehicle {

void CollisionTrigger::FindAutopilot() { autopilot = GetComponentInParent<Autopilot>(); }

void CollisionTrigger::OnTriggerStay(Engine::Collider& other) {
    Autopilot* pilot = autopilot.get();
    if (!pilot || other.isTrigger) return;
    const int layer = other.gameObject().layer();
    // The range is checked first, as shifting a 32-bit value by a negative count or by 32 is
    // undefined. Layer 3 tests bit 8.
    if (layer < 0 || layer > 31 || (TriggerLayers & (1u << layer)) == 0) return;
    pilot->OnSensorStay(other, SensorType);
}

} // namespace Game::Vehicle
