/*
 * Gives the physics tests a scene with its own clock, a frame loop to advance it, ready-made
 * ground and balls, and a recorder for contact hooks. Step feeds time to the clock, runs the
 * physics steps that have come due, then the per-frame work and the destroy queue. HookRecorder
 * stores what the scene's hooks deliver during those steps, for a test to read afterwards.
 */
#pragma once
// A scene stepped the way the runtime steps it, for the physics tests.
#include <string>
#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace Engine::Testing {

// Makes its clock the current one for Time, and the destructor sets that to null, so use one world
// at a time.
class PhysicsTestWorld {
public:
    PhysicsTestWorld() { Time::SetCurrent(&clock_); }
    ~PhysicsTestWorld() {
        // The scene is cleared while the clock is still current, so that anything torn down here
        // can still ask for the time.
        scene_.Clear();
        Time::SetCurrent(nullptr);
    }

    Scene& scene() { return scene_; }
    PhysicsWorld& physics() { return scene_.System<PhysicsWorld>(); }
    SceneObject* Create(const std::string& name, SceneObject* parent = nullptr) {
        return scene_.CreateObject(name, parent);
    }

    void Step(int frames = 1, float frameSeconds = 1.f / 60.f) {
        for (int f = 0; f < frames; ++f) {
            clock_.BeginFrame(frameSeconds);
            // A frame may hold no physics step, one or several, depending on its length and the
            // time left over from earlier frames.
            while (clock_.PhysicsStepDue()) {
                clock_.BeginPhysicsStep();
                // Starts run before the hooks of each step, and again before the frame hooks for
                // objects that a step has created.
                scene_.RunStarts();
                scene_.DispatchPhysicsStep();
                // Systems step after the components' hooks, so forces added in a hook are there
                // for the same step.
                for (auto* s : scene_.systems())
                    s->PhysicsStep(clock_.fixedDeltaTime());
                scene_.routines().RunPhysicsStep();
                clock_.EndPhysicsStep();
            }
            scene_.RunStarts();
            scene_.DispatchFrame();
            scene_.routines().RunFrame();
            scene_.DispatchAfterFrame();
            // Last in the frame, which is why tests step once after Destroy before they look for
            // its effects.
            scene_.ProcessDestroyQueue();
            clock_.EndFrame();
        }
    }
    // n frames of exactly one physics step each.
    void StepPhysics(int n) { Step(n, clock_.fixedDeltaTime()); }

    // A static box whose top face is at y = 0.
    BoxCollider* Ground(float size = 100.f) {
        SceneObject* g = Create("Ground");
        g->transform().SetPosition({0, -0.5f, 0});
        auto* box = g->AddComponent<BoxCollider>();
        box->size = {size, 1, size};
        return box;
    }
    // The position is the centre of the ball, so y = radius places it exactly on the ground.
    Rigidbody* Ball(const Vector3& at, float radius = 0.5f, const std::string& name = "Ball") {
        SceneObject* o = Create(name);
        o->transform().SetPosition(at);
        o->AddComponent<SphereCollider>()->radius = radius;
        return o->AddComponent<Rigidbody>();
    }

private:
    // Declared before scene_, which is built from it and must be destroyed first.
    Clock clock_;
    Scene scene_{clock_};
};

// Records the contact and trigger hooks its object receives.
class HookRecorder : public Component {
public:
    struct Entry {
        std::string what;  // "enter", "stay", "exit", "trigger-enter", ...
        // Copied as text, so it can still be read after the other object has been destroyed.
        std::string other; // the other object's name
        Collision collision;
    };
    std::vector<Entry> entries;

    int Count(const std::string& what) const {
        int n = 0;
        for (const Entry& e : entries)
            n += e.what == what;
        return n;
    }
    // Null when there is no such entry. The pointer leads into the vector, so use it before
    // further steps add entries and may move them.
    const Entry* First(const std::string& what) const {
        for (const Entry& e : entries)
            if (e.what == what) return &e;
        return nullptr;
    }
    void OnContactEnter(const Collision& c) override { Add("enter", c); }
    void OnContactStay(const Collision& c) override { Add("stay", c); }
    void OnContactExit(const Collision& c) override { Add("exit", c); }
    void OnTriggerEnter(Collider& c) override {
        // Trigger hooks pass a collider and no contact data, so the collision stays empty.
        entries.push_back({"trigger-enter", c.gameObject().name(), {}});
    }
    void OnTriggerStay(Collider& c) override {
        entries.push_back({"trigger-stay", c.gameObject().name(), {}});
    }
    void OnTriggerExit(Collider& c) override {
        entries.push_back({"trigger-exit", c.gameObject().name(), {}});
    }

private:
    void Add(const char* what, const Collision& c) {
        entries.push_back({what, c.gameObject ? c.gameObject->name() : std::string("?"), c});
    }
};

} // namespace Engine::Testing
