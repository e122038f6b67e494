/*
 * Gives the pool tests a world, a manager and a ready template whose copies record their own life
 * cycle. SetUp creates the manager and the "npc/Cop" template, Take() draws copies from it, and
 * T() reads what a copy recorded.
 */
#pragma once
// A world with a pool manager and a code-built template whose initable component keeps a trail of
// the hooks it saw: E enable, D disable, I Init, X DeInit.
#include <gtest/gtest.h>

#include <string>

#include "core/pool/PoolManager.h"
#include "tests/support/Harness.h"

namespace PoolTest {

class Tracker : public Engine::Component, public Game::IInitable {
    VANTAGE_COMPONENT("PoolTestTracker")
public:
    std::string trail;
    int inits = 0;
    int deinits = 0;
    // Whether the manager could still name the object's prefab while DeInit was running.
    bool prefabKnownInDeInit = false;

    void OnEnable() override { trail += 'E'; }
    void OnDisable() override { trail += 'D'; }
    void Init() override {
        trail += 'I';
        ++inits;
    }
    void DeInit() override {
        trail += 'X';
        ++deinits;
        prefabKnownInDeInit = Game::PoolManager::Instance().PrefabOf(&gameObject()) != nullptr;
    }
};

class Marker : public Engine::Component {
    VANTAGE_COMPONENT("PoolTestMarker")
};

class PoolFixture : public ::testing::Test {
protected:
    Engine::Testing::World w;
    Game::PoolManager* pool = nullptr;
    Engine::SceneObject* cop = nullptr;

    void SetUp() override {
        pool = w.Create("Pools")->AddComponent<Game::PoolManager>();
        cop = Prefab("npc/Cop");
    }

    // The pool goes by the last part of the path: "npc/Cop" is counted as "Cop".
    Engine::SceneObject* Prefab(const std::string& path) {
        return w.templates().Add(path, [](Engine::SceneObject& root) { root.AddComponent<Tracker>(); });
    }
    Engine::SceneObject* Take(Engine::SceneObject* prefab = nullptr) {
        return pool->GetFromPool(prefab ? *prefab : *cop);
    }
    // The object must come from a Prefab() template, since a missing Tracker is not checked for.
    static Tracker& T(Engine::SceneObject* o) { return *o->GetComponent<Tracker>(); }
    // Null when the manager has no child of that name.
    Engine::SceneObject* Holder(const std::string& name) {
        Engine::Transform* t = pool->transform().Find(name);
        return t ? &t->gameObject() : nullptr;
    }
};

} // namespace PoolTest
