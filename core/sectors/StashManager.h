#pragma once
// Switches static city objects on and off with their sector, so only the viewer's surroundings are live.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class StashManager : public Engine::Component {
    VANTAGE_COMPONENT("StashManager")
public:
    Engine::Ref<Engine::SceneObject> RootCity;
    std::vector<Engine::Ref<Engine::SceneObject>> ObjectsToManage;

    ~StashManager() override;

    // The stored manager, or the scene's one found on first use; none when the scene has none.
    static StashManager* Instance();

    void AddObjectInMap(Engine::SceneObject* o);
    void SectorsToUnstash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, false); }
    void ToggleSectorsObjects(const std::vector<int>& sectors, bool toggle);

    // Authoring: rebuilds ObjectsToManage from the scene, keeping the entries already there first.
    void UpdateObjects();

    size_t ManagedCount(int sector) const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("RootCity", &StashManager::RootCity);
        t.Field("ObjectsToManage", &StashManager::ObjectsToManage);
        t.Operation("UpdateObjects", &StashManager::UpdateObjects);
    }

private:
    static StashManager* instance_;

    std::unordered_map<int, std::vector<Engine::Ref<Engine::SceneObject>>> objectsMap;
    std::vector<int> activeSectors;
};

} // namespace Game
