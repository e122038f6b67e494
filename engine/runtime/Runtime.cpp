/*
 * Builds the scene, template library and scene manager around one clock, makes itself the current
 * runtime, and advances everything by one frame per Step. Each runtime remembers the runtime and
 * clock that were current before it, and restores them if it is still current when destroyed. Step
 * keeps a fixed order: due physics steps, frame hooks, systems, rendering, then the destroy queue
 * and scene loads.
 */
#include "engine/runtime/Runtime.h"

#include "engine/persist/Resources.h"

namespace Engine {
namespace {
Runtime*& CurrentRuntime() {
    static Runtime* current = nullptr;
    return current;
}
} // namespace

Runtime* Runtime::Current() { return CurrentRuntime(); }

Runtime::Runtime() {
    previous_ = CurrentRuntime();
    previousClock_ = Time::Current();
    CurrentRuntime() = this;
    Time::SetCurrent(&clock_);
    scene_ = std::make_unique<Scene>(clock_);
    templates_ = std::make_unique<TemplateLibrary>(clock_, [](const std::string& path) { return Resources::LoadJson(path); });
    scenes_ = std::make_unique<SceneManager>(*this);
}

Runtime::~Runtime() {
    // Comes first, while the clock, templates and scene manager still exist for any code that runs
    // as the objects go.
    scene_->Clear();
    scenes_.reset();
    scene_.reset();
    templates_.reset();
    if (CurrentRuntime() == this) CurrentRuntime() = previous_;
    if (Time::Current() == &clock_) Time::SetCurrent(previousClock_);
}

namespace {

// A hook may make a system (the first audio source enabled in a contact handler): the list grows under the
// loop, so it is walked by index.
template <class Fn> void ForEachSystem(Scene& s, Fn&& fn) {
    // The size is read again on each pass, so a system added by fn is visited in the same sweep.
    for (size_t i = 0; i < s.systems().size(); ++i) fn(*s.systems()[i]);
}

} // namespace

void Runtime::Step(float frameSeconds) {
    // Stepping makes this runtime current again, so with two alive the free Instantiate functions
    // act on the one being stepped.
    CurrentRuntime() = this;
    Time::SetCurrent(&clock_);
    Scene& s = *scene_;
    clock_.BeginFrame(frameSeconds);
    if (beforeFrame) beforeFrame();
    ForEachSystem(s, [](SceneSystem& sys) { sys.BeforeFrame(); });

    // Runs zero, one or several times a frame, as the clock decides. Starts run inside the loop so
    // that components made in one step are started before the next step's hooks.
    while (clock_.PhysicsStepDue()) {
        clock_.BeginPhysicsStep();
        s.RunStarts();
        s.DispatchPhysicsStep();
        ForEachSystem(s, [this](SceneSystem& sys) { sys.PhysicsStep(clock_.fixedDeltaTime()); });
        s.routines().RunPhysicsStep();
        clock_.EndPhysicsStep();
    }

    // Needed again here: there may have been no physics step this frame, or the last one may have
    // made new components.
    s.RunStarts();
    s.DispatchFrame();
    s.routines().RunFrame();
    ForEachSystem(s, [this](SceneSystem& sys) { sys.FrameUpdate(clock_.deltaTime()); });
    s.DispatchAfterFrame();
    ForEachSystem(s, [](SceneSystem& sys) { sys.Render(); });
    if (afterRender) afterRender();
    s.routines().RunEndOfFrame();
    ForEachSystem(s, [](SceneSystem& sys) { sys.EndOfFrame(); });
    s.ProcessDestroyQueue();
    // Loading destroys the old roots at once, so it waits until this frame's hooks, rendering and
    // destroy queue are done.
    scenes_->Update();
    clock_.EndFrame();
}

void Runtime::SendApplicationPause(bool paused) {
    scene_->ForEachComponent([&](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::SendApplicationFocus(bool focused) {
    scene_->ForEachComponent([&](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::SendApplicationQuit() {
    scene_->ForEachComponent([&](Component& c) { c.OnApplicationQuit(); });
}

SceneObject* Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    return Instantiate(Runtime::Current()->scene(), original, position, rotation, parent);
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent, bool keepWorldPose) {
    CopyOptions o;
    o.parent = parent;
    o.keepWorldPose = keepWorldPose;
    return Instantiate(Runtime::Current()->scene(), original, o);
}

} // namespace Engine
