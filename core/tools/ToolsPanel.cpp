#include "core/tools/ToolsPanel.h"

#include <string>

#include <imgui.h>

#include "core/tools/PrefabsSetuper.h"
#include "core/tools/RendererSetuper.h"
#include "core/tools/RespawnerSetuper.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DebugGui.h"

namespace Game {

namespace {

// Every named operation of the component as a button, labelled with its object.
void OperationButtons(Engine::Component& c) {
    const std::string owner = c.gameObject().transform().Path();
    ImGui::TextUnformatted((c.type().name() + "  " + owner).c_str());
    for (const Engine::OperationInfo& op : c.type().operations()) {
        ImGui::SameLine();
        const std::string label = op.name + "##" + owner + c.type().name();
        if (ImGui::SmallButton(label.c_str())) op.call(c.type().Self(&c), {});
    }
}

template <class T> void ToolRows(Engine::Scene& scene) {
    for (T* tool : scene.FindObjectsOfType<T>(true))
        OperationButtons(*tool);
}

} // namespace

void DrawToolsPanel(Engine::Scene& scene) {
    ToolRows<RendererSetuper>(scene);
    ToolRows<RespawnerSetuper>(scene);
    ToolRows<PrefabsSetuper>(scene);
}

void RegisterToolsPanel(Engine::DebugGui& gui) {
    gui.AddPanel(ToolsPanelName, [] {
        if (Engine::Runtime* rt = Engine::Runtime::Current()) DrawToolsPanel(rt->scene());
    });
}

} // namespace Game
