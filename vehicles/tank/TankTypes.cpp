/*
 * Registers the tank's three component types with the engine in one call; a further tank component
 * needs its own line here.
 */
#include "vehicles/tank/TankTypes.h"

#include "engine/scene/ComponentType.h"
#include "vehicles/tank/DrivableTank.h"
#include "vehicles/tank/TankController.h"
#include "vehicles/tank/TankGunController.h"

namespace Game {

void RegisterTankTypes() {
    using Engine::ComponentType;
    ComponentType::Register<Vehicle::DrivableTank>();
    ComponentType::Register<Vehicle::TankController>();
    ComponentType::Register<Vehicle::TankGunController>();
}

} // namespace Game
