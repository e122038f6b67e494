#pragma once
// The scene: owner of the live objects, the dispatcher of component hooks and the place of the
// scene's systems (physics world, animation, rendering).
//
// Hook order, the one place it is written down (tests/engine/scene checks each rule):
//  - OnCreate runs once per component, when its object is first active in the hierarchy (at once for an
//    object made active, for a component added to an active object, and for a copy of an active template
//    before the copy is returned). It runs even when the component is disabled.
//  - OnEnable follows OnCreate when the component is enabled, and runs again on every later enabling
//    (component enabled, or its object becoming active in the hierarchy). OnDisable mirrors it.
//  - OnStart runs once, before the component's first physics-step or frame hook, at the start of the
//    next physics step or frame pass after its first enabling.
//  - Every frame: input, then physics steps to catch up with game time (each: OnPhysicsStep of every live
//    component, the systems' physics step with contact and trigger hooks, routines waiting for the physics
//    step), then OnFrame, routines waiting for the frame or for seconds, the systems' frame update
//    (animation with root motion and IK), OnAfterFrame, rendering, routines waiting for the end of the
//    frame, and last the destruction queue.
//  - Only live components get frame hooks: enabled, object active in the hierarchy, started.
//    Components made live during a pass get hooks from the next pass.
//  - Deactivating an object disables its live components (OnDisable) and stops their routines; the same
//    for all its descendants.
//  - Destroy() queues; at the end of the frame the object and all its descendants get OnDisable (if live)
//    and then OnDestroy (if created), and are freed. Weak handles to them then read as none.
//  - Objects of a scene that is not running (the template store) never run hooks.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineScheduler.h"

namespace Engine {

class Scene;

// Engine-side services that live with the scene (physics world, animation, rendering, ...).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Lower runs first within each phase.
    virtual int Order() const { return 0; }
    virtual void BeforeFrame() {}
    virtual void PhysicsStep(float /*dt*/) {}
    virtual void FrameUpdate(float /*dt*/) {}
    virtual void Render() {}
    virtual void EndOfFrame() {}
};

class Scene {
public:
    Scene(Clock& clock, bool running = true);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    bool running() const { return running_; }
    Clock& clock() const { return clock_; }
    RoutineScheduler& routines() { return routines_; }

    // A new, active object at the origin (under parent when given, keeping the parent's frame).
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Queued to the end of the frame, or after a delay of game time.
    void Destroy(SceneObject* object, float delay = 0.f);
    void Destroy(Component* component);
    // At once; for tools and tests. Not from inside the object's own hooks.
    void DestroyImmediate(SceneObject* object);

    // Active objects only: a root name, or a path "Root/Child/Leaf".
    SceneObject* Find(std::string_view nameOrPath) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    const std::vector<SceneObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }
    int RootIndex(const SceneObject& o) const;
    void SetRootIndex(SceneObject& o, int index);

    // Systems, made on first use with a Scene& constructor.
    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;
    const std::vector<SceneSystem*>& systems() const { return systemOrder_; }

    // Phases, called by the runtime (and the test harness) in the order above.
    void RunStarts();
    void DispatchPhysicsStep();
    void DispatchFrame();
    void DispatchAfterFrame();
    void ProcessDestroyQueue();
    // Sends a hook to every component of every object (rare events: pause, focus, quit).
    void ForEachComponent(const std::function<void(Component&)>& fn);

    // Drops every object; hooks run as for destruction.
    void Clear();

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    void Register(std::unique_ptr<SceneObject> o);
    void AddRoot(SceneObject* o);
    void RemoveRoot(SceneObject* o);
    void ActivateTree(SceneObject& o);
    void DeactivateTree(SceneObject& o);
    void ComponentCreated(Component& c);
    void MakeLive(Component& c);
    void MakeDormant(Component& c);
    void DestroyNow(SceneObject& o);
    void DestroyComponentNow(Component& c);
    void Dispatch(int list, void (Component::*hook)());
    void CompactList(int list);
    void Free(SceneObject& o);
    void SortSystems();

    Clock& clock_;
    bool running_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> lists_[3];
    bool listDirty_[3] = {false, false, false};
    int dispatching_[3] = {0, 0, 0};
    std::vector<Component*> startQueue_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct Delayed {
        Ref<SceneObject> object;
        double at;
    };
    std::vector<Delayed> delayed_;
    std::unordered_map<std::type_index, SceneSystem*> systems_;
    std::vector<std::unique_ptr<SceneSystem>> ownedSystems_; // in creation order; freed newest first
    std::vector<SceneSystem*> systemOrder_;
    bool clearing_ = false;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (auto& o : objects_) {
        if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy())) continue;
        if (T* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
        if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy())) continue;
        for (T* c : o->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

template <class T>
T& Scene::System() {
    auto it = systems_.find(std::type_index(typeid(T)));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto s = std::make_unique<T>(*this);
    T& ref = *s;
    systems_.emplace(std::type_index(typeid(T)), &ref);
    ownedSystems_.push_back(std::move(s));
    systemOrder_.push_back(&ref);
    SortSystems();
    return ref;
}

template <class T>
T* Scene::FindSystem() const {
    auto it = systems_.find(std::type_index(typeid(T)));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second);
}

} // namespace Engine
