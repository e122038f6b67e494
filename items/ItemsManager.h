#pragma once
// The registry of every item by its identity: the items are components below the registry's object.
// For now only the look-up the super-power slots use.
#include <cstdint>
#include <map>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "items/GameItem.h"

namespace Game {

class ItemsManager : public Engine::Component {
    VANTAGE_COMPONENT("ItemsManager")
public:
    ~ItemsManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The registered registry, else the first in the scene, kept; may be none.
    static ItemsManager* Instance() {
        if (!instance_)
            if (Engine::Runtime* rt = Engine::Runtime::Current())
                instance_ = rt->scene().FindObjectOfType<ItemsManager>(true);
        return instance_;
    }

    // Item IDs to items, in hierarchy order; filled on first use.
    const std::map<int32_t, Engine::Ref<GameItem>>& Items() {
        if (!filled_) {
            for (GameItem* item : gameObject().GetComponentsInChildren<GameItem>(true))
                items_.emplace(item->ID, item);
            filled_ = true;
        }
        return items_;
    }
    // None for an ID no item has.
    GameItem* GetItem(int32_t id) {
        const auto& items = Items();
        auto it = items.find(id);
        return it == items.end() ? nullptr : it->second.get();
    }

    void OnCreate() override {
        if (!instance_) instance_ = this;
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class B> static void Describe(B&) {}

private:
    static inline ItemsManager* instance_ = nullptr;
    std::map<int32_t, Engine::Ref<GameItem>> items_;
    bool filled_ = false;
};

} // namespace Game
