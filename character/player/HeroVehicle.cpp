/*
 * Answers questions about the hero's vehicle by forwarding them to the interactions manager, so
 * callers need neither its type nor a null check. Without a manager the requests to exit or forget
 * do nothing.
 */
#include "character/player/HeroVehicle.h"

#include "character/interaction/PlayerInteractionsManager.h"
#include "character/interaction/PlayerInteractionsService.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

namespace Game::HeroVehicle {

bool InVehicle() {
    // The manager's own flag wins; the service interface is asked only when there is no manager.
    if (PlayerInteractionsManager* m = PlayerInteractionsManager::Instance()) return m->inVehicle;
    IPlayerInteractions* interactions = IPlayerInteractions::Instance();
    return interactions && interactions->InVehicle();
}

Engine::SceneObject* LastVehicleObject() {
    PlayerInteractionsManager* m = PlayerInteractionsManager::Instance();
    return m ? m->LastDrivableVehicle.get() : nullptr;
}

void InstantExit(bool withAnimation) {
    if (PlayerInteractionsManager* m = PlayerInteractionsManager::Instance()) m->InstantExitVehicle(withAnimation);
}

void ForgetLastVehicle() {
    if (PlayerInteractionsManager* m = PlayerInteractionsManager::Instance()) m->ResetLastDrivableVehicle();
}

bool HasComponentNamed(const Engine::SceneObject& object, std::string_view typeName) {
    for (const auto& c : object.components())
        if (!c->destroying() && c->type().name() == typeName) return true;
    return false;
}

} // namespace Game::HeroVehicle
