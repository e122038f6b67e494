#include "vehicles/PoliceDispatch.h"

#include <cmath>
#include <limits>

#include "character/factions/FactionsManager.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "vehicles/Autopilot.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/DummyDriver.h"
#include "world/TrafficManager.h"

namespace Game::Vehicle {

namespace {

// Names of the before-return callbacks registered here.
const char kWithTheCar = 0;
const char kSlotBack = 0;

void ReturnIfUnder(Engine::SceneObject* child, const Engine::SceneObject& parent) {
    if (child && child->activeSelf() && child->transform().parent() &&
        child->transform().IsChildOf(parent.transform()) && PoolManager::InstanceExists())
        PoolManager::Instance().ReturnToPool(child);
}

} // namespace

PoliceCar SpawnPoliceCar(Engine::SceneObject& vehicleTemplate, Engine::SceneObject& autopilotTemplate,
                         Engine::SceneObject& driverTemplate, const Engine::Vector3& position,
                         const Engine::Quaternion& rotation) {
    PoliceCar out;
    if (!PoolManager::InstanceExists()) {
        Engine::Log::Error("SpawnPoliceCar: PoolManager is not initialized");
        return out;
    }
    PoolManager& pool = PoolManager::Instance();
    if (!vehicleTemplate.GetComponent<DrivableVehicle>() || !autopilotTemplate.GetComponent<Autopilot>() ||
        !driverTemplate.GetComponent<DummyDriver>()) {
        Engine::Log::Error("SpawnPoliceCar: '" + vehicleTemplate.name() + "' needs a DrivableVehicle, '" +
                           autopilotTemplate.name() + "' an Autopilot and '" + driverTemplate.name() +
                           "' a DummyDriver; no police car comes");
        return out;
    }
    Engine::SceneObject* carObject = pool.GetFromPool(vehicleTemplate, position, rotation);
    DrivableVehicle* vehicle = carObject ? carObject->GetComponent<DrivableVehicle>() : nullptr;
    Engine::Rigidbody* body = vehicle ? vehicle->MainRigidbody() : nullptr;
    if (!vehicle || !body) {
        if (carObject) pool.ReturnToPool(carObject);
        Engine::Log::Error("SpawnPoliceCar: '" + vehicleTemplate.name() + "' gave no drivable body");
        return out;
    }
    Engine::Transform* seat = vehicle->VehiclePoints.TrafficDriverPosition
                                  ? &vehicle->VehiclePoints.TrafficDriverPosition->transform()
                                  : &vehicle->transform();
    Engine::SceneObject* pilotObject = pool.GetFromPool(autopilotTemplate, seat->position(), seat->rotation());
    Engine::SceneObject* driverObject = pool.GetFromPool(driverTemplate, seat->position(), seat->rotation());
    Autopilot* autopilot = pilotObject ? pilotObject->GetComponent<Autopilot>() : nullptr;
    DummyDriver* driver = driverObject ? driverObject->GetComponent<DummyDriver>() : nullptr;
    if (!autopilot || !driver) {
        if (pilotObject) pool.ReturnToPool(pilotObject);
        if (driverObject) pool.ReturnToPool(driverObject);
        pool.ReturnToPool(carObject);
        Engine::Log::Error("SpawnPoliceCar: the pool gave no autopilot or driver for '" + vehicleTemplate.name() + "'");
        return out;
    }
    pilotObject->transform().SetParent(&vehicle->transform(), true);
    driverObject->transform().SetParent(&vehicle->transform(), true);

    // The autopilot and a driver still seated go back with the car.
    Engine::Ref<Engine::SceneObject> pilotRef(pilotObject);
    Engine::Ref<Engine::SceneObject> driverRef(driverObject);
    pool.AddBeforeReturnEvent(carObject, PoolEvent(&kWithTheCar, [pilotRef, driverRef](Engine::SceneObject& car) {
                                  ReturnIfUnder(pilotRef.get(), car);
                                  ReturnIfUnder(driverRef.get(), car);
                              }));
    if (TrafficManager::InstanceExists()) TrafficManager::Instance().TakeCopVehicleSlot();
    Engine::Ref<Autopilot> pilot(autopilot);
    pool.AddBeforeReturnEvent(pilotObject, PoolEvent(&kSlotBack, [pilot](Engine::SceneObject&) {
                                  Autopilot* a = pilot.get();
                                  if (!a) return;
                                  if (!a->DriverWasKilled && !a->DriverExit && TrafficManager::InstanceExists())
                                      TrafficManager::Instance().FreeCopVehicleSlot();
                                  if (a->DriverExit && !a->DriverWasKilled) a->ChangeDropedCopKillEvent();
                                  a->DeInit();
                              }));
    driver->InitDriver(*vehicle);
    autopilot->InitChase(*body);
    out.vehicle = vehicle;
    out.autopilot = autopilot;
    out.driver = driver;
    return out;
}

void PoliceDispatcher::OnPhysicsStep() {
    timer -= Engine::Time::fixedDeltaTime();
    if (timer > 0.f) return;
    timer = CheckPeriod;
    CheckCopsSpawn();
}

void PoliceDispatcher::CheckCopsSpawn() {
    if (!FactionsManager::InstanceExists() || !CopVehicle || !AutopilotPrefab || !DriverPrefab) return;
    const float standing = FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police);
    if (standing > WantedStanding) return;
    const int stars = static_cast<int>(std::trunc(std::fabs(standing) * 0.5f));
    if (liveCars >= CopsPerStar * stars) return;
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->Player()) return;
    Engine::SceneObject* point = ChooseSpawnPoint(interactions->GetPlayerPosition());
    if (!point) return;
    const PoliceCar car = SpawnPoliceCar(*CopVehicle, *AutopilotPrefab, *DriverPrefab,
                                         point->transform().position(), point->transform().rotation());
    if (!car.vehicle) return;
    ++liveCars;
    PoolManager::Instance().AddBeforeReturnEvent(&car.vehicle->gameObject(),
                                                 PoolEvent(this, [this](Engine::SceneObject&) { --liveCars; }));
}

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
