/*
 * Trigger callbacks keep a count of entered water volumes, and the surface check turns that count
 * into the InWater flag. The flag therefore changes at the next check, not at the moment of
 * entering or leaving. The check is virtual, so a derived sensor replaces it for the physics step
 * and for Init alike.
 */
#include "character/body/WaterSensor.h"

#include <string>

#include "core/utils/GameManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Game {

bool WaterSensor::OnWaterLayer(const Engine::Collider& c) {
    return WaterLayerNumber >= 0 && c.gameObject().layer() == WaterLayerNumber;
}

void WaterSensor::OnCreate() {
    // Looked up just while the shared number is -1; later sensors reuse it.
    if (WaterLayerNumber == -1) WaterLayerNumber = Engine::Layers::NameToLayer("Water");
    waterHeight = defaultSurfaceHeight;
    if (!sensorCollider) sensorCollider = GetComponent<Engine::Collider>();
}

void WaterSensor::OnStart() {
    gameIsStarted = true;
}

void WaterSensor::OnEnable() {
    if (DebugLog && GameManager::ShowDebugs) Engine::Log::Info("Сенсор воды проснулся.", gameObject().name());
}

void WaterSensor::OnPhysicsStep() {
    CheckSurface();
}

void WaterSensor::Init() {
    CheckSurface();
}

void WaterSensor::CheckSurface() {
    currSurfaceStatePack.InWater = waterTriggersCount > 0;
}

// Forgetting the last trigger as well lets the volume the body stands in count again when it next
// reports an entry.
void WaterSensor::Reset() {
    waterTriggersCount = 0;
    lastEnteredTrigger = nullptr;
    currSurfaceStatePack = SurfaceStatePack{};
    waterHeight = defaultSurfaceHeight;
}

void WaterSensor::OnTriggerEnter(Engine::Collider& other) {
    // Overlapping parts of one volume report it again without a leave in between: count it once.
    if (!OnWaterLayer(other) || lastEnteredTrigger == &other) return;
    waterHeight = other.transform().position().y;
    lastEnteredTrigger = &other;
    ++waterTriggersCount;
    if (DebugLog)
        Engine::Log::Info("Вошел в триггер: " + std::to_string(waterTriggersCount) + " " +
                              other.gameObject().name(),
                          other.gameObject().name());
}

void WaterSensor::OnTriggerExit(Engine::Collider& other) {
    if (!OnWaterLayer(other)) return;
    if (lastEnteredTrigger == &other) lastEnteredTrigger = nullptr;
    // A leave can arrive after Reset has zeroed the count, so the count stops at zero.
    if (waterTriggersCount > 0) --waterTriggersCount;
    if (DebugLog && GameManager::ShowDebugs)
        Engine::Log::Info("Вышел из триггера: " + std::to_string(waterTriggersCount), gameObject().name());
}

} // namespace Game
