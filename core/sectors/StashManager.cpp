/*
 * Groups static objects by sector and switches whole groups as the sector manager reports changes.
 * At authoring time UpdateObjects fills ObjectsToManage; at run time OnStart moves that list into
 * objectsMap, sets each object's first state and then subscribes. From then on only the listeners
 * toggle objects, using the sector numbers stored in the map. The sector manager has to be created
 * before OnStart runs, because asking for it earlier throws.
 */
#include "core/sectors/StashManager.h"

#include <algorithm>
#include <string>

#include "core/sectors/IStashable.h"
#include "core/sectors/SectorManager.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace Game {

StashManager* StashManager::instance_ = nullptr;

namespace {

// The objects of the live components of one kind, in the order given.
void CollectStashables(const std::vector<Engine::Component*>& from, StashableKind kind,
                       std::vector<Engine::SceneObject*>& out) {
    // The cast goes across from the component to an interface it may not implement, so other
    // components yield null and are skipped. Inactive or disabled ones are left out as well.
    for (Engine::Component* c : from) {
        auto* s = dynamic_cast<IStashable*>(c);
        if (s && s->StashKind() == kind && c->isActiveAndEnabled()) out.push_back(&c->gameObject());
    }
}

} // namespace

StashManager::~StashManager() {
    if (instance_ == this) instance_ = nullptr;
}

StashManager* StashManager::Instance() {
    // The scene search covers callers that ask before OnCreate has run. While the scene has no
    // stash, each call searches again.
    if (!instance_)
        if (Engine::Runtime* rt = Engine::Runtime::Current())
            instance_ = rt->scene().FindObjectOfType<StashManager>();
    return instance_;
}

void StashManager::OnCreate() {
    if (!instance_) instance_ = this;
}

void StashManager::OnStart() {
    // Sorting comes before subscribing: each object takes its state from the sectors active now,
    // since the listeners only hear about later changes.
    for (const auto& entry : ObjectsToManage)
        if (Engine::SceneObject* o = entry.get()) AddObjectInMap(o);
    SectorManager& sectors = SectorManager::Instance();
    // Passing this as owner lets the sector manager drop the listeners when the stash is
    // destroyed.
    sectors.AddOnActivateListener([this](const std::vector<int>& s) { SectorsToUnstash(s); }, this);
    sectors.AddOnDeactivateListener([this](const std::vector<int>& s) { SectorsToStash(s); }, this);
    // The map now holds the references, so the authoring list's memory is released.
    ObjectsToManage.clear();
    ObjectsToManage.shrink_to_fit();
}

void StashManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void StashManager::AddObjectInMap(Engine::SceneObject* o) {
    if (!o) return;
    SectorManager& sectors = SectorManager::Instance();
    // The member is only a reused buffer, and the call below appends, so it has to be emptied
    // first.
    activeSectors.clear();
    sectors.GetAllActiveSectorsNonAlloc(activeSectors);
    // The position is read once. An object that moves later still follows the sector it was added
    // in.
    int key = sectors.GetSector(o->transform().position());
    objectsMap[key].emplace_back(o);
    o->SetActive(std::find(activeSectors.begin(), activeSectors.end(), key) != activeSectors.end());
}

void StashManager::ToggleSectorsObjects(const std::vector<int>& sectors, bool toggle) {
    for (int sector : sectors) {
        // Uses find rather than the index operator, so sectors without objects do not gain empty
        // map entries.
        auto it = objectsMap.find(sector);
        if (it == objectsMap.end()) continue;
        for (const auto& entry : it->second)
            if (Engine::SceneObject* o = entry.get()) o->SetActive(toggle);
    }
}

// Counts stored entries, including those whose object no longer exists.
size_t StashManager::ManagedCount(int sector) const {
    auto it = objectsMap.find(sector);
    return it == objectsMap.end() ? 0 : it->second.size();
}

void StashManager::UpdateObjects() {
    std::vector<Engine::SceneObject*> found;
    // Props are taken only from below RootCity, while the other kinds come from the whole scene.
    // Without a root no new props are found.
    if (Engine::SceneObject* root = RootCity.get()) {
        std::vector<Engine::Component*> below;
        root->GetComponentsInChildren<Engine::Component>(below);
        CollectStashables(below, StashableKind::PhysicalProp, found);
    }
    const size_t props = found.size();
    const std::vector<Engine::Component*> all = scene().FindObjectsOfType<Engine::Component>();
    for (StashableKind kind :
         {StashableKind::Respawner, StashableKind::TrafficLight, StashableKind::EffectArea})
        CollectStashables(all, kind, found);

    std::vector<Engine::Ref<Engine::SceneObject>> list;
    for (const auto& entry : ObjectsToManage) {
        Engine::SceneObject* o = entry.get();
        // Entries whose object is gone are dropped; the rest keep their order, so running the
        // command again does not reshuffle the list.
        if (!o) continue;
        list.emplace_back(o);
        // Taking kept objects out of the found list means that only new ones are appended and
        // counted as added.
        found.erase(std::remove(found.begin(), found.end(), o), found.end());
    }
    size_t added = 0;
    for (Engine::SceneObject* o : found) {
        // An object with two collected components is listed once.
        if (std::any_of(list.begin(), list.end(), [o](const auto& r) { return r.get() == o; })) continue;
        list.emplace_back(o);
        ++added;
    }
    ObjectsToManage = std::move(list);
    Engine::Log::Info(
        "Added " + std::to_string(added) + "/" + std::to_string(props) +
        " Managing objects found. \nManaging objects: " + std::to_string(ObjectsToManage.size()));
}

} // namespace Game
