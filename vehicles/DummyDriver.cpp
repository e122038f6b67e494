#include "vehicles/DummyDriver.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Game::Vehicle {

void DummyDriver::DropRagdoll(HitEntity* /*disturber*/, const Engine::Vector3& /*direction*/,
                              bool /*canWakeUp*/, bool /*isOnWater*/, float /*waterHight*/) {
    if (!driverOnVehicle) return;
    driverOnVehicle = false;
    if (!droppedLogged) {
        droppedLogged = true;
        Engine::Log::Info("the thrown-out NPC driver's ragdoll comes with the NPC drivers",
                          gameObject().name());
    }
}

} // namespace Game::Vehicle
