#pragma once
// Base of every collider. A collider without a Rigidbody above it is static; colliders on children
// of a Rigidbody join that body's compound shape. Triggers never push anything back.
#include <array>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/QueryTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

class btCollisionShape;
class btCollisionObject;

namespace Engine {

class Rigidbody;
class PhysicsWorld;

// How two touching materials' frictions make one; when the two differ, the later in this list wins.
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    template <class B> static void Describe(B& t) {
        t.Field("dynamicFriction", &PhysicMaterial::dynamicFriction);
        t.Field("staticFriction", &PhysicMaterial::staticFriction);
        t.Field("bounciness", &PhysicMaterial::bounciness);
        t.Field("frictionCombine", &PhysicMaterial::frictionCombine);
    }
};

class Collider : public Component {
    VANTAGE_COMPONENT("Collider")
public:
    Vector3 center{0};
    bool isTrigger = false;
    PhysicMaterial material;

    template <class B> static void Describe(B& t) {
        t.Field("center", &Collider::center);
        t.Field("isTrigger", &Collider::isTrigger);
        t.Field("material", &Collider::material);
    }

    Collider();
    ~Collider() override;

    // The body this collider moves with; null for static colliders.
    Rigidbody* attachedRigidbody() const;
    // World-space bounding box.
    Bounds bounds() const;
    // The point on (or in) this collider nearest to the given point; the point itself when inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // Surface triangles in world space, appended (indices refer to the whole vertices list).
    virtual void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Shape centre and rotation in world space (the centre offset is scaled with the object).
    Vector3 shapePosition() const;
    Quaternion shapeRotation() const;

protected:
    using ShapeKey = std::array<float, 8>;
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    virtual ShapeKey Key() const = 0;
    // Nearest point in the shape's own frame (centred, unrotated, scaled).
    virtual Vector3 LocalClosestPoint(const Vector3& local, const Vector3& scale) const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_; // own object when static or a trigger
    Rigidbody* body_ = nullptr;                 // owning body: compound member, or carrier of a trigger
    PhysicsWorld* world_ = nullptr;
    ShapeKey key_{};
    Matrix4 syncedPose_{0.f};
    // A compound member's pose in its body's frame when the body's shape was last built.
    Matrix4 syncedInBody_{1.f};
    int syncedLayer_ = -1;
    float syncedFriction_ = -1, syncedBounce_ = -1;
    PhysicMaterialCombine syncedCombine_ = PhysicMaterialCombine::Average;
    Vector3 syncedScale_{1};
    int worldIndex_ = -1;
    bool pending_ = false;
};

} // namespace Engine

VANTAGE_ENUM_NAMES(Engine::PhysicMaterialCombine, {Engine::PhysicMaterialCombine::Average, "Average"},
                   {Engine::PhysicMaterialCombine::Minimum, "Minimum"},
                   {Engine::PhysicMaterialCombine::Multiply, "Multiply"},
                   {Engine::PhysicMaterialCombine::Maximum, "Maximum"})
