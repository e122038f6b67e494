/*
 * Turns the configured layer names into a bit mask and has the NavigationSystem bake from the
 * scene with it, once at start or again on request.
 */
#include "world/NavMeshBaker.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void NavMeshBaker::OnStart() {
    Bake();
}

bool NavMeshBaker::Bake() {
    uint32_t mask = 0;
    for (const std::string& name : Layers) {
        const int layer = Engine::Layers::NameToLayer(name);
        if (layer < 0) {
            Engine::Log::Error("NavMeshBaker: Layers names no layer '" + name + "'", gameObject().name());
            continue;
        }
        mask |= 1u << layer;
    }
    // Unknown names were only logged and skipped, so baking fails here just when no name resolved;
    // baked_ then keeps its earlier value.
    if (mask == 0) {
        Engine::Log::Error("NavMeshBaker: no layer to bake", gameObject().name());
        return false;
    }
    auto& navigation = scene().System<Engine::NavigationSystem>();
    baked_ = navigation.BakeFromScene(Settings, static_cast<int>(mask));
    return baked_;
}

} // namespace Game
