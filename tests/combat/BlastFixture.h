#pragma once
// Targets for explosions and projectiles that write down what reaches them, in the vehicles' test world
// (the project's layers, the pool, a hero and the real templates).
#include <vector>

#include "character/body/Human.h"
#include "combat/Explosion.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "npc/HumanoidStatusNPC.h"
#include "tests/vehicles/VehicleFixture.h"

namespace CombatTest {

using Engine::Vector3;
using VehicleTest::VehicleWorld;
namespace Math = Engine::Math;

struct Hit {
    Game::DamageType type;
    Game::HitEntity* owner;
    float damage;
    Vector3 position;
    Vector3 vector;
};

// Remembers every hit; takes no damage itself.
class TargetEntity : public Game::HitEntity {
    VANTAGE_COMPONENT("TestTargetEntity")
public:
    std::vector<Hit> hits;
    void OnHit(Game::DamageType type, Game::HitEntity* owner, float damage, const Vector3& position,
               const Vector3& vector, float /*defenceReduction*/, bool /*isCritical*/) override {
        hits.push_back({type, owner, damage, position, vector});
    }
};

class ProbeNPC : public Game::HumanoidStatusNPC {
    VANTAGE_COMPONENT("TestProbeNPC")
public:
    std::vector<float> damages;
    std::vector<Vector3> knocks;
    void OnHit(Game::DamageType, Game::HitEntity*, float damage, const Vector3&, const Vector3&, float,
               bool) override {
        damages.push_back(damage);
    }
    void ReplaceOnRagdoll(bool /*canWakeUp*/, const Vector3& force, bool /*isDrowning*/) override {
        knocks.push_back(force);
    }
};

class ProbeHuman : public Game::Human {
    VANTAGE_COMPONENT("TestProbeHuman")
public:
    std::vector<float> damages;
    std::vector<Vector3> knocks;
    void OnHit(Game::DamageType, Game::HitEntity*, float damage, const Vector3&, const Vector3&, float,
               bool) override {
        damages.push_back(damage);
    }
    using Game::Human::ReplaceOnRagdoll;
    void ReplaceOnRagdoll(bool /*canWakeUp*/, const Vector3& force, bool /*isDrowning*/) override {
        knocks.push_back(force);
    }
};

class CombatWorld : public VehicleWorld {
public:
    CombatWorld() : VehicleWorld(true) {}

    // A 1 m box whose near face is `nearFace` metres from the origin along +x.
    template <class T> T* Box(const std::string& name, float nearFace, int layer = 0) {
        Engine::SceneObject* o = world->Create(name);
        o->SetLayer(layer);
        o->transform().SetPosition(Vector3(nearFace + 0.5f, 1.f, 0.f));
        o->AddComponent<Engine::BoxCollider>()->size = Vector3(1.f);
        return o->AddComponent<T>();
    }
    // A free body of the given mass, its near face `nearFace` metres out along +x.
    Engine::Rigidbody* Body(const std::string& name, float nearFace, float mass) {
        Engine::SceneObject* o = world->Create(name);
        o->transform().SetPosition(Vector3(nearFace + 0.5f, 1.f, 0.f));
        o->AddComponent<Engine::BoxCollider>()->size = Vector3(1.f);
        auto* body = o->AddComponent<Engine::Rigidbody>();
        body->mass = mass;
        body->useGravity = false;
        return body;
    }
    // A wall of the static-object layer across the x axis at `x`.
    Engine::SceneObject* Wall(float x) {
        Engine::SceneObject* o = world->Create("Wall");
        o->SetLayer(Engine::Layers::NameToLayer("SimpleStaticObject"));
        o->transform().SetPosition(Vector3(x, 1.f, 0.f));
        o->AddComponent<Engine::BoxCollider>()->size = Vector3(0.2f, 6.f, 6.f);
        return o;
    }
    // An explosion of the defaults at the origin, a metre up; not from the pool.
    Game::Weapons::Explosion* Blast(bool knockDown = false) {
        Engine::SceneObject* o = world->Create("Blast");
        o->transform().SetPosition(Vector3(0.f, 1.f, 0.f));
        auto* e = o->AddComponent<Game::Weapons::Explosion>();
        e->ChangeHumanOnRagdoll = knockDown;
        e->ExplosionBlockerLayerMask = 1u << Engine::Layers::NameToLayer("SimpleStaticObject");
        return e;
    }
    // Colliders made this frame join the broadphase at the next step.
    void Settle() { world->StepPhysics(1); }
};

} // namespace CombatTest
