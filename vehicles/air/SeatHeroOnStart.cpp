#include "vehicles/air/SeatHeroOnStart.h"

#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "engine/platform/Log.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleController.h"

namespace Game::Vehicle {

// On the first frame rather than at start: the body sets itself up in its own start.
void SeatHeroOnStart::OnFrame() {
    if (seated) return;
    seated = true;
    Engine::SceneObject* target = Vehicle.get();
    auto* vehicle = target ? target->GetComponent<DrivableVehicle>() : nullptr;
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    Game::Player* hero = interactions ? interactions->Player() : nullptr;
    if (!vehicle || !hero) {
        Engine::Log::Error("SeatHeroOnStart: Vehicle names no vehicle, or the scene has no hero", gameObject().name());
        return;
    }
    interactions->LastDrivableVehicle = &vehicle->gameObject();
    interactions->inVehicle = true;
    interactions->sitInVehicle = true;
    vehicle->Drive(hero);
    // As the interactions manager does right after seating him: the door or cabin plays.
    if (VehicleController* flight = vehicle->Controller()) flight->Animate(vehicle);
}

} // namespace Game::Vehicle
