/*
 * Ties a two-wheeled vehicle to its wheels for the length of a ride. Mounting fills the caller's
 * two wheel references, and dismounting brakes the wheels and empties them. No state is kept here,
 * so mounting has to come before the rest.
 */
#include "vehicles/bike/BikeWheels.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/SimpleWheelController.h"

namespace Game::Vehicle {

void MountBike(DrivableVehicle& bike, Engine::Rigidbody* body, float mass, BikeWheelRef& front,
               BikeWheelRef& rear) {
    if (body) body->mass = mass;
    bike.ConstraintsSetup(true);
    // Emptied first, so a wheel from an earlier ride does not stay when the search finds none;
    // with several matches the last one found wins.
    front = rear = nullptr;
    const Engine::SceneObject& root = body ? body->gameObject() : bike.gameObject();
    for (SimpleWheelController* w : root.GetComponentsInChildren<SimpleWheelController>(true))
        (w->IsSteeringWheel ? front : rear) = w;
}

void DismountBike(DrivableVehicle* bike, Engine::Rigidbody* body, const Engine::Vector3& centerOfMass,
                  BikeWheelRef& front, BikeWheelRef& rear, float brake) {
    if (bike) bike->ConstraintsSetup(false);
    if (body) body->centerOfMass = centerOfMass;
    if (SimpleWheelController* r = rear.get()) {
        r->SetMotorTorque(0.f);
        r->SetBrakeTorque(brake);
    }
    if (SimpleWheelController* f = front.get()) f->SetBrakeTorque(brake);
    front = rear = nullptr;
}

bool AnyBikeWheelGrounded(const BikeWheelRef& front, const BikeWheelRef& rear) {
    const SimpleWheelController* f = front.get();
    const SimpleWheelController* r = rear.get();
    return (f && f->IsGrounded()) || (r && r->IsGrounded());
}

bool BrakeBikeWheels(SimpleWheelController* front, SimpleWheelController* rear, float brake, float motorInput,
                     bool reversing) {
    const float m = std::fabs(motorInput);
    float frontBrake = 0.f, rearBrake = 0.f;
    bool braking = false;
    // With brake 500 and input -0.5 the front gets 50 and the rear 250; at input 0.02 both get 20.
    if (m <= 0.05f) {
        frontBrake = rearBrake = brake / 25.f;
    } else if (motorInput < 0.f && !reversing) {
        braking = true;
        frontBrake = brake * m / 5.f;
        rearBrake = brake * m;
    }
    // Written on each call, so under forward throttle the zeros clear the brake of the call
    // before.
    if (front) front->SetBrakeTorque(frontBrake);
    if (rear) rear->SetBrakeTorque(rearBrake);
    return braking;
}

} // namespace Game::Vehicle
