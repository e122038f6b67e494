/*
 * Finds components by type on an object, below it or above it, and owns them together with the
 * embedded transform. Lookups test list entries with dynamic_cast, so asking for a base class also
 * finds derived components, and they skip those marked destroyed. The child and parent searches
 * follow the transform links, while the lookups of Component forward to its owner. The typed
 * AddComponent is defined at the end, after ComponentType.h, and joins the untyped one in Attach.
 */
#pragma once
// A scene object: name, tag, layer, active flags, its transform and its components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/OpArg.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

class SceneObject final : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Valid layers are 0 to 31. Others fall back to 0 instead of being clamped, so 32 gives 0, not
    // 31.
    void SetLayer(int layer) { layer_ = layer < 0 || layer > 31 ? 0 : layer; }
    void SetLayerRecursively(int layer);
    bool isStatic = false;

    // The object's own switch; it can be true while an inactive ancestor keeps activeInHierarchy()
    // false.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Queued for destruction at the end of the frame.
    bool destroying() const { return pendingDestroy_; }

    template <class T, class... A>
    T* AddComponent(A&&... args);
    Component* AddComponent(const ComponentType& type);

    // Returns the first live match in list order, or null. The object keeps ownership of the
    // result.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then the children depth-first; inactive children only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its whole branch. While the scene is not running
        // this test does not apply, so inactive objects are searched even without includeInactive.
        if (!includeInactive && !activeInHierarchy_ && scene_running()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        // out is appended to and not cleared; the recursion relies on that to gather the subtree
        // in one vector.
        if (!includeInactive && !activeInHierarchy_ && scene_running()) return;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        // Active flags are not consulted here, so a component on an inactive parent is found as
        // well.
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component of this object that has one.
    // Returns whether any component received it; no receiver is not an error.
    bool SendMessage(std::string_view operation, const OpArg& arg = {});
    // The same on this object and every descendant.
    bool BroadcastMessage(std::string_view operation, const OpArg& arg = {});

private:
    friend class Transform;
    friend class Scene;
    friend class Component;
    bool scene_running() const;
    void Attach(std::unique_ptr<Component> c, const ComponentType& type, uint32_t hooks);
    void ParentChanged(Transform* oldParent);
    void RefreshActive();

    Scene* scene_;
    // Constructed from *this before the members below it exist. That works because the Transform
    // constructor merely stores the address.
    Transform transform_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached by RefreshActive for cheap reads. It starts false while activeSelf_ starts true, so
    // the first refresh of a fresh root sees a change and calls ActivateTree.
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    // Unlike pendingDestroy_, this flag makes RefreshActive treat the object as inactive.
    bool destroyed_ = false;
    int32_t index_ = -1; // place in the scene's object list
    // Entries marked destroyed can still be in the list, hence the destroyed_ tests in the lookups
    // and in SendMessage.
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    // Attach sets owner_ after construction, so this needs an attached component and cannot serve
    // a component's constructor.
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

} // namespace Engine

#include "engine/scene/ComponentType.h"

namespace Engine {
template <class T, class... A>
T* SceneObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c), ComponentType::Of<T>(), HookMaskOf<T>());
    return raw;
}
} // namespace Engine
