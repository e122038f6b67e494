/*
 * Adds to the shared vehicle body a wheel list, a roll hold and a trigger that is active during a
 * ride. The wheel list is built on creation and serves stopping and releasing, and the roll flag
 * is acted on in the physics step. Contacts go to the controller, which decides whether the rider
 * falls.
 */
#include "vehicles/bike/DrivableBike.h"

#include "character/interaction/PlayerInteractionsManager.h"
#include "vehicles/BodyLimits.h"
#include "vehicles/SimpleWheelController.h"
#include "vehicles/bike/BikeController.h"
#include "vehicles/bike/BikeTrigger.h"

namespace Game::Vehicle {

void DrivableBike::OnCreate() {
    DrivableVehicle::OnCreate();
    // Cleared first so that a second creation call does not list the wheels twice.
    WheelControllers.clear();
    for (SimpleWheelController* w : gameObject().GetComponentsInChildren<SimpleWheelController>(true))
        WheelControllers.emplace_back(w);
}

void DrivableBike::OnPhysicsStep() {
    DrivableVehicle::OnPhysicsStep();
    if (Engine::Rigidbody* body = MainRigidbody(); body && rollFrozen) HoldRoll(*body);
}

void DrivableBike::Drive(Player* driver) {
    DrivableVehicle::Drive(driver);
    if (Game::Vehicle::BikeTrigger* trigger = BikeTrigger.get()) {
        trigger->gameObject().SetActive(true);
        trigger->Init();
    }
}

void DrivableBike::GetOut() {
    DrivableVehicle::GetOut();
    if (Game::Vehicle::BikeTrigger* trigger = BikeTrigger.get()) trigger->gameObject().SetActive(false);
}

void DrivableBike::StopVehicle() {
    for (const auto& w : WheelControllers)
        if (SimpleWheelController* wheel = w.get()) wheel->SetBrakeTorque(StoppedBrakeTorque);
}

void DrivableBike::ReleaseBrakes() {
    for (const auto& w : WheelControllers)
        if (SimpleWheelController* wheel = w.get()) wheel->SetBrakeTorque(0.f);
}

void DrivableBike::OnContactEnter(const Engine::Collision& collision) {
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->inVehicle || collision.contacts.empty()) return;
    // The dot product leaves the speed along the first contact's normal: sliding along a wall at
    // 10 gives 0, hitting it head-on gives 10 in size.
    if (auto* rider = dynamic_cast<BikeController*>(Controller()))
        rider->DropFromSpeed(Engine::Math::Dot(collision.relativeVelocity, collision.contacts.front().normal));
}

} // namespace Game::Vehicle
