#pragma once
// The placeholder of an NPC at the wheel of a traffic or police car. While seated it is only a posed model
// and a small seat status that bullets can hit; when the driver has to leave, it becomes a full NPC on foot
// from the pool, walking out through the getting-out animation or thrown out at once as a ragdoll.
#include <vector>

#include "character/body/HitEntity.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {
class BaseNPC;
class HumanoidStatusNPC;
class DriverStatus;
} // namespace Game

namespace Game::Vehicle {

class DrivableVehicle;

class DummyDriver : public Engine::Component {
    VANTAGE_COMPONENT("DummyDriver")
public:
    static constexpr float CorpseFallAnimationLength = 1.7f;
    static constexpr float DropForce = 20000.f;
    // The ragdoll of a driver who sinks with his car lies this far under the surface.
    static constexpr float DrownedRagdollDepth = 1.6f;

    Engine::Ref<Engine::SceneObject> DriverModel;
    Engine::Ref<Engine::SceneObject> DriverNPC;
    Engine::Ref<Engine::SceneObject> DriverVehStatusPrefab;
    float ForceGetOutCarAnimationLength = 3.f;
    float ForceGetOutMotoAniumationLength = 2.f;
    float getOutAnimationLength = 2.8f;
    bool DriverDead = false;
    // The seat status object's component (a DriverStatus); none while no driver sits.
    Engine::Ref<HitEntity> DriverStatus;
    // Raised once when an exit sequence ends, then cleared.
    Engine::Event<> DummyExitEvent;

    virtual bool HaveDriver() const { return seatTaken; }
    bool DriverOnVehicle() const { return driverOnVehicle; }
    Game::HumanoidStatusNPC* InitedStatusNPC() const { return initedStatusNpc.get(); }
    Engine::SceneObject* InitedDriverModel() const { return initedDriverModel.get(); }
    DrivableVehicle* Vehicle() const { return localDrivableVehicle.get(); }

    void InitDriver(DrivableVehicle& drivableVehicle);
    void InitOutOfVehicle(bool force, HitEntity* disturber, bool isReplaceOnRagdoll);
    virtual void DropRagdoll(HitEntity* disturber, const Engine::Vector3& direction, bool canWakeUp,
                             bool isOnWater, float waterHight);
    void DriverDie();
    void DeInitDriver();
    void ReturnModelToPool();

    // Poses `model` like `source`, node by node where their names match.
    static void CopyTransformRecurse(const Engine::Transform* source, Engine::Transform* model);
    // Seconds of the getting-out animation for this exit.
    float GetWaitTimeForAnim(bool force) const;

    template <class B> static void Describe(B& t) {
        t.Field("DriverModel", &DummyDriver::DriverModel);
        t.Field("DriverNPC", &DummyDriver::DriverNPC);
        t.Field("DriverVehStatusPrefab", &DummyDriver::DriverVehStatusPrefab);
        t.Field("ForceGetOutCarAnimationLength", &DummyDriver::ForceGetOutCarAnimationLength);
        t.Field("ForceGetOutMotoAniumationLength", &DummyDriver::ForceGetOutMotoAniumationLength);
        t.Field("getOutAnimationLength", &DummyDriver::getOutAnimationLength);
        t.Field("DriverDead", &DummyDriver::DriverDead);
        t.Operation("DriverDie", &DummyDriver::DriverDie);
        t.Operation("DeInitDriver", &DummyDriver::DeInitDriver);
    }

private:
    Engine::Routine ExitSequence(bool force, Engine::Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    Game::BaseNPC* InitNewNPC(Engine::SceneObject& npcTemplate, HitEntity* disturber);
    void TakePedestrianSlotFor(Game::BaseNPC& npc);
    void DeInitTrafficDriver();
    void UpdateVehicleStatusFaction();
    void ChangeNPCPhysicProperties(Game::BaseNPC& npc, bool inVehicle);
    void CommitACrime(HitEntity* disturber) const;
    void SetExitPointForNPC(Game::BaseNPC& npc, bool force);
    void ProceedDummyExitEvent();
    void ReturnSelfToPool();
    void ForgetStatusObject(Engine::SceneObject& returned);
    void OnReturnToPool(Engine::SceneObject& returned);

    Engine::Ref<Engine::SceneObject> driverIdeal;
    Engine::Ref<Engine::SceneObject> initedDriverModel;
    Engine::Ref<Engine::SceneObject> driverStatusGO;
    Engine::Ref<DrivableVehicle> localDrivableVehicle;
    Engine::Ref<Game::HumanoidStatusNPC> initedStatusNpc;
    // The NPC of an exit still in progress.
    Engine::Ref<Game::BaseNPC> leavingNpc;
    bool driverOnVehicle = false;
    // A seated driver's model and status were taken and are not yet given back.
    bool seatTaken = false;
    // The colliders of the leaving NPC made triggers for the way out, given back when it stands outside.
    std::vector<Engine::Ref<Engine::Collider>> exitTriggers;
    Engine::Subscription statusDeath;
};

} // namespace Game::Vehicle
