#pragma once
// Authoring tool: switches off the per-renderer extras the city does not need (motion vectors, light
// and reflection probes).
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class RendererSetuper : public Engine::Component {
    VANTAGE_COMPONENT("RendererSetuper")
public:
    std::vector<Engine::Ref<Engine::Renderer>> Renderers;
    bool DynamicOccludee = false;
    // Switches of the authoring tool; not read at run time.
    bool Find = false;
    bool SetUp = false;
    bool Clear = false;

    void FindResolver();
    void SetUpResolver();
    void ClearResolver() { Renderers.clear(); }

    template <class B> static void Describe(B& t) {
        t.Field("Renderers", &RendererSetuper::Renderers);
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
