#pragma once
// The two wheels the bicycle and the motorcycle ride on: found when the rider gets on, braked alike while
// riding and held still when he gets off.
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Rigidbody;
}

namespace Game::Vehicle {

class DrivableVehicle;
class SimpleWheelController;

using BikeWheelRef = Engine::Ref<SimpleWheelController>;

// The rider gets on: the body takes the bike's mass and constraints, and the wheels under it are found, the
// steering one in front, another one behind.
void MountBike(DrivableVehicle& bike, Engine::Rigidbody* body, float mass, BikeWheelRef& front,
               BikeWheelRef& rear);
// The rider gets off: the constraints and the centre of mass go back, the rear wheel stops driving, both
// wheels are held by the full brake and let go.
void DismountBike(DrivableVehicle* bike, Engine::Rigidbody* body, const Engine::Vector3& centerOfMass,
                  BikeWheelRef& front, BikeWheelRef& rear, float brake);
bool AnyBikeWheelGrounded(const BikeWheelRef& front, const BikeWheelRef& rear);
// Rolling free drags both wheels lightly; pulling back while not reversing brakes, the rear wheel five times
// harder than the front. Tells whether it brakes.
bool BrakeBikeWheels(SimpleWheelController* front, SimpleWheelController* rear, float brake, float motorInput,
                     bool reversing);

} // namespace Game::Vehicle
