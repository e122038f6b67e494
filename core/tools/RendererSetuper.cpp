/*
 * Gathers the scene's renderers and level-of-detail groups into lists, then writes draw settings
 * to the gathered renderers. FindResolver has to run before SetUpResolver, which works from the
 * stored lists alone. ClearResolver empties the lists but leaves the renderers' settings as they
 * are.
 */
#include "core/tools/RendererSetuper.h"

#include "engine/scene/Scene.h"

namespace Game {

void RendererSetuper::FindResolver() {
    Renderers.clear();
    for (Engine::Renderer* r : scene().FindObjectsOfType<Engine::Renderer>(true))
        Renderers.emplace_back(r);
    Lods.clear();
    LodedRenderers.clear();
    // Group by group, level by level; levels may leave a slot empty.
    for (Engine::LODGroup* group : scene().FindObjectsOfType<Engine::LODGroup>(true)) {
        Lods.emplace_back(group);
        for (const Engine::LOD& lod : group->lods)
            for (const Engine::Ref<Engine::Renderer>& r : lod.renderers)
                if (r) LodedRenderers.push_back(r);
    }
}

void RendererSetuper::SetUpResolver() {
    for (const auto& ref : Renderers) {
        Engine::Renderer* r = ref.get();
        if (!r) continue;
        r->allowOcclusionWhenDynamic = DynamicOccludee;
        r->motionVectors = false;
        r->useLightProbes = false;
        r->useReflectionProbes = false;
    }
    // Must come after the first loop, which gives every renderer the DynamicOccludee value. With
    // DynamicOccludee false, a non-static renderer of a group ends up true and a static one stays
    // false.
    for (const auto& ref : LodedRenderers) {
        Engine::Renderer* r = ref.get();
        if (r && !r->gameObject().isStatic) r->allowOcclusionWhenDynamic = true;
    }
}

void RendererSetuper::ClearResolver() {
    Renderers.clear();
    Lods.clear();
    LodedRenderers.clear();
}

} // namespace Game
