#include "npc/sensors/NPCSensor.h"

#include "core/utils/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "npc/DriverStatus.h"
#include "npc/smart/SmartHumanoidController.h"
#include "vehicles/VehicleDriverSource.h"

namespace Game {

namespace {

// The vehicle status on the object or above it, if any.
HitEntity* VehicleStatusAbove(Engine::SceneObject& object) {
    for (Engine::Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* status = dynamic_cast<HitEntity*>(component.get());
                status && dynamic_cast<Vehicle::IVehicleDriverSource*>(status))
                return status;
    return nullptr;
}

} // namespace

SmartHumanoidController* NPCSensor::InitedController() const {
    SmartHumanoidController* controller = SmartNpcController.get();
    return controller && controller->IsInited() ? controller : nullptr;
}

void NPCSensor::OnTriggerEnter(Engine::Collider& other) {
    SmartHumanoidController* controller = InitedController();
    // Other NPCs' sensors are not the NPCs themselves.
    if (!controller || other.isTrigger) return;
    Engine::SceneObject& object = other.gameObject();
    HitEntity* entity = object.GetComponentInParent<HitEntity>();
    HitEntity* vehicle = VehicleStatusAbove(object);
    if (entity && entity != vehicle) controller->AddTarget(entity, false);
    if (vehicle) {
        auto* source = dynamic_cast<Vehicle::IVehicleDriverSource*>(vehicle);
        if (auto* seat = dynamic_cast<DriverStatus*>(source->GetVehicleDriver())) {
            if (!seat->InArmoredVehicle())
                controller->AddTarget(seat, true);
            else
                controller->AddTarget(vehicle, false);
        }
        if (controller->VehiclesAsTargets) controller->AddTarget(vehicle, true);
    }
}

void NPCSensor::OnTriggerExit(Engine::Collider& other) {
    SmartHumanoidController* controller = InitedController();
    if (!controller || other.isTrigger) return;
    HitEntity* entity = other.gameObject().GetComponentInParent<HitEntity>();
    if (!entity) return;
    controller->RemoveTarget(entity, true);
    if (DebugLog && GameManager::ShowDebugs) Engine::Log::Info(entity->gameObject().name(), gameObject().name());
}

} // namespace Game
