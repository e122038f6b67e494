#include "core/tools/RendererSetuper.h"

#include "engine/scene/Scene.h"

namespace Game {

void RendererSetuper::FindResolver() {
    Renderers.clear();
    for (Engine::Renderer* r : scene().FindObjectsOfType<Engine::Renderer>(true))
        Renderers.emplace_back(r);
}

void RendererSetuper::SetUpResolver() {
    for (const auto& ref : Renderers) {
        Engine::Renderer* r = ref.get();
        if (!r) continue;
        r->motionVectors = false;
        r->useLightProbes = false;
        r->useReflectionProbes = false;
    }
}

} // namespace Game
