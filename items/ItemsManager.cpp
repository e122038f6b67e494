/*
 * Finds items by ID beneath the registry's object and shares one registry through a static
 * pointer, set on creation or by a scene search when empty.
 */
#include "items/ItemsManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Game::Items {

ItemsManager::~ItemsManager() {
    // A later registry may have taken over the pointer, so only its current holder clears it.
    if (instance_ == this) instance_ = nullptr;
}

ItemsManager* ItemsManager::Instance() {
    if (!instance_)
        if (Engine::Runtime* rt = Engine::Runtime::Current()) instance_ = rt->scene().FindObjectOfType<ItemsManager>(true);
    return instance_;
}

GameItem* ItemsManager::GetItem(int id) const {
    // Collected anew on each call, so no cache can go stale; for a duplicate ID the first item
    // found wins.
    std::vector<GameItem*> items;
    gameObject().GetComponentsInChildren<GameItem>(items, true);
    for (GameItem* item : items)
        if (item->ID == id) return item;
    return nullptr;
}

void ItemsManager::OnCreate() { instance_ = this; }

void ItemsManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

} // namespace Game::Items
