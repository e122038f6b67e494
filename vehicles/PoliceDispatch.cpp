/*
 * Builds chase cars from pooled parts and, for PoliceDispatcher, decides when and where to send
 * them. SpawnChaseCar checks the templates, takes the car, autopilot and optional driver from the
 * pool, ties their return together and starts the chase. Cleanup runs through before-return
 * callbacks: the car's sends back what still hangs under it, and the autopilot's releases the
 * traffic slot. The dispatcher counts its cars by the same means, adding one on a spawn and taking
 * one off when the car returns.
 */
#include "vehicles/PoliceDispatch.h"

#include <cmath>
#include <limits>
#include <string>

#include "character/body/HitEntity.h"
#include "character/factions/FactionsManager.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "vehicles/Autopilot.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/DummyDriver.h"
#include "vehicles/VehicleStatus.h"
#include "vehicles/transformer/CarTransformer.h"
#include "world/TrafficManager.h"

namespace Game::Vehicle {

namespace {

// Names of the before-return callbacks registered here.
const char kWithTheCar = 0;
// The addresses of these constants identify the callbacks; their values play no part.
const char kSlotBack = 0;

// Returns the child only while it is active and still under the parent, so a driver who has got
// out and been detached stays in the world when the car goes. A null child is ignored.
void ReturnIfUnder(Engine::SceneObject* child, const Engine::SceneObject& parent) {
    if (child && child->activeSelf() && child->transform().parent() &&
        child->transform().IsChildOf(parent.transform()) && PoolManager::InstanceExists())
        PoolManager::Instance().ReturnToPool(child);
}

} // namespace

namespace {

// Gives the slot back once, whichever way the chase ended. A police car's slot is the officer's while he is
// out alive (his own return gives it back) and was given back already if he was dead when let out.
void ReleaseSlot(Autopilot& pilot, ChaseSlot slot) {
    if (!TrafficManager::InstanceExists()) return;
    TrafficManager& traffic = TrafficManager::Instance();
    if (slot == ChaseSlot::Transformer) {
        traffic.FreeTransformerVehicleSlot();
        return;
    }
    // Let out with nobody to walk away (no seated figure, or none that became an officer): nobody else
    // holds the slot, so it goes back here rather than never.
    const bool officerHoldsIt = pilot.DriverExit && pilot.InstanceDriver();
    // Three ways for a police car: driver never let out and not killed, the slot is freed here;
    // let out and InstanceDriver gives an officer, he keeps it; killed, nothing is freed here.
    if (!pilot.DriverWasKilled && !officerHoldsIt) traffic.FreeCopVehicleSlot();
}

// Counterpart of ReleaseSlot; without a traffic manager both do nothing, so a scene without
// traffic needs no slots.
void TakeSlot(ChaseSlot slot) {
    if (!TrafficManager::InstanceExists()) return;
    if (slot == ChaseSlot::Transformer)
        TrafficManager::Instance().TakeTransformerVehicleSlot();
    else
        TrafficManager::Instance().TakeCopVehicleSlot();
}

// A robot car is as tough as the robot that comes out of it.
void TakeRobotHealth(DrivableVehicle& vehicle) {
    const auto* robotCar = vehicle.GetComponent<CarTransformer>();
    const HitEntity* robot = robotCar ? robotCar->RobotTemplateStatus() : nullptr;
    VehicleStatus* status = vehicle.GetVehicleStatus();
    if (!robot || !status) {
        Engine::Log::Error("SpawnChaseCar: '" + vehicle.gameObject().name() +
                           "' has no CarTransformer.NPCRobotPrefab with a status, or no status of its own; it keeps "
                           "its own health");
        return;
    }
    // The template's maximum is passed twice, so the current health of the template does not
    // matter: a maximum of 500 gives the car 500 and 500.
    status->Health.Setup(robot->Health.Max, robot->Health.Max);
}

} // namespace

// On failure the returned ChaseCar has null pointers, so callers test its vehicle before using it.
// Whatever had been taken from the pool by then is handed back first.
ChaseCar SpawnChaseCar(Engine::SceneObject& vehicleTemplate, Engine::SceneObject& autopilotTemplate,
                       Engine::SceneObject* driverTemplate, ChaseSlot slot, const Engine::Vector3& position,
                       const Engine::Quaternion& rotation) {
    ChaseCar out;
    if (!PoolManager::InstanceExists()) {
        Engine::Log::Error("SpawnChaseCar: PoolManager is not initialized");
        return out;
    }
    PoolManager& pool = PoolManager::Instance();
    // Templates are checked before the pool is touched, so a wrong one costs nothing to undo.
    if (!vehicleTemplate.GetComponent<DrivableVehicle>() || !autopilotTemplate.GetComponent<Autopilot>() ||
        (driverTemplate && !driverTemplate->GetComponent<DummyDriver>())) {
        Engine::Log::Error("SpawnChaseCar: '" + vehicleTemplate.name() + "' needs a DrivableVehicle, '" +
                           autopilotTemplate.name() + "' an Autopilot" +
                           (driverTemplate ? " and '" + driverTemplate->name() + "' a DummyDriver" : std::string()) +
                           "; no car comes");
        return out;
    }
    Engine::SceneObject* carObject = pool.GetFromPool(vehicleTemplate, position, rotation);
    DrivableVehicle* vehicle = carObject ? carObject->GetComponent<DrivableVehicle>() : nullptr;
    Engine::Rigidbody* body = vehicle ? vehicle->MainRigidbody() : nullptr;
    if (!vehicle || !body) {
        if (carObject) pool.ReturnToPool(carObject);
        Engine::Log::Error("SpawnChaseCar: '" + vehicleTemplate.name() + "' gave no drivable body");
        return out;
    }
    carObject->transform().SetParent(nullptr);
    // Without a TrafficDriverPosition the autopilot and driver are placed at the vehicle's own
    // origin.
    Engine::Transform* seat = vehicle->VehiclePoints.TrafficDriverPosition
                                  ? &vehicle->VehiclePoints.TrafficDriverPosition->transform()
                                  : &vehicle->transform();
    Engine::SceneObject* pilotObject = pool.GetFromPool(autopilotTemplate, seat->position(), seat->rotation());
    Engine::SceneObject* driverObject =
        driverTemplate ? pool.GetFromPool(*driverTemplate, seat->position(), seat->rotation()) : nullptr;
    Autopilot* autopilot = pilotObject ? pilotObject->GetComponent<Autopilot>() : nullptr;
    DummyDriver* driver = driverObject ? driverObject->GetComponent<DummyDriver>() : nullptr;
    // A missing driver is a failure only if a template for one was given. All three objects are
    // handed back, each after a null check where it may be missing.
    if (!autopilot || (driverTemplate && !driver)) {
        if (pilotObject) pool.ReturnToPool(pilotObject);
        if (driverObject) pool.ReturnToPool(driverObject);
        pool.ReturnToPool(carObject);
        Engine::Log::Error("SpawnChaseCar: the pool gave no autopilot or driver for '" + vehicleTemplate.name() + "'");
        return out;
    }
    pilotObject->transform().SetParent(&vehicle->transform(), true);
    if (driverObject) driverObject->transform().SetParent(&vehicle->transform(), true);

    // The autopilot and a driver still seated go back with the car.
    Engine::Ref<Engine::SceneObject> pilotRef(pilotObject);
    // Empty when the car has no driver, which ReturnIfUnder accepts.
    Engine::Ref<Engine::SceneObject> driverRef(driverObject);
    pool.AddBeforeReturnEvent(carObject, PoolEvent(&kWithTheCar, [pilotRef, driverRef](Engine::SceneObject& car) {
                                  ReturnIfUnder(pilotRef.get(), car);
                                  ReturnIfUnder(driverRef.get(), car);
                              }));
    // Taken after the last early return, so no failure path has a slot to release.
    TakeSlot(slot);
    Engine::Ref<Autopilot> pilot(autopilot);
    // Tied to the autopilot's return and not the car's, so the slot is also released if the
    // autopilot goes back on its own. DeInit comes last because the lines before it still read the
    // autopilot's driver flags.
    pool.AddBeforeReturnEvent(pilotObject, PoolEvent(&kSlotBack, [pilot, slot](Engine::SceneObject&) {
                                  Autopilot* a = pilot.get();
                                  if (!a) return;
                                  ReleaseSlot(*a, slot);
                                  if (slot == ChaseSlot::Police && a->DriverExit && !a->DriverWasKilled)
                                      a->ChangeDropedCopKillEvent();
                                  a->DeInit();
                              }));
    VehicleStatus* status = vehicle->GetVehicleStatus();
    if (driver) {
        driver->InitDriver(*vehicle);
        // InitDriver runs first, then the seated figure's faction is copied to the car.
        if (const HitEntity* seated = driver->DriverStatus.get(); seated && status) status->Faction = seated->Faction;
    }
    // Runs after the driver's block, so a robot car ends with the transformers' faction even if a
    // driver was seated in it.
    if (slot == ChaseSlot::Transformer) {
        TakeRobotHealth(*vehicle);
        if (status) status->Faction = Faction::Transformer;
    }
    // The chase starts once parents, callbacks, slot, health and faction are in place.
    autopilot->InitChase(*body);
    out.vehicle = vehicle;
    out.autopilot = autopilot;
    out.driver = driver;
    return out;
}

PoliceCar SpawnPoliceCar(Engine::SceneObject& vehicleTemplate, Engine::SceneObject& autopilotTemplate,
                         Engine::SceneObject& driverTemplate, const Engine::Vector3& position,
                         const Engine::Quaternion& rotation) {
    return SpawnChaseCar(vehicleTemplate, autopilotTemplate, &driverTemplate, ChaseSlot::Police, position, rotation);
}

// The timer starts at zero, so the first physics step already checks; after that a check comes
// about once per CheckPeriod.
void PoliceDispatcher::OnPhysicsStep() {
    timer -= Engine::Time::fixedDeltaTime();
    if (timer > 0.f) return;
    timer = CheckPeriod;
    CheckCopsSpawn();
}

// Sends at most one car per call, so a shortage of three cars is made up over three checks.
void PoliceDispatcher::CheckCopsSpawn() {
    if (!FactionsManager::InstanceExists() || !CopVehicle || !AutopilotPrefab || !DriverPrefab) return;
    const float standing = FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police);
    if (standing > WantedStanding) return;
    // Two points of bad standing make one star, rounded down: -2 gives 1, -5 gives 2.5 and so 2.
    // With CopsPerStar at 1, a standing of -5 stops sending at two live cars.
    const int stars = static_cast<int>(std::trunc(std::fabs(standing) * 0.5f));
    if (liveCars >= CopsPerStar * stars) return;
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->Player()) return;
    Engine::SceneObject* point = ChooseSpawnPoint(interactions->GetPlayerPosition());
    if (!point) return;
    const PoliceCar car = SpawnPoliceCar(*CopVehicle, *AutopilotPrefab, *DriverPrefab,
                                         point->transform().position(), point->transform().rotation());
    // A failed spawn is not counted, and the next check tries again.
    if (!car.vehicle) return;
    ++liveCars;
    // The count drops when the car goes back to the pool, not when its chase ends, so an abandoned
    // car still fills a place until then.
    PoolManager::Instance().AddBeforeReturnEvent(&car.vehicle->gameObject(),
                                                 PoolEvent(this, [this](Engine::SceneObject&) { --liveCars; }));
}

// Picks the nearest point that is not too close. With points 30, 55 and 90 away and
// MinSpawnDistance at 40, the one at 55 wins; on a tie the earlier one stays. Null when no point
// is far enough, and then no car is sent on this check.
Engine::SceneObject* PoliceDispatcher::ChooseSpawnPoint(const Engine::Vector3& hero) const {
    Engine::SceneObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& p : SpawnPoints) {
        Engine::SceneObject* point = p.get();
        if (!point) continue;
        const float d = Engine::Math::Distance(point->transform().position(), hero);
        if (d < MinSpawnDistance || d >= bestDistance) continue;
        best = point;
        bestDistance = d;
    }
    return best;
}

} // namespace Game::Vehicle
