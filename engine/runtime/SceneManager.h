#pragma once
// Loading scenes by name from assets/scenes/NAME.json, at once or over several frames.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

class Runtime;

// A background load. Progress climbs to 0.9 while the objects are built; it waits there until
// allowSceneActivation is set, then the old scene goes, the new one starts and progress reads 1.
class SceneLoadOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0.f;
    bool done_ = false;
    bool failed_ = false;
    int stage_ = 0;
    std::unique_ptr<SceneLoader> loader_;
};

class SceneManager {
public:
    explicit SceneManager(Runtime& runtime) : runtime_(runtime) {}

    // Replaces the current scene at the end of this frame.
    void LoadScene(const std::string& name);
    // Replaces it now; for start-up and tests, not from inside a hook.
    bool LoadSceneNow(const std::string& name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

    const std::string& activeSceneName() const { return active_; }
    // The object (a root) stays when other scenes load.
    void KeepAcrossLoads(SceneObject* root);
    bool IsKept(const SceneObject* root) const;

    Event<const std::string&> sceneLoaded;
    // Raised with the name of the scene that went, once its objects are gone and before the next
    // scene's sceneLoaded.
    Event<const std::string&> sceneUnloaded;

    // Called by the runtime at the end of every frame.
    void Update();

private:
    void UnloadCurrent(const std::vector<SceneObject*>& incoming);
    void Activate(SceneLoader::Loaded& loaded, const std::string& name);
    void StepAsync(SceneLoadOperation& op);

    Runtime& runtime_;
    std::string active_;
    std::string pending_;
    std::vector<Ref<SceneObject>> kept_;
    std::vector<std::shared_ptr<SceneLoadOperation>> async_;
};

} // namespace Engine
