/*
 * Registers the components of helicopters and aircraft as one group, called from
 * RegisterVehicleTypes. Each kind has its own vehicle, controller, model data, guns and control
 * panel, and none of them is registered anywhere else in that list.
 */
#include "vehicles/air/AirTypes.h"

#include "engine/scene/ComponentType.h"
#include "vehicles/air/AircraftControlPanel.h"
#include "vehicles/air/AircraftController.h"
#include "vehicles/air/AircraftGunController.h"
#include "vehicles/air/AircraftSpecific.h"
#include "vehicles/air/DrivableAircraft.h"
#include "vehicles/air/OldAircraftController.h"
#include "vehicles/air/DrivableHelicopter.h"
#include "vehicles/air/HelicopterControlPanel.h"
#include "vehicles/air/HelicopterController.h"
#include "vehicles/air/HelicopterGunController.h"
#include "vehicles/air/HelicopterSpecific.h"
#include "vehicles/air/SeatHeroOnStart.h"

namespace Game {

void RegisterAirVehicleTypes() {
    using Engine::ComponentType;
    ComponentType::Register<Vehicle::DrivableHelicopter>();
    ComponentType::Register<Vehicle::HelicopterController>();
    ComponentType::Register<Vehicle::HelicopterSpecific>();
    ComponentType::Register<Vehicle::HelicopterGunController>();
    ComponentType::Register<Vehicle::HelicopterControlPanel>();
    ComponentType::Register<Vehicle::DrivableAircraft>();
    ComponentType::Register<Vehicle::AircraftController>();
    // Registered beside AircraftController, so scene data can use either; AirReport gives thrust
    // for AircraftController alone.
    ComponentType::Register<Vehicle::OldAircraftController>();
    ComponentType::Register<Vehicle::AircraftSpecific>();
    ComponentType::Register<Vehicle::AircraftGunController>();
    ComponentType::Register<Vehicle::AircraftControlPanel>();
    // Belongs to neither kind; a further air component goes in this list, with its header included
    // above.
    ComponentType::Register<Vehicle::SeatHeroOnStart>();
}

} // namespace Game
