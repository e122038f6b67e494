/*
 * Keeps one UpgradeManager reachable: the first to register stays, and a manager that goes away
 * clears the pointer only if it is its own.
 */
#include "progression/UpgradeManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace Game {

UpgradeManager::~UpgradeManager() {
    if (instance_ == this) instance_ = nullptr;
}

UpgradeManager* UpgradeManager::Instance() {
    // A found manager is kept, so it can be registered before its OnCreate runs.
    if (!instance_)
        if (Engine::Runtime* rt = Engine::Runtime::Current()) instance_ = rt->scene().FindObjectOfType<UpgradeManager>(true);
    return instance_;
}

void UpgradeManager::OnCreate() {
    if (!instance_) instance_ = this;
}

void UpgradeManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

} // namespace Game
