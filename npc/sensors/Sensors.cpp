/*
 * Filters trigger contacts down to solid colliders of other hierarchies, and turns them into a
 * hold on movement or a blocked side on the controller.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "npc/sensors/DummyNPCSensor.h"
#include "npc/sensors/NPCCollisionSensor.h"

namespace Game {

bool SensorFeels(const Engine::Component& sensor, const Engine::Collider& other) {
    if (other.isTrigger) return false;
    return &other.transform().root() != &sensor.transform().root();
}

void DummyNPCSensor::OnTriggerStay(Engine::Collider& other) {
    // Contact refills the full second instead of adding to it, so the countdown in OnFrame runs
    // out one second after the last contact.
    if (SensorFeels(*this, other)) counter = HoldTime;
}

void DummyNPCSensor::OnFrame() {
    if (counter > 0.f) counter -= Engine::Time::deltaTime();
}

void NPCCollisionSensor::OnTriggerStay(Engine::Collider& other) {
    if (!SensorFeels(*this, other)) return;
    if (BaseControllerNPC* controller = HumanoidController.get()) controller->UpdateSensorInfo(SensorType);
}

} // namespace Game
