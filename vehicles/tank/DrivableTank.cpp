/*
 * Adds to the common vehicle a pooled gun controller and brakes on two rows of wheels. Drive takes
 * the gun from the pool, attaches it and starts it; GetOut and DeInit both end in ReturnGun, which
 * hands it back. gunControll is the shared state: while it is set, Drive takes no second gun.
 */
#include "vehicles/tank/DrivableTank.h"

#include "character/player/Player.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "npc/BaseStatusNPC.h"
#include "vehicles/tank/TankGunController.h"

namespace Game::Vehicle {

void DrivableTank::OnCreate() {
    DrivableVehicle::OnCreate();
    // A short row is only logged; the tank is created regardless.
    if (WheelCollidersLeft.size() < MinWheelsPerRow || WheelCollidersRight.size() < MinWheelsPerRow)
        Engine::Log::Error("DrivableTank: each track needs at least 3 wheel colliders (WheelCollidersLeft, "
                           "WheelCollidersRight)",
                           gameObject().name());
}

void DrivableTank::Drive(Player* driver) {
    DrivableVehicle::Drive(driver);
    if (!GunController || gunControll || !PoolManager::InstanceExists()) return;
    PoolManager& pool = PoolManager::Instance();
    TankGunController* gun = pool.GetFromPool<TankGunController>(*GunController);
    if (!gun) {
        Engine::Log::Error("DrivableTank: the GunController template has no TankGunController", gameObject().name());
        return;
    }
    Engine::Ref<TankGunController> held(gun);
    // Tying the gun's DeInit to its return means it is shut down whichever code sends it back to
    // the pool. The callback keeps a Ref and checks it before the call.
    pool.AddBeforeReturnEvent(&gun->gameObject(), PoolEvent(this, [held](Engine::SceneObject&) {
                                  if (TankGunController* g = held.get()) g->DeInit();
                              }));
    gunControll = gun;
    Engine::Transform& node = gun->transform();
    // The gun is attached and zeroed before Init, so Init finds it already in place on the tank.
    node.SetParent(&transform(), false);
    node.SetLocalPosition(Engine::Vector3(0.f));
    node.SetLocalRotation(Engine::Math::Identity());
    gun->Init(this, driver);
}

void DrivableTank::ReturnGun() {
    TankGunController* gun = gunControll.get();
    // The field is cleared before the return, so a second call, such as DeInit after GetOut, finds
    // nothing to give back.
    gunControll = nullptr;
    if (gun && PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&gun->gameObject());
}

void DrivableTank::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGun();
}

void DrivableTank::DeInit() {
    DrivableVehicle::DeInit();
    ReturnGun();
}

void DrivableTank::StopVehicle() {
    for (const auto* row : {&WheelCollidersLeft, &WheelCollidersRight})
        for (const auto& w : *row)
            if (Engine::WheelCollider* wheel = w.get()) wheel->brakeTorque = StoppedBrakeTorque;
}

void DrivableTank::ReleaseBrakes() {
    for (const auto* row : {&WheelCollidersLeft, &WheelCollidersRight})
        for (const auto& w : *row)
            if (Engine::WheelCollider* wheel = w.get()) wheel->brakeTorque = 0.f;
}

void DrivableTank::OnCollisionSpecific(const Engine::Collision& collision) {
    if (!collision.gameObject || collision.contacts.empty()) return;
    BaseStatusNPC* npc = collision.gameObject->GetComponent<BaseStatusNPC>();
    if (!npc) return;
    // One collision deals RunOverDamage once, at the first contact point, however many contacts it
    // has. The current driver is passed as the one who dealt it.
    const Engine::ContactPoint& first = collision.contacts.front();
    npc->OnHit(DamageType::Collision, CurrentDriver.get(), RunOverDamage, first.point, first.normal, 0.f, false);
}

} // namespace Game::Vehicle
