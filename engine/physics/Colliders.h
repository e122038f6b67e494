#pragma once
// The collider shapes.
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
    VANTAGE_COMPONENT("BoxCollider")
public:
    Vector3 size{1, 1, 1};
    template <class B> static void Describe(B& t) {
        Collider::Describe(t);
        t.Field("size", &BoxCollider::size);
    }
    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    ShapeKey Key() const override;
    Vector3 LocalClosestPoint(const Vector3& local, const Vector3& scale) const override;
};

class SphereCollider : public Collider {
    VANTAGE_COMPONENT("SphereCollider")
public:
    float radius = 0.5f;
    template <class B> static void Describe(B& t) {
        Collider::Describe(t);
        t.Field("radius", &SphereCollider::radius);
    }
    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    float worldRadius() const;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    ShapeKey Key() const override;
    Vector3 LocalClosestPoint(const Vector3& local, const Vector3& scale) const override;
};

class CapsuleCollider : public Collider {
    VANTAGE_COMPONENT("CapsuleCollider")
public:
    float radius = 0.5f;
    float height = 2.f; // end to end, caps included
    int direction = 1;  // axis: 0 = X, 1 = Y, 2 = Z
    template <class B> static void Describe(B& t) {
        Collider::Describe(t);
        t.Field("radius", &CapsuleCollider::radius);
        t.Field("height", &CapsuleCollider::height);
        t.Field("direction", &CapsuleCollider::direction);
    }
    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    // Scaled radius and half the distance between the cap centres.
    void ScaledDimensions(const Vector3& scale, float& r, float& halfSegment) const;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    ShapeKey Key() const override;
    Vector3 LocalClosestPoint(const Vector3& local, const Vector3& scale) const override;
};

// A triangle mesh in the object's local space. Static only, unless convex: then its hull is used and
// it may belong to a moving body.
class MeshCollider : public Collider {
    VANTAGE_COMPONENT("MeshCollider")
public:
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    bool convex = false;
    template <class B> static void Describe(B& t) {
        Collider::Describe(t);
        t.Field("vertices", &MeshCollider::vertices);
        t.Field("indices", &MeshCollider::indices);
        t.Field("convex", &MeshCollider::convex);
    }
    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    // Call after changing vertices or indices of an enabled collider.
    void MarkMeshChanged() { ++revision_; }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    ShapeKey Key() const override;
    Vector3 LocalClosestPoint(const Vector3& local, const Vector3& scale) const override;

private:
    int revision_ = 0;
};

} // namespace Engine
