/*
 * Picks a driver by comparing template addresses, so a spawned copy of a listed vehicle doesn't
 * match its entry.
 */
#include "world/traffic/VehicleDriversWeight.h"

#include "core/utils/GameManager.h"
#include "engine/platform/Log.h"
#include "vehicles/DummyDriver.h"

namespace Game::Traffic {

Vehicle::DummyDriver* VehicleDriversWeight::GetVehicleDriver(const Engine::SceneObject& vehicle,
                                                             std::mt19937& random) const {
    for (const VehicleDistribution& entry : VehicleDistributions) {
        if (entry.Vehicle.get() != &vehicle) continue;
        if (Engine::SceneObject* chosen = entry.Distribution.GetRandomPrefab(random))
            if (auto* driver = chosen->GetComponent<Vehicle::DummyDriver>()) return driver;
        // The first entry for the vehicle decides: if its draw gives nothing, or a template
        // without a DummyDriver, later entries aren't tried and the default is used.
        break;
    }
    if (GameManager::ShowDebugs) Engine::Log::Info("Driver for '" + vehicle.name() + "' not find", gameObject().name());
    Engine::SceneObject* fallback = DefaultDriver.get();
    return fallback ? fallback->GetComponent<Vehicle::DummyDriver>() : nullptr;
}

} // namespace Game::Traffic
