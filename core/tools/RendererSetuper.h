#pragma once
// Authoring tool: switches off the per-renderer extras the city does not need (motion vectors, light
// and reflection probes), sets whether moving renderers may be hidden by occluders, and lets the
// renderers of level-of-detail groups be hidden that way whenever they move.
#include <vector>

#include "engine/render/LODGroup.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class RendererSetuper : public Engine::Component {
    VANTAGE_COMPONENT("RendererSetuper")
public:
    std::vector<Engine::Ref<Engine::Renderer>> Renderers;
    std::vector<Engine::Ref<Engine::LODGroup>> Lods;
    std::vector<Engine::Ref<Engine::Renderer>> LodedRenderers;
    bool DynamicOccludee = false;
    // Switches of the authoring tool; not read at run time.
    bool Find = false;
    bool SetUp = false;
    bool Clear = false;

    void FindResolver();
    void SetUpResolver();
    void ClearResolver();

    template <class B> static void Describe(B& t) {
        t.Field("Renderers", &RendererSetuper::Renderers);
        t.Field("Lods", &RendererSetuper::Lods);
        t.Field("LodedRenderers", &RendererSetuper::LodedRenderers);
        t.Field("DynamicOccludee", &RendererSetuper::DynamicOccludee);
        t.Field("Find", &RendererSetuper::Find);
        t.Field("SetUp", &RendererSetuper::SetUp);
        t.Field("Clear", &RendererSetuper::Clear);
        t.Operation("FindResolver", &RendererSetuper::FindResolver);
        t.Operation("SetUpResolver", &RendererSetuper::SetUpResolver);
        t.Operation("ClearResolver", &RendererSetuper::ClearResolver);
    }
};

} // namespace Game
