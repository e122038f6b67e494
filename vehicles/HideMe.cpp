/*
 * Works out each frame whether the models should be hidden from the hero's seat and vehicle type,
 * and switches them only when the answer changes.
 */
#include "vehicles/HideMe.h"

#include "character/interaction/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

void HideMe::OnFrame() {
    bool hidden = false;
    if (PlayerInteractionsManager* m = PlayerInteractionsManager::Instance(); m && m->sitInVehicle) {
        Engine::SceneObject* last = m->LastDrivableVehicle.get();
        const DrivableVehicle* vehicle = last ? last->GetComponent<DrivableVehicle>() : nullptr;
        // A last vehicle that is gone or has no DrivableVehicle also hides the models.
        hidden = !vehicle || vehicle->GetVehicleType() != VehicleType::Motorbike;
    }
    if (hidden == isHiden) return;
    for (const auto& model : Models)
        if (Engine::SceneObject* o = model.get()) o->SetActive(!hidden);
    isHiden = hidden;
}

} // namespace Game::Vehicle
