#include "character/player/HeroVehicle.h"

#include "character/interaction/PlayerInteractionsManager.h"
#include "character/interaction/PlayerInteractionsService.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

namespace Game::HeroVehicle {

namespace {

// Getting out at once and forgetting the vehicle come with the interaction work.
template <class M> void InstantExitOf(M& m, bool withAnimation) {
    if constexpr (requires { m.InstantExitVehicle(withAnimation); }) m.InstantExitVehicle(withAnimation);
}

template <class M> void ForgetOf(M& m) {
    if constexpr (requires { m.ResetLastDrivableVehicle(); }) m.ResetLastDrivableVehicle();
}

} // namespace

bool InVehicle() {
    if (PlayerInteractionsManager* m = PlayerInteractionsManager::Instance()) return m->inVehicle;
    IPlayerInteractions* interactions = IPlayerInteractions::Instance();
    return interactions && interactions->InVehicle();
}

Engine::SceneObject* LastVehicleObject() {
    PlayerInteractionsManager* m = PlayerInteractionsManager::Instance();
    return m ? m->LastDrivableVehicle.get() : nullptr;
}

void InstantExit(bool withAnimation) {
    if (PlayerInteractionsManager* m = PlayerInteractionsManager::Instance()) InstantExitOf(*m, withAnimation);
}

void ForgetLastVehicle() {
    if (PlayerInteractionsManager* m = PlayerInteractionsManager::Instance()) ForgetOf(*m);
}

bool HasComponentNamed(const Engine::SceneObject& object, std::string_view typeName) {
    for (const auto& c : object.components())
        if (!c->destroying() && c->type().name() == typeName) return true;
    return false;
}

} // namespace Game::HeroVehicle
