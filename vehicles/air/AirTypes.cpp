#include "vehicles/air/AirTypes.h"

#include "engine/scene/ComponentType.h"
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
    ComponentType::Register<Vehicle::SeatHeroOnStart>();
}

} // namespace Game
