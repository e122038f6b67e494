#pragma once
// Components: the code attached to scene objects. The engine calls their hooks at fixed moments;
// the order is written down in Scene.h.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace Engine {

class SceneObject;
class Transform;
class Scene;
class ComponentType;
class Collider;  // defined by the physics module
struct Collision; // defined by the physics module

// Declares the type name a component is registered and authored under.
#define VANTAGE_COMPONENT(NAME)                                                                              \
public:                                                                                                      \
    static constexpr const char* kTypeName = NAME;                                                           \
                                                                                                             \
private:

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    const ComponentType& type() const { return *type_; }
    // Which overridable hooks this component's type overrides (HookBits).
    uint32_t hooks() const { return hooks_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool created() const { return created_; }
    // Set once the object is queued for destruction (it still lives to the end of the frame).
    bool destroying() const { return pendingDestroy_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines run on the scene's scheduler, owned by this component; they stop when its object is
    // deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Hooks. Public so the engine can tell which a type overrides and skip the others.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnContactEnter(const Collision&) {}
    virtual void OnContactStay(const Collision&) {}
    virtual void OnContactExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // Root motion of this object's animator is handed here when the component takes it.
    virtual void OnAnimatorMove() {}
    virtual void OnAnimatorIK(int /*layer*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    uint32_t hooks_ = 0;
    int32_t slot_[3] = {-1, -1, -1};
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false; // enabled hooks ran, in the dispatch lists
    bool started_ = false;
    bool startQueued_ = false;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
};

enum HookBits : uint32_t {
    kHookPhysicsStep = 1u,
    kHookFrame = 2u,
    kHookAfterFrame = 4u,
    kHookAnimatorMove = 8u, // not a dispatch list: the animator asks before handing root motion over
    kHookAnimatorIK = 16u,
};

template <class T>
constexpr uint32_t HookMaskOf() {
    uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) m |= kHookPhysicsStep;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) m |= kHookFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnAfterFrame), void (Component::*)()>) m |= kHookAfterFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnAnimatorMove), void (Component::*)()>) m |= kHookAnimatorMove;
    if constexpr (!std::is_same_v<decltype(&T::OnAnimatorIK), void (Component::*)(int)>) m |= kHookAnimatorIK;
    return m;
}

} // namespace Engine
