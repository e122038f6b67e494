#include "npc/sensors/NPCSensor.h"

#include <algorithm>

#include "core/utils/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "npc/DriverStatus.h"
#include "npc/smart/SmartHumanoidController.h"
#include "vehicles/VehicleDriverSource.h"

namespace Game {

namespace {

// The vehicle status on the object or above it, if any.
HitEntity* VehicleStatusAbove(Engine::SceneObject& object) {
    for (Engine::Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* status = dynamic_cast<HitEntity*>(component.get());
                status && dynamic_cast<Vehicle::IVehicleDriverSource*>(status))
                return status;
    return nullptr;
}

constexpr size_t kFirstCapacity = 64;

} // namespace

SmartHumanoidController* NPCSensor::InitedController() const {
    SmartHumanoidController* controller = SmartNpcController.get();
    return controller && controller->IsInited() ? controller : nullptr;
}

void NPCSensor::OnTriggerEnter(Engine::Collider& other) {
    SmartHumanoidController* controller = InitedController();
    // Other NPCs' sensors are not the NPCs themselves.
    if (!controller || other.isTrigger) return;
    Engine::SceneObject& object = other.gameObject();
    HitEntity* entity = object.GetComponentInParent<HitEntity>();
    HitEntity* vehicle = VehicleStatusAbove(object);
    if (entity && entity != vehicle) controller->AddTarget(entity, false);
    if (vehicle) {
        auto* source = dynamic_cast<Vehicle::IVehicleDriverSource*>(vehicle);
        if (auto* seat = dynamic_cast<DriverStatus*>(source->GetVehicleDriver())) {
            if (!seat->InArmoredVehicle())
                controller->AddTarget(seat, true);
            else
                controller->AddTarget(vehicle, false);
        }
        if (controller->VehiclesAsTargets) controller->AddTarget(vehicle, true);
    }
}

void NPCSensor::OnTriggerExit(Engine::Collider& other) {
    if (other.isTrigger) return;
    Lost({other.instanceId(), &other, other.gameObject().GetComponentInParent<HitEntity>()});
}

void NPCSensor::Lost(const Seen& entry) {
    SmartHumanoidController* controller = InitedController();
    if (!controller) return;
    // The entity it stands for now, or the one it stood for when it came if it is gone.
    HitEntity* entity = nullptr;
    if (Engine::Collider* collider = entry.collider.get())
        entity = collider->gameObject().GetComponentInParent<HitEntity>();
    else
        entity = entry.entity.get();
    if (!entity) return;
    controller->RemoveTarget(entity, true);
    if (DebugLog && GameManager::ShowDebugs) Engine::Log::Info(entity->gameObject().name(), gameObject().name());
}

void NPCSensor::Scan() {
    if (!InitedController()) {
        // Nothing was reported while no controller listened; the next one starts from what it sees.
        seen.clear();
        return;
    }
    if (found.size() < kFirstCapacity) found.resize(kFirstCapacity);
    const Engine::Vector3 center = transform().position();
    int count = 0;
    // A full buffer may have left someone out: look again with room for twice as many.
    while ((count = Engine::Physics::OverlapSphereNonAlloc(center, Radius, found.data(),
                                                           static_cast<int>(found.size()), SightLayers,
                                                           Engine::QueryTriggerInteraction::Ignore)) ==
           static_cast<int>(found.size()))
        found.resize(found.size() * 2);
    auto byId = [](const Engine::Collider* a, const Engine::Collider* b) { return a->instanceId() < b->instanceId(); };
    std::sort(found.begin(), found.begin() + count, byId);

    // Both lists in id order: what only the last look had has left, what only this one has has come.
    next.clear();
    leaving.clear();
    coming.clear();
    size_t old = 0;
    for (int i = 0; i < count; ++i) {
        Engine::Collider* c = found[static_cast<size_t>(i)];
        while (old < seen.size() && seen[old].id < c->instanceId()) leaving.push_back(seen[old++]);
        if (old < seen.size() && seen[old].id == c->instanceId()) {
            next.push_back(seen[old++]);
            continue;
        }
        next.push_back({c->instanceId(), c, c->gameObject().GetComponentInParent<HitEntity>()});
        coming.push_back(c);
    }
    while (old < seen.size()) leaving.push_back(seen[old++]);
    seen.swap(next);

    // Leavings first, so an entity that only changed colliders stays a target. A report may send the
    // controller back to the pool; the ones after it then find no controller and do nothing.
    for (const Seen& entry : leaving) Lost(entry);
    for (const Engine::Ref<Engine::Collider>& c : coming)
        if (Engine::Collider* collider = c.get()) OnTriggerEnter(*collider);
}

void NPCSensor::OnEnable() {
    seen.clear();
    freshStart = true;
}

// The timer stays: the disabling may come from a report inside its own callback.
void NPCSensor::OnDisable() {
    seen.clear();
    freshStart = true;
}

void NPCSensor::OnPhysicsStep() {
    // Back in the scene, the first step looks at once.
    if (freshStart || !scanProc) {
        scanProc.emplace([this] { Scan(); }, ScanPeriod);
        freshStart = false;
    }
    scanProc->ProceedOnFixedUpdate();
}

} // namespace Game
