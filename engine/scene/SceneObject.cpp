/*
 * Keeps an object's effective active state in step with its own flag, its destroyed flag and its
 * parent, and delivers named operations to components. SetActive and ParentChanged both end in
 * RefreshActive, which hands a change to the scene for the subtree. Components enter through
 * Attach, which fills in owner, type and hooks before the scene hears of them.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

namespace Engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), transform_(*this) {
    name_ = std::move(name);
}

SceneObject::~SceneObject() = default;

bool SceneObject::scene_running() const { return scene_->running(); }

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* c : transform_.children()) c->gameObject().SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    Transform* p = transform_.parent();
    // Under an inactive parent the result is false even while activeSelf_ is true; a root depends
    // on its own two flags.
    bool now = activeSelf_ && !destroyed_ && (!p || p->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    if (now)
        scene_->ActivateTree(*this);
    else
        scene_->DeactivateTree(*this);
}

void SceneObject::ParentChanged(Transform* oldParent) {
    // A move from one parent to another matches neither test, so the scene's root list stays as it
    // is.
    if (!oldParent && transform_.parent()) scene_->RemoveRoot(this);
    if (oldParent && !transform_.parent()) scene_->AddRoot(this);
    RefreshActive();
}

void SceneObject::Attach(std::unique_ptr<Component> c, const ComponentType& type, uint32_t hooks) {
    Component& ref = *c;
    ref.owner_ = this;
    ref.type_ = &type;
    ref.hooks_ = hooks;
    components_.push_back(std::move(c));
    if (activeInHierarchy_ && scene_->running()) scene_->ComponentCreated(ref);
}

Component* SceneObject::AddComponent(const ComponentType& type) {
    auto c = type.Create();
    if (!c) return nullptr;
    Component* raw = c.get();
    Attach(std::move(c), type, type.hooks());
    return raw;
}

bool SceneObject::SendMessage(std::string_view operation, const OpArg& arg) {
    bool any = false;
    // Indexing with a fresh size() keeps the loop valid when an operation adds a component and the
    // vector reallocates; the newcomer gets the message too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (const OperationInfo* op = c->type().FindOperation(operation)) {
            op->call(c->type().Self(c), arg);
            any = true;
        }
    }
    return any;
}

bool SceneObject::BroadcastMessage(std::string_view operation, const OpArg& arg) {
    bool any = SendMessage(operation, arg);
    // Copied, so an operation that reparents a child does not disturb the iteration.
    auto children = transform_.children();
    // The call stands left of || so that later children are still reached after one has answered.
    for (Transform* c : children) any = c->gameObject().BroadcastMessage(operation, arg) || any;
    return any;
}

} // namespace Engine
