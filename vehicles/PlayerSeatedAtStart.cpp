/*
 * On its first frame sets the interactions' vehicle state by hand, starts the drive and switches
 * the hero's object off.
 */
#include "vehicles/PlayerSeatedAtStart.h"

#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "engine/platform/Log.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleController.h"

namespace Game::Vehicle {

// On the first frame, once every object of the scene has started.
void PlayerSeatedAtStart::OnFrame() {
    if (seated) return;
    // Set before the checks, so a missing vehicle or hero is logged once and not tried again on
    // later frames.
    seated = true;
    DrivableVehicle* vehicle = Vehicle.get();
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    Game::Player* hero = interactions ? interactions->Player() : nullptr;
    if (!vehicle || !hero) {
        Engine::Log::Error("PlayerSeatedAtStart: no vehicle or no hero to seat (field Vehicle)", gameObject().name());
        return;
    }
    // The interactions' state is filled in before Drive runs, so code reached from there already
    // finds the hero seated.
    interactions->LastDrivableVehicle = &vehicle->gameObject();
    interactions->inVehicle = true;
    interactions->sitInVehicle = true;
    vehicle->Drive(hero);
    if (VehicleController* controller = vehicle->Controller()) controller->Animate(vehicle);
    hero->transform().SetPosition(vehicle->transform().position());
    hero->gameObject().SetActive(false);
}

} // namespace Game::Vehicle
