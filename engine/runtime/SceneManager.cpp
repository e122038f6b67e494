/*
 * Loads scenes and swaps them for the current one by three routes that end in the same two steps,
 * UnloadCurrent and then Activate. LoadSceneNow does it on the spot, LoadScene stores a name for
 * the next Update, and LoadSceneAsync queues an operation that StepAsync moves on a little per
 * Update. New objects are built before old ones are destroyed, so a load that fails while reading
 * or building does not unload the current scene.
 */
#include "engine/runtime/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine {
namespace {
// Few roots per frame, so a loading screen sees its progress climb.
constexpr int kRootsPerFrame = 4;

std::string FileOf(const std::string& name) { return "scenes/" + name + ".json"; }
} // namespace

void SceneManager::KeepAcrossLoads(SceneObject* root) {
    if (!root) return;
    // Detached first because unloading checks only roots against the kept list; a child would go
    // with its parent.
    if (root->transform().parent()) root->transform().SetParent(nullptr, true);
    if (!IsKept(root)) kept_.emplace_back(root);
}

bool SceneManager::IsKept(const SceneObject* root) const {
    return std::any_of(kept_.begin(), kept_.end(), [&](const Ref<SceneObject>& r) { return r.get() == root; });
}

// The old and new roots are in the scene together at this point, and incoming is what tells them
// apart.
void SceneManager::UnloadCurrent(const std::vector<SceneObject*>& incoming) {
    Scene& s = runtime_.scene();
    std::vector<SceneObject*> doomed;
    for (SceneObject* r : s.roots())
        if (!IsKept(r) && std::find(incoming.begin(), incoming.end(), r) == incoming.end()) doomed.push_back(r);
    // Destroying one root can run code that destroys another, so the list is held as Refs and
    // those that have gone are skipped.
    std::vector<Ref<SceneObject>> refs(doomed.begin(), doomed.end());
    for (auto& r : refs)
        if (SceneObject* o = r.get()) s.DestroyImmediate(o);
    kept_.erase(std::remove_if(kept_.begin(), kept_.end(), [](const Ref<SceneObject>& r) { return !r; }), kept_.end());
    if (!active_.empty()) {
        // Emptied before the event, so a handler asking for the active scene does not get the one
        // that went.
        const std::string gone = std::exchange(active_, std::string());
        sceneUnloaded.Raise(gone);
    }
}

void SceneManager::Activate(SceneLoader::Loaded& loaded, const std::string& name) {
    // The name and the clock's mark are set before activation, so code run by the new objects
    // already sees them.
    active_ = name;
    runtime_.clock().MarkSceneLoaded();
    loaded.Activate();
    sceneLoaded.Raise(name);
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    SceneLoader loader(runtime_.scene(), &runtime_.templates());
    SceneLoader::Loaded loaded;
    try {
        Json doc = Resources::LoadJson(FileOf(name));
        loaded = loader.LoadScene(doc, FileOf(name));
    } catch (const std::exception& e) {
        Log::Error(std::string("Scene '") + name + "' could not be loaded: " + e.what());
        return false;
    }
    UnloadCurrent(loaded.roots);
    Activate(loaded, name);
    return true;
}

// Holds one name: a second call before the next Update replaces the first.
void SceneManager::LoadScene(const std::string& name) { pending_ = name; }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    async_.push_back(op);
    return op;
}

void SceneManager::StepAsync(SceneLoadOperation& op) {
    try {
        if (op.stage_ == 0) {
            // First frame: read and parse the file.
            op.loader_ = std::make_unique<SceneLoader>(runtime_.scene(), &runtime_.templates());
            op.loader_->Begin(Resources::LoadJson(FileOf(op.name_)), FileOf(op.name_));
            op.stage_ = 1;
            op.progress_ = 0.1f;
            return;
        }
        if (op.stage_ == 1) {
            bool built = op.loader_->Step(kRootsPerFrame);
            // Building covers 0.1 to 0.9: a loader progress of 0.5 gives 0.1 + 0.8 * 0.5 = 0.5.
            op.progress_ = 0.1f + 0.8f * op.loader_->progress();
            if (built) {
                op.progress_ = 0.9f;
                op.stage_ = 2;
            }
            return;
        }
        // While activation is not allowed nothing happens, and the operation is tried again on the
        // next Update.
        if (op.stage_ == 2 && op.allowSceneActivation) {
            SceneLoader::Loaded loaded = op.loader_->Finish();
            op.loader_.reset();
            UnloadCurrent(loaded.roots);
            Activate(loaded, op.name_);
            op.progress_ = 1.f;
            op.done_ = true;
            op.stage_ = 3;
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("Scene '") + op.name_ + "' could not be loaded: " + e.what());
        op.loader_.reset();
        // A failed operation also counts as done, so Update drops it from the queue; callers need
        // failed() to tell the two apart.
        op.failed_ = true;
        op.done_ = true;
        op.stage_ = 3;
    }
}

void SceneManager::Update() {
    if (!pending_.empty()) {
        // Taken out before loading, so a LoadScene call made during the load is kept for the next
        // Update.
        std::string name = std::move(pending_);
        pending_.clear();
        LoadSceneNow(name);
    }
    if (async_.empty()) return;
    // Works on a copy because activation can run handlers that call LoadSceneAsync and grow
    // async_. Operations added that way get their first step on the next Update.
    auto ops = async_;
    for (auto& op : ops) StepAsync(*op);
    async_.erase(std::remove_if(async_.begin(), async_.end(), [](auto& op) { return op->isDone(); }), async_.end());
}

} // namespace Engine
