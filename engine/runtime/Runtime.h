#pragma once
// The runtime: owns the clock, the live scene, the templates and scene loading, and steps frames
// in the order written at the top of engine/scene/Scene.h.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/SceneManager.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Clock.h"

namespace Engine {

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime made last that is still alive.
    static Runtime* Current();

    Clock& clock() { return clock_; }
    Scene& scene() { return *scene_; }
    TemplateLibrary& templates() { return *templates_; }
    SceneManager& scenes() { return *scenes_; }

    // One frame of the given real length.
    void Step(float frameSeconds);

    // Game code and the platform may ask to quit; the loop that owns the runtime ends.
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Application events, sent to every component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Work the app runs around each frame (input pump, presenting the window).
    std::function<void()> beforeFrame;
    std::function<void()> afterRender;

private:
    Clock clock_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::unique_ptr<SceneManager> scenes_;
    Runtime* previous_ = nullptr;
    Clock* previousClock_ = nullptr;
    bool quit_ = false;
};

// Instantiate into the current runtime's scene.
SceneObject* Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr, bool keepWorldPose = false);

} // namespace Engine
