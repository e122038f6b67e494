/*
 * Turns something entering the rider's zone into a call to the controller's DropFrom. Init must
 * have linked the zone to a controller first, and the sensor layer's number is looked up once and
 * shared by all zones.
 */
#include "vehicles/bike/BikeTrigger.h"

#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleController.h"

namespace Game::Vehicle {

void BikeTrigger::OnCreate() {
    if (collisionSensorLayerNumber < 0) collisionSensorLayerNumber = Engine::Layers::NameToLayer("CollisionSensor");
}

void BikeTrigger::Init() {
    // Cleared first, so a zone without a parent or a vehicle above it keeps no earlier controller
    // and OnTriggerEnter does nothing.
    controller = nullptr;
    const Engine::Transform* parent = transform().parent();
    if (!parent) return;
    if (DrivableVehicle* body = parent->gameObject().GetComponentInParent<DrivableVehicle>())
        controller = body->Controller();
}

void BikeTrigger::OnTriggerEnter(Engine::Collider& other) {
    const Engine::SceneObject& object = other.gameObject();
    if (object.GetComponentInParent<Game::Player>()) return;
    // A negative number means the layer wasn't found; no object is then skipped on its account.
    if (collisionSensorLayerNumber >= 0 && object.layer() == collisionSensorLayerNumber) return;
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->inVehicle) return;
    VehicleController* c = controller.get();
    if (!c || !c->enabled() || !c->gameObject().activeInHierarchy()) return;
    c->DropFrom();
}

} // namespace Game::Vehicle
