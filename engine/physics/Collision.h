#pragma once
// What a component learns about a contact. Seen from "this" side: the normal points from the other
// collider towards this one and relativeVelocity is the other's velocity minus this one's, so for
// bodies moving towards each other dot(relativeVelocity, normal) > 0.
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
    Vector3 point{0};
    Vector3 normal{0};
    float separation = 0; // negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;   // the other collider
    Rigidbody* rigidbody = nullptr; // the other's body, null when static
    SceneObject* gameObject = nullptr;
    Transform* transform = nullptr;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity{0};
    Vector3 impulse{0}; // total impulse the contact applied to this side during the step
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

} // namespace Engine
