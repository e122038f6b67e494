#pragma once
// An armed craft's gun controller comes from the pool for a flight, rides on the body and goes back to the
// pool when the pilot gets out; the helicopter and the plane hold theirs alike.
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {
class Player;
}

namespace Game::Vehicle {

// Takes a `Guns` from the pool by `gunTemplate` for the flight of `craft` by `driver`: not when the craft is
// unarmed, already holds one or there is no pool. A template without a `Guns` is logged with `missingError`.
// The pool shuts the controller down before it takes it back.
template <class Guns, class Craft>
void TakeCraftGuns(Craft& craft, const Engine::Ref<Engine::SceneObject>& gunTemplate, Engine::Ref<Guns>& held,
                   Player* driver, const char* missingError) {
    if (!gunTemplate || held || !PoolManager::InstanceExists()) return;
    PoolManager& pool = PoolManager::Instance();
    auto* guns = pool.GetFromPool<Guns>(*gunTemplate);
    if (!guns) {
        Engine::Log::Error(missingError, craft.gameObject().name());
        return;
    }
    pool.AddBeforeReturnEvent(&guns->gameObject(), PoolEvent(guns, [](Engine::SceneObject& returned) {
        if (auto* g = returned.GetComponent<Guns>()) g->DeInit();
    }));
    // Its mounts are its own children, placed for this craft: they ride with the body.
    Engine::Transform& node = guns->transform();
    node.SetParent(&craft.transform(), false);
    node.SetLocalPosition(Engine::Vector3(0.f));
    node.SetLocalRotation(Engine::Math::Identity());
    held = guns;
    guns->Init(&craft, driver);
}

// The flight ends: the held controller is let go, then given back to the pool.
template <class Guns> void ReturnCraftGuns(Engine::Ref<Guns>& held) {
    Guns* guns = held.get();
    if (!guns) return;
    held = nullptr;
    if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&guns->gameObject());
}

} // namespace Game::Vehicle
