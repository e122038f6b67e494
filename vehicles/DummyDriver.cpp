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

void DummyDriver::InitOutOfVehicle(bool /*force*/, HitEntity* disturber, bool isReplaceOnRagdoll) {
    if (!driverOnVehicle) return;
    if (isReplaceOnRagdoll) {
        DropRagdoll(disturber, -transform().forward(), false, false, 0.f);
        return;
    }
    driverOnVehicle = false;
    if (!exitLogged) {
        exitLogged = true;
        Engine::Log::Info("the NPC driver's walk away from the vehicle comes with the NPC drivers", gameObject().name());
    }
}

} // namespace Game::Vehicle
