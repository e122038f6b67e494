/*
 * Puts a hostile transformer car on the road: a pooled car and a pooled autopilot are joined,
 * given full health and a faction, and sent chasing. Both are taken and checked before anything is
 * attached to them, so a failed spawn only has to hand back what it took. Two before-return
 * callbacks then carry the cleanup, one on the car and one on the autopilot, and returning the car
 * also returns an autopilot still riding in it. The spawner component calls this once, after a
 * delay counted in physics steps.
 */
#include "vehicles/transformer/TransformerChase.h"

#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleStatus.h"
#include "vehicles/transformer/CarTransformer.h"
#include "vehicles/transformer/TransformerAutopilot.h"
#include "world/TrafficManager.h"

namespace Game::Vehicle {

namespace {

// Names of the before-return callbacks registered here.
const char kWithTheCar = 0;
// Callbacks are told apart by the address given to PoolEvent; the value is 0 in both.
const char kSlotBack = 0;

} // namespace

TransformerCar SpawnTransformerCar(Engine::SceneObject& vehicleTemplate, Engine::SceneObject& autopilotTemplate,
                                   const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    TransformerCar out;
    if (!PoolManager::InstanceExists()) {
        Engine::Log::Error("SpawnTransformerCar: PoolManager is not initialized");
        return out;
    }
    PoolManager& pool = PoolManager::Instance();
    // The templates are checked before the pool is touched, so a refusal here leaves nothing to
    // give back.
    if (!vehicleTemplate.GetComponent<DrivableVehicle>() || !vehicleTemplate.GetComponent<CarTransformer>() ||
        !autopilotTemplate.GetComponent<TransformerAutopilot>()) {
        Engine::Log::Error("SpawnTransformerCar: '" + vehicleTemplate.name() +
                           "' needs a DrivableVehicle and a CarTransformer, '" + autopilotTemplate.name() +
                           "' a TransformerAutopilot; no transformer car comes");
        return out;
    }
    Engine::SceneObject* carObject = pool.GetFromPool(vehicleTemplate, position, rotation);
    DrivableVehicle* vehicle = carObject ? carObject->GetComponent<DrivableVehicle>() : nullptr;
    Engine::Rigidbody* body = vehicle ? vehicle->MainRigidbody() : nullptr;
    VehicleStatus* status = vehicle ? vehicle->GetVehicleStatus() : nullptr;
    // A missing car object makes the other pointers null too, so this one test covers a failure at
    // each step above.
    if (!vehicle || !body || !status) {
        if (carObject) pool.ReturnToPool(carObject);
        Engine::Log::Error("SpawnTransformerCar: '" + vehicleTemplate.name() + "' gave no drivable body with a status");
        return out;
    }
    Engine::Transform* seat = vehicle->VehiclePoints.TrafficDriverPosition
                                  ? &vehicle->VehiclePoints.TrafficDriverPosition->transform()
                                  : &vehicle->transform();
    Engine::SceneObject* pilotObject = pool.GetFromPool(autopilotTemplate, seat->position(), seat->rotation());
    auto* autopilot = pilotObject ? pilotObject->GetComponent<TransformerAutopilot>() : nullptr;
    if (!autopilot) {
        if (pilotObject) pool.ReturnToPool(pilotObject);
        pool.ReturnToPool(carObject);
        Engine::Log::Error("SpawnTransformerCar: the pool gave no autopilot for '" + vehicleTemplate.name() + "'");
        return out;
    }
    // The car's return callback takes back only a pilot that is a child of the car, so it relies
    // on this link.
    pilotObject->transform().SetParent(&vehicle->transform(), true);
    // Full health from the robot, whatever an earlier ride of this car left.
    if (CarTransformer* disguise = carObject->GetComponent<CarTransformer>()) disguise->TakeOverRobotStats();
    status->Faction = Faction::Transformer;

    Engine::Ref<Engine::SceneObject> pilotRef(pilotObject);
    Engine::Ref<DrivableVehicle> vehicleRef(vehicle);
    // The faction is cleared only when nobody is driving, so a car with a current driver keeps its
    // own. The pilot may have gone back already, as it does after dropping its robot; the active
    // and parent tests keep it from being returned twice.
    pool.AddBeforeReturnEvent(carObject, PoolEvent(&kWithTheCar, [pilotRef, vehicleRef](Engine::SceneObject& car) {
                                  if (DrivableVehicle* v = vehicleRef.get(); v && !v->CurrentDriver)
                                      if (VehicleStatus* s = v->GetVehicleStatus()) s->Faction = Faction::NoneFaction;
                                  Engine::SceneObject* pilot = pilotRef.get();
                                  if (pilot && pilot->activeSelf() && pilot->transform().IsChildOf(car.transform()) &&
                                      PoolManager::InstanceExists())
                                      PoolManager::Instance().ReturnToPool(pilot);
                              }));
    // Taken only once no failure return remains, and paired with the release in the autopilot's
    // callback below.
    if (TrafficManager::InstanceExists()) TrafficManager::Instance().TakeTransformerVehicleSlot();
    Engine::Ref<TransformerAutopilot> pilot(autopilot);
    pool.AddBeforeReturnEvent(pilotObject, PoolEvent(&kSlotBack, [pilot](Engine::SceneObject&) {
                                  if (TrafficManager::InstanceExists())
                                      TrafficManager::Instance().FreeTransformerVehicleSlot();
                                  if (TransformerAutopilot* a = pilot.get()) a->DeInit();
                              }));
    // Comes last, so the chase starts with the cleanup already registered.
    autopilot->InitChase(*body);
    out.vehicle = vehicle;
    out.autopilot = autopilot;
    return out;
}

// With a Delay of 0.5 and a step of 0.2, waited reaches 0.2, 0.4, then 0.6, and the third step
// spawns.
void TransformerCarSpawner::OnPhysicsStep() {
    if (done) return;
    waited += Engine::Time::fixedDeltaTime();
    if (waited < Delay) return;
    // Set before the prefabs are checked, so a failure is logged once and not retried every step.
    done = true;
    Engine::SceneObject* car = CarPrefab.get();
    Engine::SceneObject* pilot = AutopilotPrefab.get();
    if (!car || !pilot) {
        Engine::Log::Error("TransformerCarSpawner: CarPrefab and AutopilotPrefab must both be set", gameObject().name());
        return;
    }
    const Engine::Transform& at = SpawnPoint ? SpawnPoint->transform() : transform();
    spawned = SpawnTransformerCar(*car, *pilot, at.position(), at.rotation());
}

} // namespace Game::Vehicle
