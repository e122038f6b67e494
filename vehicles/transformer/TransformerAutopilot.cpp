#include "vehicles/transformer/TransformerAutopilot.h"

#include "character/body/HitEntity.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "npc/HumanoidStatusNPC.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/transformer/CarTransformer.h"
#include "vehicles/transformer/Transformer.h"
#include "world/TrafficManager.h"

namespace Game::Vehicle {

namespace {

// Name of the robot's before-return callback registered here.
const char kRobotSlot = 0;

} // namespace

void TransformerAutopilot::DropPassangers() {
    DriverExit = true;
    Halt();
    DrivableVehicle* vehicle = Vehicle();
    if (!vehicle || !PoolManager::InstanceExists()) return;
    PoolManager& pool = PoolManager::Instance();
    const CarTransformer* disguise = vehicle->GetComponent<CarTransformer>();
    Engine::SceneObject* robotTemplate = disguise ? disguise->NPCRobotPrefab.get() : nullptr;
    if (!robotTemplate || !robotTemplate->GetComponentInChildren<Transformer>(true)) {
        // The car stays braked where it is: better a parked car than a robot without its parts.
        Engine::Log::Error("TransformerAutopilot: the car's CarTransformer.NPCRobotPrefab names no robot with a "
                           "Transformer",
                           vehicle->gameObject().name());
        return;
    }
    const Engine::Transform& car = vehicle->transform();
    Engine::SceneObject* robot = pool.GetFromPool(*robotTemplate, car.position(), car.rotation());
    Transformer* change = robot ? robot->GetComponentInChildren<Transformer>(true) : nullptr;
    if (!change) {
        if (robot) pool.ReturnToPool(robot);
        Engine::Log::Error("TransformerAutopilot: the pool gave no robot", vehicle->gameObject().name());
        return;
    }
    transformer = robot;
    Engine::Ref<Transformer> changeRef(change);
    pool.AddBeforeReturnEvent(robot, PoolEvent(&kRobotSlot, [changeRef](Engine::SceneObject&) {
                                  if (TrafficManager::InstanceExists())
                                      TrafficManager::Instance().FreeTransformerVehicleSlot();
                                  if (Transformer* t = changeRef.get()) t->DeInit();
                              }));
    if (auto* status = robot->GetComponent<HitEntity>()) {
        copDeath = status->DiedEvent.Subscribe([this] { DropedCopKillEvent(); }, this);
        if (auto* npc = dynamic_cast<HumanoidStatusNPC*>(status))
            if (auto* sensor = npc->WaterSensor.get()) sensor->Reset();
    }
    // The robot's slot is taken before the car's goes: the count never dips below what walks the streets.
    if (TrafficManager::InstanceExists()) TrafficManager::Instance().TakeTransformerVehicleSlot();

    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    HitEntity* hero = interactions ? interactions->Player() : nullptr;
    change->Init(TransformerForm::Robot);
    change->SetForm(TransformerForm::Car);
    change->Transform(vehicle, hero);
    // Turning the car back sends it, and with it this autopilot, to the pool; where a scene parented the
    // autopilot elsewhere it goes back here.
    pool.ReturnToPool(&gameObject());
}

} // namespace Game::Vehicle
