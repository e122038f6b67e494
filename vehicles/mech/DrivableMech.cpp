/*
 * Boards and leaves a mech: Drive locks pitch and roll and takes a gun controller from the pool,
 * parented at the mech's origin, and GetOut undoes both. The base class's step runs first in each
 * override. With no prefab, no pool or guns already held, the ride goes on without taking a new
 * controller.
 */
#include "vehicles/mech/DrivableMech.h"

#include "character/player/Player.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "vehicles/mech/MechAnimationController.h"
#include "vehicles/mech/MechGunController.h"

namespace Game::Mech {

void DrivableMech::Init() {
    DrivableVehicle::Init();
    CalculateInertiaTensor();
    if (!AnimationController) AnimationController = GetComponent<MechAnimationController>();
}

void DrivableMech::DeInit() {
    DrivableVehicle::DeInit();
    CalculateInertiaTensor();
}

void DrivableMech::FreezeRotation(bool freeze) {
    if (Engine::Rigidbody* body = MainRigidbody())
        body->constraints = freeze ? (Engine::kFreezeRotationX | Engine::kFreezeRotationZ) : Engine::kFreezeNone;
}

void DrivableMech::Drive(Player* driver) {
    DrivableVehicle::Drive(driver);
    FreezeRotation(true);
    if (!GunControllerPrefab || gunControll || !PoolManager::InstanceExists()) return;
    PoolManager& pool = PoolManager::Instance();
    auto* guns = pool.GetFromPool<MechGunController>(*GunControllerPrefab);
    if (!guns) {
        Engine::Log::Error("the gun controller template has no MechGunController", gameObject().name());
        return;
    }
    // The clean-up hangs on the return to the pool, which is why GetOut only returns the object
    // and does not call DeInit itself.
    pool.AddBeforeReturnEvent(&guns->gameObject(), PoolEvent(guns, [](Engine::SceneObject& returned) {
        if (auto* g = returned.GetComponent<MechGunController>()) g->DeInit();
    }));
    Engine::Transform& node = guns->transform();
    node.SetParent(&transform(), false);
    node.SetLocalPosition(Engine::Vector3(0.f));
    node.SetLocalRotation(Engine::Math::Identity());
    gunControll = guns;
    guns->Init(this, driver);
}

void DrivableMech::GetOut() {
    DrivableVehicle::GetOut();
    FreezeRotation(false);
    if (MechGunController* guns = gunControll.get()) {
        // Cleared before the return, so GunController() already answers null while the guns are
        // being shut down.
        gunControll = nullptr;
        if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&guns->gameObject());
    }
}

} // namespace Game::Mech
