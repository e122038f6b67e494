#pragma once
// Internals shared by the physics world's source files.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryIndex.h"
#include "engine/scene/Ref.h"

namespace Engine {

// What a Bullet object's user index says it stands for.
enum ObjectKind : int { kProbeObject = 0, kColliderObject = 1, kBodyObject = 2 };

struct PhysicsWorld::Bullet {
    struct Filter : btOverlapFilterCallback {
        PhysicsWorld* world = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    Filter filter;
    std::vector<const btCollisionObject*> candidates; // overlap query scratch
    std::vector<RaycastHit> hits;                     // raycast scratch
    QueryIndex index;                                 // rays and sweeps
};

struct PhysicsWorld::Touch {
    uint64_t a = 0, b = 0;
    Collider* ca = nullptr;
    Collider* cb = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> points; // seen from ca
    Vector3 impulse{0};               // on ca
    Vector3 relativeVelocity{0};      // cb's minus ca's
};

struct PhysicsWorld::Event {
    enum Kind { kEnter, kStay, kExit } kind;
    bool trigger;
    Ref<Collider> a, b;
    Collision forA, forB;
};

// Rigidbody of the object a Bullet object belongs to (a compound body, or the carrier of a trigger).
Rigidbody* OwnerBody(const btCollisionObject& o);

} // namespace Engine
