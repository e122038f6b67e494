/*
 * Makes the bicycle and motorcycle components known to the engine's type registry in a single
 * call.
 */
#include "vehicles/bike/BikeTypes.h"

#include "engine/scene/ComponentType.h"
#include "vehicles/bike/BikeAnimatorController.h"
#include "vehicles/bike/BikeController.h"
#include "vehicles/bike/BikeTrigger.h"
#include "vehicles/bike/DrivableBike.h"
#include "vehicles/bike/DrivableMotorcycle.h"
#include "vehicles/bike/MotorcicleHandsPositionController.h"
#include "vehicles/bike/MotorcycleController.h"
#include "vehicles/bike/MotorcycleFakeWheelController.h"
#include "vehicles/bike/MotorcycleSpecific.h"

namespace Game {

// Register is a template that takes the class itself, so each type listed needs its full header
// included above, not a forward declaration. A new component of this group needs a line here too.
void RegisterBikeTypes() {
    using Engine::ComponentType;
    ComponentType::Register<Vehicle::BikeTrigger>();
    ComponentType::Register<Vehicle::DrivableBike>();
    ComponentType::Register<Vehicle::BikeController>();
    ComponentType::Register<Vehicle::BikeAnimatorController>();
    ComponentType::Register<Vehicle::DrivableMotorcycle>();
    ComponentType::Register<Vehicle::MotorcycleController>();
    ComponentType::Register<Vehicle::MotorcycleSpecific>();
    ComponentType::Register<Vehicle::MotorcycleFakeWheelController>();
    // This class sits in Game itself, hence no Vehicle prefix.
    ComponentType::Register<MotorcicleHandsPositionController>();
}

} // namespace Game
