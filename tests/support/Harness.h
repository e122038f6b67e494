#pragma once
// A world for tests: a runtime of its own, a fresh profile folder, a log capture, and
// deterministic stepping.
#include <filesystem>
#include <string>

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine::Testing {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Runtime& runtime() { return runtime_; }
    Scene& scene() { return runtime_.scene(); }
    Clock& clock() { return runtime_.clock(); }
    TemplateLibrary& templates() { return runtime_.templates(); }
    const std::filesystem::path& profileFolder() const { return profile_; }

    SceneObject* Create(const std::string& name, SceneObject* parent = nullptr) {
        return scene().CreateObject(name, parent);
    }
    // Frames of the given length (physics steps follow game time).
    void Step(int frames = 1, float frameSeconds = 1.f / 60.f);
    // Frames that each hold exactly one physics step.
    void StepPhysics(int steps = 1);
    // Loads objects from a scene document into the live scene and starts them.
    std::vector<SceneObject*> Load(const Json& sceneDoc, const std::string& name = "test");

    LogCapture log;

private:
    std::filesystem::path profile_;
    Runtime runtime_;
};

// Fresh empty folder under the temp dir, removed by the caller.
std::filesystem::path MakeTempFolder(const std::string& prefix);

} // namespace Engine::Testing
