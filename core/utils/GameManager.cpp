/*
 * Keeps one shared pointer to the scene's manager, set by the first one created or by a lookup on
 * demand.
 */
#include "core/utils/GameManager.h"

#include "engine/runtime/Runtime.h"

namespace Game {

GameManager* GameManager::instance_ = nullptr;

// The comparison matters when there are several managers: destroying another one must not clear
// the pointer to the stored one.
GameManager::~GameManager() {
    if (instance_ == this) instance_ = nullptr;
}

GameManager* GameManager::Instance() {
    if (!instance_)
        if (Engine::Runtime* rt = Engine::Runtime::Current())
            instance_ = rt->scene().FindObjectOfType<GameManager>();
    return instance_;
}

void GameManager::OnCreate() {
    if (!instance_) instance_ = this;
}

void GameManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

} // namespace Game
