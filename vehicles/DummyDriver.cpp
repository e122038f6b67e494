/*
 * Seats a placeholder driver in a car and later turns it into a full NPC, borrowing the model, the
 * seat status and the NPC from the pool. InitDriver fills the seat; after that the driver leaves
 * either through the timed ExitSequence or at once through DropRagdoll, while DriverDie only
 * changes the pose and leaves the body seated. Two flags guard this: driverOnVehicle lets just one
 * departure start, and seatTaken makes the clean-up run once. Both departures read the seat status
 * and the model's position before DeInitDriver gives them back, and return the placeholder itself
 * last, because OnReturnToPool drops the link to the car.
 */
#include "vehicles/DummyDriver.h"

#include "character/body/WaterSensor.h"
#include "character/factions/FactionReports.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/time/Routine.h"
#include "npc/BaseNPC.h"
#include "npc/DriverStatus.h"
#include "npc/HumanoidStatusNPC.h"
#include "npc/controllers/WaitingHumanoidController.h"
#include "vehicles/Autopilot.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleStatus.h"
#include "world/TrafficDriver.h"
#include "world/TrafficManager.h"

namespace Game::Vehicle {

namespace {

// Null when no pool manager exists, so callers test the result before using it.
PoolManager* Pool() { return PoolManager::InstanceExists() ? &PoolManager::Instance() : nullptr; }

void ResetWaterSensor(BaseNPC& npc) {
    if (Game::WaterSensor* sensor = npc.WaterSensor.get()) sensor->Reset();
}

} // namespace

// --- seating ------------------------------------------------------------------------------------------------

void DummyDriver::InitDriver(DrivableVehicle& drivableVehicle) {
    PoolManager* pool = Pool();
    // Without a model or a pool nothing is changed, and the seat does not count as taken.
    if (!DriverModel || !pool) return;
    driverOnVehicle = true;
    Engine::Transform& car = drivableVehicle.transform();
    Engine::SceneObject* model = pool->GetFromPool(*DriverModel, car.position(), car.rotation());
    if (model) model->transform().SetParent(&transform(), true);
    initedDriverModel = model;
    seatTaken = true;
    localDrivableVehicle = &drivableVehicle;
    VehicleSpecific* specific = drivableVehicle.VehicleSpecificPrefab.get();

    // A status object still held from an earlier seating is used again, and it keeps the position
    // it was given then.
    if (!driverStatusGO && DriverVehStatusPrefab) {
        if (Engine::SceneObject* statusObject = pool->GetFromPool(*DriverVehStatusPrefab)) {
            statusObject->transform().SetParent(transform().parent(), false);
            if (specific) {
                statusObject->transform().SetLocalPosition(specific->DriverStatusPosition);
                statusObject->transform().SetLocalEulerAngles(specific->DriverStatusRotation);
            }
            driverStatusGO = statusObject;
            // The status object can go back to the pool on its own, so this callback clears the
            // references to it before someone else can receive it.
            pool->AddBeforeReturnEvent(statusObject, PoolEvent(this, &DummyDriver::ForgetStatusObject));
        }
    }
    Game::DriverStatus* seat =
        driverStatusGO ? driverStatusGO->GetComponent<Game::DriverStatus>() : nullptr;
    DriverStatus = seat;
    if (seat) {
        const VehicleStatus* vehicleStatus = drivableVehicle.GetVehicleStatus();
        // The second argument is true for an unarmoured car, and also for a car without a
        // VehicleStatus.
        seat->Init(gameObject(), !(vehicleStatus && vehicleStatus->IsArmored));
        statusDeath = seat->DiedEvent.Subscribe([this] { DriverDie(); }, this);
    }
    drivableVehicle.SetDummyDriver(this);
    // Cleaning up from the pool's callback covers the cases where something other than this class
    // sends the placeholder back.
    pool->AddBeforeReturnEvent(&gameObject(), PoolEvent(this, &DummyDriver::OnReturnToPool));
    DriverDead = false;
    driverIdeal = specific ? specific->Skeleton.get() : nullptr;
    // The seated pose comes from the car's Skeleton. Without one the call does nothing and the
    // model keeps the pose it came with.
    CopyTransformRecurse(driverIdeal ? &driverIdeal->transform() : nullptr,
                         model ? &model->transform() : nullptr);
}

// Whoever sends the placeholder back (its car going back, the traffic, its own exit), the seated model and
// the seat go back with it, and an officer caught half-way out of the door is given back whole instead of
// riding on inside the pooled car.
void DummyDriver::OnReturnToPool(Engine::SceneObject&) {
    if (BaseNPC* npc = leavingNpc.get()) {
        leavingNpc = nullptr;
        // The colliders and the rigidbody are restored before the NPC goes back, otherwise its
        // next user would get a body made of triggers.
        ChangeNPCPhysicProperties(*npc, false);
        const DrivableVehicle* vehicle = localDrivableVehicle.get();
        // ExitSequence detaches the NPC half-way through the animation. From then on it is no
        // longer a child of the car and stays in the world.
        if (vehicle && npc->transform().IsChildOf(vehicle->transform()))
            if (PoolManager* pool = Pool()) pool->ReturnToPool(&npc->gameObject());
    }
    DeInitDriver();
    // DeInitDriver does nothing when the seat was already given up, so a status object still held
    // is returned here. If DeInitDriver has just returned it, ForgetStatusObject has cleared the
    // reference and this line is skipped.
    if (PoolManager* pool = Pool(); pool && driverStatusGO) pool->ReturnToPool(driverStatusGO.get());
    localDrivableVehicle = nullptr;
}

void DummyDriver::ForgetStatusObject(Engine::SceneObject& returned) {
    if (driverStatusGO.get() != &returned) return;
    driverStatusGO = nullptr;
    DriverStatus = nullptr;
    // Without this, the death of the status object's next user would call DriverDie on this
    // placeholder.
    statusDeath.Unsubscribe();
}

void DummyDriver::CopyTransformRecurse(const Engine::Transform* source, Engine::Transform* model) {
    if (!source || !model) return;
    model->SetLocalPose(source->localPosition(), source->localRotation(), source->localScale());
    for (Engine::Transform* child : model->children()) {
        for (Engine::Transform* namesake : source->children()) {
            // The first source child with the same name wins. A model node without a namesake
            // keeps its pose, and so does everything below it, because the recursion does not
            // enter it.
            if (namesake->gameObject().name() != child->gameObject().name()) continue;
            CopyTransformRecurse(namesake, child);
            break;
        }
    }
}

// --- leaving through the door ---------------------------------------------------------------------------------

void DummyDriver::InitOutOfVehicle(bool force, HitEntity* disturber, bool isReplaceOnRagdoll) {
    if (!seatTaken || !driverOnVehicle) return;
    // Cleared before the routine starts, so a second call, or a DropRagdoll during the animation,
    // returns at once. seatTaken stays true until DeInitDriver, so HaveDriver still reports a
    // driver meanwhile.
    driverOnVehicle = false;
    StartRoutine(ExitSequence(force, disturber, isReplaceOnRagdoll));
}

float DummyDriver::GetWaitTimeForAnim(bool force) const {
    // Death is tested first, so a corpse takes 1.7 seconds whether or not the exit is forced. With
    // the default lengths a living driver needs 2.8 seconds unforced, 3 when forced out of a car
    // and 2 when forced off a motorbike.
    if (DriverDead) return CorpseFallAnimationLength;
    if (!force) return getOutAnimationLength;
    const DrivableVehicle* vehicle = localDrivableVehicle.get();
    if (vehicle && vehicle->GetVehicleType() == VehicleType::Motorbike) return ForceGetOutMotoAniumationLength;
    return ForceGetOutCarAnimationLength;
}

Engine::Routine DummyDriver::ExitSequence(bool force, Engine::Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    DrivableVehicle* vehicle = localDrivableVehicle.get();
    // The car loses its faction only if nobody is registered as its CurrentDriver.
    if (vehicle && !vehicle->CurrentDriver) UpdateVehicleStatusFaction();
    if (force) CommitACrime(disturber.get());
    BaseNPC* npc = DriverNPC ? InitNewNPC(*DriverNPC, disturber.get()) : nullptr;
    if (!npc) {
        // Without an NPC to walk out, the seat is still given up so the car does not keep a ghost driver.
        DeInitTrafficDriver();
        ProceedDummyExitEvent();
        DeInitDriver();
        ReturnSelfToPool();
        co_return;
    }
    // The routine outlives several frames and the NPC may vanish in between, so it is held by a
    // reference that is tested after each wait.
    Engine::Ref<BaseNPC> npcRef(npc);
    // Tells OnReturnToPool whom to take back if the placeholder is returned before the exit has
    // ended.
    leavingNpc = npc;
    BaseControllerNPC* controller = nullptr;
    npc->ChangeController(NPCControllerType::VehicleInteractions, controller);
    // As a child of the car the NPC moves along with it during the first half of the animation.
    if (vehicle) npc->transform().SetParent(&vehicle->transform(), true);
    ChangeNPCPhysicProperties(*npc, true);
    auto* exitController = dynamic_cast<VehicleInteractionsControllerNPC*>(controller);
    if (exitController)
        exitController->StartInCar(static_cast<int>(vehicle ? vehicle->GetVehicleType() : VehicleType::Car), force,
                                   DriverDead);
    co_await Engine::EndOfFrame{};

    if (npcRef) SetExitPointForNPC(*npcRef, force);
    // The seated model goes only now, a frame after the NPC has started its animation. InitNewNPC
    // needed the model's position, so it could not go earlier.
    ReturnModelToPool();
    const float wait = GetWaitTimeForAnim(force);
    // The wait is split so that the NPC leaves the car's hierarchy in the middle: an unforced exit
    // of 2.8 seconds spends 1.4 attached and 1.4 free.
    co_await Engine::WaitSeconds{wait * 0.5f};

    if (npcRef) npcRef->transform().SetParent(nullptr, true);
    co_await Engine::WaitSeconds{wait * 0.5f};

    // The NPC now stands on its own, so returning the placeholder below must not pull it back.
    leavingNpc = nullptr;
    if (BaseNPC* out = npcRef.get()) {
        ChangeNPCPhysicProperties(*out, false);
        if (!DriverDead) {
            out->QuietControllerType = NPCControllerType::Pedestrian;
            const Engine::Vector3 e = out->transform().eulerAngles();
            // Only the heading is kept, so an NPC leaving a tilted or overturned car stands
            // upright.
            out->transform().SetEulerAngles(Engine::Vector3(0.f, e.y, 0.f));
            if (isReplaceOnRagdoll)
                if (HumanoidStatusNPC* status = initedStatusNpc.get()) {
                    // This path relies on initedStatusNpc from InitNewNPC, which DeInitDriver
                    // clears, so it has to run before the clean-up.
                    Engine::SceneObject* ragdoll = nullptr;
                    status->ReplaceOnRagdoll(true, ragdoll);
                    if (ragdoll)
                        if (Engine::Transform* hips = ragdoll->transform().Find(HumanoidStatusNPC::HipsPath))
                            if (auto* body = hips->gameObject().GetComponent<Engine::Rigidbody>())
                                body->AddForce(-transform().forward() * DropForce);
                }
        }
        if (exitController && exitController->ControlledNpc() == out) exitController->OnFinishExitAnimation();
    }
    ProceedDummyExitEvent();
    // The car is looked up again because it may have gone during the waits. ReturnSelfToPool stays
    // last, since OnReturnToPool clears the link that StopVehicle and DeInitTrafficDriver depend
    // on.
    if (DrivableVehicle* v = localDrivableVehicle.get()) v->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    ReturnSelfToPool();
}

BaseNPC* DummyDriver::InitNewNPC(Engine::SceneObject& npcTemplate, HitEntity* disturber) {
    PoolManager* pool = Pool();
    if (!pool) return nullptr;
    // The NPC appears where the seated model is, or at the placeholder if there is no model.
    const Engine::Transform& at = initedDriverModel ? initedDriverModel->transform() : transform();
    Engine::SceneObject* object = pool->GetFromPool(npcTemplate, at.position(), at.rotation());
    BaseNPC* npc = object ? object->GetComponent<BaseNPC>() : nullptr;
    if (!npc) {
        // An object without a BaseNPC is handed straight back, so a wrongly set template does not
        // drain the pool.
        if (object) pool->ReturnToPool(object);
        Engine::Log::Error("DummyDriver: DriverNPC '" + npcTemplate.name() + "' has no BaseNPC",
                           gameObject().name());
        return nullptr;
    }
    ResetWaterSensor(*npc);
    // The callback captures nothing and works only on the object it receives, so it does not
    // depend on this placeholder still being in use when the NPC is returned.
    pool->AddBeforeReturnEvent(object, PoolEvent(&exitTriggers, [](Engine::SceneObject& o) {
                                   if (auto* n = o.GetComponent<BaseNPC>()) ResetWaterSensor(*n);
                               }));
    npc->LastDesturber = disturber;
    if (!DriverDead) TakePedestrianSlotFor(*npc);
    initedStatusNpc = dynamic_cast<HumanoidStatusNPC*>(npc->StatusNpc.get());
    // Wounds taken in the seat carry over: a driver shot down to 40 steps out with 40.
    if (const HitEntity* seat = DriverStatus.get())
        if (HitEntity* status = npc->StatusNpc.get()) status->Health.Current = seat->Health.Current;
    return npc;
}

// Only a driver who comes out alive takes a pedestrian slot, so only he gives one back: freeing a slot that
// was never taken would let the population count drift below the people actually walking about.
void DummyDriver::TakePedestrianSlotFor(BaseNPC& npc) {
    if (!TrafficManager::InstanceExists()) return;
    TrafficManager::Instance().TakePedestrianSlot(&npc);
    if (PoolManager* pool = Pool())
        pool->AddBeforeReturnEvent(&npc.gameObject(), PoolEvent(&localDrivableVehicle, [](Engine::SceneObject&) {
                                       // The manager is looked up again, because it may be gone by
                                       // the time the NPC is returned.
                                       if (TrafficManager::InstanceExists())
                                           TrafficManager::Instance().FreePedestrianSlot();
                                   }));
}

void DummyDriver::UpdateVehicleStatusFaction() {
    if (DrivableVehicle* vehicle = localDrivableVehicle.get())
        if (VehicleStatus* status = vehicle->GetVehicleStatus()) status->Faction = Faction::NoneFaction;
}

// Only a disturber of the Player faction is reported. Being thrown out by anyone else, or by
// nobody, has no effect here.
void DummyDriver::CommitACrime(HitEntity* disturber) const {
    if (disturber && disturber->Faction == Faction::Player)
        if (IFactionReports* factions = IFactionReports::Instance()) factions->CommitedACrime();
}

// Calls must come in pairs, true and then false. A second true in a row would clear the list, find
// only triggers and record nothing, so those colliders could not be restored.
void DummyDriver::ChangeNPCPhysicProperties(BaseNPC& npc, bool inVehicle) {
    if (inVehicle) {
        exitTriggers.clear();
        for (Engine::Collider* c : npc.gameObject().GetComponentsInChildren<Engine::Collider>(true)) {
            // Colliders that were triggers from the start are not recorded, so they stay triggers
            // after the exit.
            if (c->isTrigger) continue;
            c->isTrigger = true;
            exitTriggers.emplace_back(c);
        }
    } else {
        for (const auto& c : exitTriggers)
            if (Engine::Collider* collider = c.get()) collider->isTrigger = false;
        exitTriggers.clear();
    }
    // While attached, the body is kinematic, so physics forces do not push it away from the
    // animated path.
    if (Engine::Rigidbody* body = npc.NPCRigidbody.get()) body->isKinematic = inVehicle;
}

void DummyDriver::SetExitPointForNPC(BaseNPC& npc, bool force) {
    DrivableVehicle* vehicle = localDrivableVehicle.get();
    if (!vehicle) return;
    // Entry point 2 serves a forced exit, 4 a corpse falling out and 0 an ordinary exit. If the
    // car has no such point, the NPC stays where it is.
    const int index = force ? 2 : (DriverDead ? 4 : 0);
    if (Engine::Transform* point = vehicle->EnterFromPosition(index))
        npc.transform().SetPositionAndRotation(point->position(), point->rotation());
}

void DummyDriver::ProceedDummyExitEvent() {
    if (DummyExitEvent.Count() > 0) DummyExitEvent();
    // Clearing the listeners keeps them from being called again when this placeholder seats
    // another driver.
    DummyExitEvent.Clear();
}

// --- thrown out -------------------------------------------------------------------------------------------

void DummyDriver::DropRagdoll(HitEntity* disturber, const Engine::Vector3& direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    // The same guard as in InitOutOfVehicle, so a driver already on the way out is not spawned a
    // second time.
    if (!seatTaken || !driverOnVehicle) return;
    driverOnVehicle = false;
    PoolManager* pool = Pool();
    BaseNPC* npc = nullptr;
    if (pool && DriverNPC) {
        Engine::SceneObject* object = pool->GetFromPool(*DriverNPC);
        npc = object ? object->GetComponent<BaseNPC>() : nullptr;
        if (object && !npc) {
            pool->ReturnToPool(object);
            Engine::Log::Error("DummyDriver: DriverNPC '" + DriverNPC->name() + "' has no BaseNPC",
                               gameObject().name());
        }
    }
    if (npc) {
        HumanoidStatusNPC* status = dynamic_cast<HumanoidStatusNPC*>(npc->StatusNpc.get());
        // The seat's health has to be read before DeInitDriver below, which gives the status
        // object back.
        if (const HitEntity* seat = DriverStatus.get())
            if (status) status->Health.Current = seat->Health.Current;
        DrivableVehicle* vehicle = localDrivableVehicle.get();
        VehicleSpecific* specific = vehicle ? vehicle->VehicleSpecificPrefab.get() : nullptr;
        Engine::SceneObject* modelRoot = npc->RootModel.get();
        if (specific && specific->Skeleton && modelRoot)
            CopyTransformRecurse(&specific->Skeleton->transform(), &modelRoot->transform());
        const Engine::Transform& seated = initedDriverModel ? initedDriverModel->transform() : transform();
        npc->transform().SetPositionAndRotation(seated.position(), seated.rotation());
        // The pose copy also overwrote the root's local position with the skeleton's. Resetting it
        // puts the body back on the NPC's own position, which was just set to the seat.
        if (modelRoot) modelRoot->transform().SetLocalPosition(Engine::Vector3(0.f));
        npc->QuietControllerType = NPCControllerType::Pedestrian;
        if (!DriverDead) TakePedestrianSlotFor(*npc);
        if (disturber) {
            npc->LastDesturber = disturber;
            // A driver who can wake up waits in the FakeAiming state while queued for a smart
            // slot. One who already runs the Smart controller is left as he is.
            if (canWakeUp && npc->CurrentControllerType() != NPCControllerType::Smart) {
                BaseControllerNPC* controller = nullptr;
                npc->ChangeController(NPCControllerType::Waiting, controller);
                if (controller) controller->ChangeWaitState(WaitingType::FakeAiming);
                if (TrafficManager::InstanceExists()) TrafficManager::Instance().EnrollSmartSlotQueue(*npc);
            }
            IFactionReports* factions = IFactionReports::Instance();
            if (disturber->Faction == Faction::Player && factions) {
                // A driver who can get up again counts as a human attacked by the player;
                // otherwise a crime is reported. Without a disturber neither happens.
                if (canWakeUp)
                    factions->PlayerAttackHuman(DriverStatus.get());
                else
                    factions->CommitedACrime();
            }
        }
        if (status) {
            // Both water values are set before the replacement, so they are in place when the
            // ragdoll is made. With the surface at 10 the stored height is 8.4.
            status->LastWaterHeight = waterHight - DrownedRagdollDepth;
            status->IsInWater = isOnWater;
            Engine::SceneObject* ragdoll = nullptr;
            status->ReplaceOnRagdoll(canWakeUp, ragdoll);
            if (ragdoll)
                if (Engine::Transform* hips = ragdoll->transform().Find(HumanoidStatusNPC::HipsPath))
                    if (auto* body = hips->gameObject().GetComponent<Engine::Rigidbody>())
                        body->AddForce(direction * DropForce);
        }
    }
    // The same closing order as in ExitSequence: everything that needs the car comes before the
    // placeholder is returned.
    if (DrivableVehicle* vehicle = localDrivableVehicle.get()) vehicle->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    ReturnSelfToPool();
}

// --- death in the seat and clean-up -------------------------------------------------------------------------

void DummyDriver::DriverDie() {
    // Neither seat flag is touched, so the corpse stays seated and can still be taken out later by
    // InitOutOfVehicle or DropRagdoll. Both then see DriverDead and take no pedestrian slot.
    DrivableVehicle* vehicle = localDrivableVehicle.get();
    VehicleSpecific* specific = vehicle ? vehicle->VehicleSpecificPrefab.get() : nullptr;
    if (specific && specific->SkeletonDead && initedDriverModel)
        CopyTransformRecurse(&specific->SkeletonDead->transform(), &initedDriverModel->transform());
    DriverDead = true;
    DeInitTrafficDriver();
    if (vehicle) {
        if (Autopilot* autopilot = vehicle->GetComponentInChildren<Autopilot>()) autopilot->DropPassangers();
        vehicle->StopVehicle();
    }
}

// Returns the whole object holding the TrafficDriver, and does nothing if the car is gone or has
// none. It can therefore be called again during an exit after DriverDie has already done so.
void DummyDriver::DeInitTrafficDriver() {
    DrivableVehicle* vehicle = localDrivableVehicle.get();
    if (!vehicle) return;
    if (TrafficDriver* driver = vehicle->GetComponentInChildren<TrafficDriver>())
        if (PoolManager* pool = Pool()) pool->ReturnToPool(&driver->gameObject());
}

void DummyDriver::DeInitDriver() {
    if (!seatTaken) return;
    // Cleared before anything is returned, so a repeated call, such as the one from
    // OnReturnToPool, ends at the test above.
    seatTaken = false;
    ReturnModelToPool();
    initedStatusNpc = nullptr;
    driverIdeal = nullptr;
    statusDeath.Unsubscribe();
    if (driverStatusGO)
        if (PoolManager* pool = Pool()) pool->ReturnToPool(driverStatusGO.get());
}

void DummyDriver::ReturnModelToPool() {
    Engine::SceneObject* model = initedDriverModel.get();
    // The reference is dropped first, so the model is returned once even though both ExitSequence
    // and DeInitDriver call this. An inactive model is not handed back again.
    initedDriverModel = nullptr;
    if (model && model->activeSelf())
        if (PoolManager* pool = Pool()) pool->ReturnToPool(model);
}

void DummyDriver::ReturnSelfToPool() {
    PoolManager* pool = Pool();
    // A placeholder that did not come from the pool has no prefab there and stays where it is.
    if (pool && pool->PrefabOf(&gameObject())) pool->ReturnToPool(&gameObject());
}

} // namespace Game::Vehicle
