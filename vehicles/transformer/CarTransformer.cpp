/*
 * Copies health, defence and kill reward from the robot prefab's HitEntity to the status of the
 * car on this object. If either side is missing it logs an error and leaves the car's values as
 * they were.
 */
#include "vehicles/transformer/CarTransformer.h"

#include "character/body/HitEntity.h"
#include "engine/platform/Log.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleStatus.h"

namespace Game::Vehicle {

// The result points into the prefab itself, so callers should read or copy from it; a write would
// change the template.
HitEntity* CarTransformer::RobotTemplateStatus() const {
    const Engine::SceneObject* robot = NPCRobotPrefab.get();
    return robot ? robot->GetComponentInChildren<HitEntity>(true) : nullptr;
}

void CarTransformer::TakeOverRobotStats() {
    const HitEntity* robot = RobotTemplateStatus();
    auto* body = GetComponent<DrivableVehicle>();
    VehicleStatus* status = body ? body->GetVehicleStatus() : nullptr;
    if (!robot || !status) {
        Engine::Log::Error("CarTransformer: NPCRobotPrefab names no damageable robot, or the car has no status",
                           gameObject().name());
        return;
    }
    status->Health = robot->Health;
    // Runs after the copy, because the assignment would overwrite anything it had set up.
    status->Health.Setup();
    status->Defence = robot->Defence;
    status->ExperienceForAKill = robot->ExperienceForAKill;
}

} // namespace Game::Vehicle
