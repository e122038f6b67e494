#pragma once
// Bakes the scene's navigation mesh from the static colliders of the named layers when the scene
// starts, once every object of it exists: the city's streets, sidewalks and parks less its buildings.
#include <string>
#include <vector>

#include "engine/navigation/NavBuildSettings.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class NavMeshBaker : public Engine::Component {
    VANTAGE_COMPONENT("NavMeshBaker")
public:
    Engine::NavBuildSettings Settings;
    std::vector<std::string> Layers;

    // True once a mesh was baked.
    bool Bake();
    bool baked() const { return baked_; }

    void OnStart() override;

    template <class B> static void Describe(B& t) {
        t.Field("Settings", &NavMeshBaker::Settings);
        t.Field("Layers", &NavMeshBaker::Layers);
        t.Operation("Bake", &NavMeshBaker::BakeOperation);
    }

private:
    void BakeOperation() { Bake(); }
    bool baked_ = false;
};

} // namespace Game
