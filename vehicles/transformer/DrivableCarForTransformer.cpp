/*
 * Gives the car a second health store, so its status can carry a robot's health during a ride and
 * get its own back afterwards. Transformer calls KeepOwnHealth before lending the robot's health
 * and TakeOwnHealth before returning the car to the pool. Water damage goes to the driver, not to
 * the car's status.
 */
#include "vehicles/transformer/DrivableCarForTransformer.h"

#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "vehicles/VehicleStatus.h"

namespace Game::Vehicle {

void DrivableCarForTransformer::OnCreate() {
    DrivableCar::OnCreate();
    // A first copy, so TakeOwnHealth has a real value to give back even if KeepOwnHealth was never
    // called.
    if (VehicleStatus* status = GetVehicleStatus()) ownHealth = status->Health;
}

// Unlike an ordinary car it keeps its wheels as they are, and keeps the health it was given.
void DrivableCarForTransformer::Init() {
    initialized = true;
    if (!VehicleControllerPrefab) {
        Engine::Log::Error(gameObject().name() + kMissingControllerFormat, gameObject().name());
        return;
    }
    if (VehicleStatus* status = GetVehicleStatus()) status->Initialization(false);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.get());
    ChangeColor(m_Renderers);
    if (Game::WaterSensor* sensor = WaterSensor.get()) sensor->Init();
}

void DrivableCarForTransformer::KeepOwnHealth() {
    // A second call during the same ride would store the robot's lent health as the car's own, so
    // it is ignored until TakeOwnHealth clears the flag.
    if (ownHealthKept) return;
    if (VehicleStatus* status = GetVehicleStatus()) ownHealth = status->Health;
    ownHealthKept = true;
}

void DrivableCarForTransformer::TakeOwnHealth() {
    if (VehicleStatus* status = GetVehicleStatus()) status->Health = ownHealth;
    ownHealthKept = false;
}

// The seat status when one is set, else the hero himself while this is the car he drives.
HitEntity* DrivableCarForTransformer::Driver() const {
    if (HitEntity* seat = CurrentDriver.get()) return seat;
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    // The hero counts as driver only if the last vehicle he used is this very object.
    if (!interactions || interactions->LastDrivableVehicle.get() != &gameObject()) return nullptr;
    return interactions->Player();
}

// Applies only while the car has a controller. For a model 2 high the damage starts when y + 1 <
// -14, so below y = -15, and it adds up to 10 a second whatever the step length.
void DrivableCarForTransformer::OnPhysicsStep() {
    if (Controller() && transform().position().y + ModelMaxHeight() * 0.5f < waterDepth)
        if (HitEntity* driver = Driver())
            driver->OnHit(DamageType::Water, nullptr, DamagePerDrow * Engine::Time::deltaTime(),
                          transform().position(), Engine::Vector3(0.f));
    DrivableVehicle::OnPhysicsStep();
}

} // namespace Game::Vehicle
