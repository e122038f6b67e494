#pragma once
// The scene's physics world on Bullet: keeps bodies in step with the scene objects, advances the
// simulation by one fixed step at a time and reports contacts and triggers to components.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/QueryTypes.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;
class btCollisionShape;

namespace Engine {

class Collider;
class Rigidbody;
class Joint;
class WheelCollider;
struct Collision;

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    int Order() const override { return -1000; }
    void PhysicsStep(float dt) override;

    Scene& scene() const { return scene_; }
    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    btDiscreteDynamicsWorld& bullet() const;
    // Brings Bullet up to date with the scene: new and removed components, moved objects.
    void Sync();

    static constexpr float kInfinity = Math::Infinity;
    static constexpr uint32_t kAll = Layers::kAll;
    using QTI = QueryTriggerInteraction;

    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = kInfinity, uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    // Clears hits and fills it nearest first.
    void RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                    float maxDistance = kInfinity, uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    // Nearest first; returns how many were written (at most capacity).
    int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, RaycastHit* hits, int capacity,
                        float maxDistance = kInfinity, uint32_t layerMask = kAll,
                        QTI triggers = QTI::UseGlobal);
    bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, uint32_t layerMask = kAll,
                  QTI triggers = QTI::UseGlobal);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance = kInfinity, uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    // Clears hits and fills it nearest first, one hit per collider.
    void SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, std::vector<RaycastHit>& hits,
                       float maxDistance = kInfinity, uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    // point1 and point2 are the centres of the two caps.
    bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                     RaycastHit& hit, float maxDistance = kInfinity, uint32_t layerMask = kAll,
                     QTI triggers = QTI::UseGlobal);
    void OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                       uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    int OverlapSphereNonAlloc(const Vector3& center, float radius, Collider** results, int capacity,
                              uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    void OverlapBox(const Vector3& center, const Vector3& halfExtents, std::vector<Collider*>& results,
                    const Quaternion& orientation = Quaternion(1, 0, 0, 0), uint32_t layerMask = kAll,
                    QTI triggers = QTI::UseGlobal);
    int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, Collider** results,
                           int capacity, const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                           uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    bool CheckSphere(const Vector3& center, float radius, uint32_t layerMask = kAll,
                     QTI triggers = QTI::UseGlobal);

    // Registration, called by the components as they are enabled and disabled.
    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& rb);
    void Remove(Rigidbody& rb);
    void Add(Joint& j);
    void Remove(Joint& j);
    void Add(WheelCollider& w);
    void Remove(WheelCollider& w);
    // Pair filtering changed for this collider (ignore pairs, layer matrix).
    void RefreshFiltering(Collider& c);

    // The collider a Bullet object (and compound child index) stands for.
    Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;
    bool Accepts(const Collider& c, uint32_t layerMask, QTI triggers) const;
    size_t touchingPairCount() const { return pairs_.size(); }

private:
    struct Bullet;
    struct Touch;
    struct Pair {
        uint64_t a, b; // collider instance ids, a < b
        Ref<Collider> ca, cb;
        bool trigger;
    };

    void Attach(Collider& c);
    void Detach(Collider& c);
    void ResolveSubtree(SceneObject& root);
    void CreateBody(Rigidbody& rb);
    void RebuildBody(Rigidbody& rb);
    void SyncBody(Rigidbody& rb);
    void SyncCollider(Collider& c);
    void AddObject(btCollisionObject& o, int layer);
    void RemoveObject(btCollisionObject& o);
    void Readd(btCollisionObject& o, int layer);
    void WriteBack();
    void UpdateJoints();
    void CollectContacts();
    void DeliverEvents();
    void EndPairsOf(Collider& c);
    void Deliver(int kind, Collider& self, Collider& other, const Collision* collision);
    void SortBodies();
    static Vector3 StepVelocity(const Collider& c, const Vector3& p);
    // Pending colliders in, and the query index up to date.
    void PrepareQueries();
    template <class Callback>
    bool Sweep(const btCollisionShape& shape, const Vector3& from, const Quaternion& rot,
               const Vector3& direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
               QTI triggers);
    template <class Emit>
    void Overlap(btCollisionShape& shape, const Vector3& center, const Quaternion& rot, uint32_t layerMask,
                 QTI triggers, Emit emit);

    Scene& scene_;
    std::unique_ptr<Bullet> bt_;
    Vector3 gravity_{0, -9.81f, 0};
    std::vector<Collider*> colliders_;
    std::vector<Collider*> pendingColliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Joint*> joints_;
    std::vector<WheelCollider*> wheels_;
    bool bodiesUnsorted_ = false;
    uint64_t filterRevision_ = 0;
    std::vector<Pair> pairs_;
    std::vector<Touch> touches_;
    struct Event;
    std::vector<Event> events_;
    // Receiver lists for Deliver, one per nesting level (a hook can end pairs and deliver again), kept so a
    // contact event allocates nothing once the lists have grown.
    std::vector<std::unique_ptr<std::vector<Ref<Component>>>> receiverLists_;
    size_t deliverDepth_ = 0;
    bool stepping_ = false;
};

} // namespace Engine
