/*
 * Makes the vehicle components known to the engine's type registry in one call. Types used by
 * every family of vehicle, and several from the world and NPC code, are registered directly; air,
 * mech, bike and tank types come in through functions of their own. There is no state here beyond
 * what the registry keeps.
 */
#include "vehicles/VehicleTypes.h"

#include "engine/scene/ComponentType.h"
#include "npc/BodyPartDamageReciever.h"
#include "npc/HumanoidStatusNPC.h"
#include "vehicles/CarController.h"
#include "vehicles/CarSpecific.h"
#include "vehicles/DestroyedCar.h"
#include "vehicles/DontGoThroughThings.h"
#include "vehicles/DontGoTrowBuilding.h"
#include "vehicles/DrivableCar.h"
#include "vehicles/Autopilot.h"
#include "vehicles/CollisionTrigger.h"
#include "vehicles/DummyDriver.h"
#include "vehicles/PoliceDispatch.h"
#include "vehicles/PoliceSiren.h"
#include "vehicles/RadioManager.h"
#include "vehicles/GarageSensor.h"
#include "vehicles/HideMe.h"
#include "vehicles/OnCollisionEnterRerouting.h"
#include "vehicles/PlayerSeatedAtStart.h"
#include "vehicles/SimpleWheelController.h"
#include "vehicles/SteeringWheels.h"
#include "vehicles/VehicleSound.h"
#include "vehicles/VehicleSource.h"
#include "vehicles/VehicleStatus.h"
#include "vehicles/VehiclesColorList.h"
#include "vehicles/air/AirTypes.h"
#include "vehicles/mech/MechTypes.h"
#include "vehicles/bike/BikeTypes.h"
#include "vehicles/tank/TankTypes.h"
#include "world/ObjectRespawnerBase.h"
#include "world/PseudoDynamicObject.h"
#include "world/TrafficDriver.h"

namespace Game {

// A new component needs a line here or in its family's function, or scene data cannot author it.
// Its header must be included as well, since the type is named as a template argument.
void RegisterVehicleTypes() {
    using Engine::ComponentType;
    ComponentType::Register<Vehicle::DrivableVehicle>();
    ComponentType::Register<Vehicle::DrivableCar>();
    ComponentType::Register<Vehicle::VehicleController>();
    ComponentType::Register<Vehicle::CarController>();
    // The general component and its car counterpart are each registered; one line does not cover
    // the other.
    ComponentType::Register<Vehicle::VehicleSpecific>();
    ComponentType::Register<Vehicle::CarSpecific>();
    ComponentType::Register<Vehicle::VehicleSource>();
    ComponentType::Register<Vehicle::VehicleSound>();
    ComponentType::Register<Vehicle::VehicleStatus>();
    ComponentType::Register<Vehicle::SimpleWheelController>();
    ComponentType::Register<Vehicle::SteeringWheels>();
    ComponentType::Register<Vehicle::DestroyedCar>();
    ComponentType::Register<Vehicle::OnCollisionEnterRerouting>();
    ComponentType::Register<Vehicle::HideMe>();
    ComponentType::Register<Vehicle::VehiclesColorList>();
    ComponentType::Register<Vehicle::GarageSensor>();
    ComponentType::Register<Vehicle::DontGoTrowBuilding>();
    ComponentType::Register<Vehicle::DummyDriver>();
    ComponentType::Register<Vehicle::Autopilot>();
    ComponentType::Register<Vehicle::CollisionTrigger>();
    ComponentType::Register<Vehicle::PoliceSiren>();
    // Declared under a slightly different name from its header, PoliceDispatch.h.
    ComponentType::Register<Vehicle::PoliceDispatcher>();
    // The namespaces vary from here on: this type lives in GlobalComponent, and several below sit
    // directly in Game without the Vehicle prefix.
    ComponentType::Register<GlobalComponent::RadioManager>();
    ComponentType::Register<DontGoThroughThings>();
    ComponentType::Register<TrafficDriver>();
    ComponentType::Register<ObjectRespawnerBase>();
    ComponentType::Register<GlobalComponent::PseudoDynamicObject>();
    ComponentType::Register<BodyPartDamageReciever>();
    ComponentType::Register<HumanoidStatusNPC>();
    // Covers helicopters and aircraft, including their controllers, guns and control panels.
    RegisterAirVehicleTypes();
    RegisterMechVehicleTypes();
    ComponentType::Register<Vehicle::PlayerSeatedAtStart>();
    // Bikes and tanks bring their own lists, so their components are added there and not here.
    RegisterBikeTypes();
    RegisterTankTypes();
}

} // namespace Game
