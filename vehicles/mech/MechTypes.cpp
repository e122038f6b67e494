/*
 * Enters the mech body, its controllers, its gun and animation components and its control panel in
 * the engine's component registry, through one function without state of its own.
 */
#include "vehicles/mech/MechTypes.h"

#include "engine/scene/ComponentType.h"
#include "vehicles/mech/DrivableMech.h"
#include "vehicles/mech/MechAnimationController.h"
#include "vehicles/mech/MechBigfootController.h"
#include "vehicles/mech/MechControlPanel.h"
#include "vehicles/mech/MechGunController.h"
#include "vehicles/mech/MechSpiderController.h"

namespace Game {

void RegisterMechVehicleTypes() {
    using Engine::ComponentType;
    // Derived classes are listed beside their base, as MechSpiderController is beside
    // MechController.
    ComponentType::Register<Mech::DrivableMech>();
    ComponentType::Register<Mech::MechController>();
    ComponentType::Register<Mech::MechBigfootController>();
    ComponentType::Register<Mech::MechSpiderController>();
    ComponentType::Register<Mech::MechAnimationController>();
    ComponentType::Register<Mech::MechGunController>();
    ComponentType::Register<Mech::MechControlPanel>();
}

} // namespace Game
