/*
 * Stores the local pose and derives the world matrix and rotation from it on demand. Setters write
 * local values, converting world input into the parent's space first, and then MarkDirty flags the
 * subtree; a later world read passes through UpdateWorld, which recomputes stale ancestors on the
 * way. SetParent edits the links on both sides and then tells the owner, so that the scene's root
 * list and the active state follow. Nodes hold plain pointers to each other and own nothing.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace Engine {

void Transform::MarkDirty() {
    // Set ahead of the early return, because a watcher may have cleared it while the world pose
    // was still stale.
    hasChanged = true;
    if (worldDirty_) return; // descendants of a dirty node are dirty already
    worldDirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    Matrix4 local = Math::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Reading through the parent's accessors refreshes it first, up to the nearest clean
        // ancestor. With an unrotated, unscaled parent at x = 10, a local x of 2 gives a world x
        // of 12.
        localToWorld_ = parent_->localToWorldMatrix() * local;
        // Kept apart from the matrix, whose axes also carry scale; normalizing stops rounding
        // errors from building up along the chain.
        worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

const Matrix4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// glm matrices are column-major, and column 3 holds the translation.
Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    worldDirty_ = false; // so that MarkDirty walks the children
    MarkDirty();
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    Quaternion n = glm::normalize(q);
    // World rotation is parent * local, so the local value is the parent's inverse times the
    // wanted rotation.
    localRotation_ = parent_ ? glm::normalize(Math::Inverse(parent_->rotation()) * n) : n;
    worldDirty_ = false;
    MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetRotation(q);
    SetPosition(p);
}

// Multiplies axis by axis and ignores rotation, so below a rotated, unevenly scaled parent the
// result is an approximation.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    worldDirty_ = false;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    worldDirty_ = false;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    worldDirty_ = false;
    MarkDirty();
}

void Transform::SetLocalPose(const Vector3& p, const Quaternion& q, const Vector3& s) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    localScale_ = s;
    worldDirty_ = false;
    MarkDirty();
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Math::MultiplyPoint(localToWorldMatrix(), p); }

Vector3 Transform::TransformVector(const Vector3& v) const {
    return Math::MultiplyVector(localToWorldMatrix(), v);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Math::MultiplyPoint(worldToLocalMatrix(), p);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Math::MultiplyVector(worldToLocalMatrix(), v);
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is turned by the rotation but not scaled, so its length stays in world units.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& euler, bool worldSpace) {
    Quaternion r = Math::Euler(euler);
    // A turn about world axes multiplies the world rotation from the left; one about the object's
    // own axes multiplies the local rotation from the right.
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Math::AngleAxis(degrees, axis);
    // Turns the offset from the pivot: around the origin, 180 degrees about the up axis takes (1,
    // 0, 0) to (-1, 0, 0).
    Vector3 p = point + q * (position() - point);
    SetRotation(q * rotation());
    SetPosition(p);
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 d = target - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left
    // alone.
    if (Math::SqrMagnitude(d) > 1e-12f) SetRotation(Math::LookRotation(d, up));
}

void Transform::RemoveChild(Transform* child) {
    // From the back: pools take and give back their newest children first.
    auto it = std::find(children_.rbegin(), children_.rend(), child);
    // The base() of a reverse iterator lies one past its element, so stepping on by one first
    // yields the forward iterator to the match itself.
    if (it != children_.rend()) children_.erase(std::next(it).base());
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // IsChildOf counts the node itself, so this also refuses making a transform its own parent.
    if (parent && parent->IsChildOf(*this)) return; // would make a cycle
    if (parent && &parent->gameObject().scene() != &owner_->scene()) return;
    // Read before the links change, because the scale and a stale world pose are computed through
    // parent_.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    Transform* old = parent_;
    if (old) old->RemoveChild(this);
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (keepWorldPose) {
        if (parent) {
            localPosition_ = parent->InverseTransformPoint(wp);
            localRotation_ = glm::normalize(Math::Inverse(parent->rotation()) * wr);
            Vector3 ps = parent->lossyScale();
            // A world scale of 6 under a parent scale of 2 becomes 3. On an axis where the
            // parent's scale is 0 the world value is kept, which avoids dividing by zero.
            localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                  ps.z != 0 ? ws.z / ps.z : ws.z);
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    worldDirty_ = false;
    MarkDirty();
    // Comes last, since ParentChanged reads the new parent to update the root list and the active
    // state.
    owner_->ParentChanged(old);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    // Empty parts and "." are skipped, so "a//b/../c" goes to a, b, back to a, then c. An empty
    // path yields this transform, and ".." above a root yields null.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            t = t->parent_;
            if (!t) return nullptr;
            continue;
        }
        const Transform* next = nullptr;
        // The first child with the name is taken without backtracking: if two share it and just
        // the second has the rest of the path, the search fails.
        for (Transform* c : t->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->gameObject().name() == name) return c;
        if (Transform* d = c->FindDeep(name)) return d;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->scene().RootIndex(*owner_);
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        owner_->scene().SetRootIndex(*owner_, index);
        return;
    }
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The size is taken after removal, so with three siblings an index of 5 becomes 2, the last
    // place. SetAsLastSibling relies on this clamp.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::DetachChildren() {
    // A copy is needed because SetParent removes the child from children_ during the loop.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

std::string Transform::Path() const {
    std::string p = owner_->name();
    for (const Transform* t = parent_; t; t = t->parent_) p = t->gameObject().name() + "/" + p;
    return p;
}

} // namespace Engine
