/*
 * Draws the quality buttons, the last frame's render figures and one row per authoring tool found
 * in the scene. Tool rows are built from the operations each component type registered through
 * Describe, so a new operation shows up here without any change, while a new tool type needs its
 * own ToolRows call. The scene is searched again on each draw, so nothing is cached between
 * frames.
 */
#include "core/tools/ToolsPanel.h"

#include <string>

#include <imgui.h>

#include "core/quality/QualityManager.h"
#include "core/tools/PrefabsSetuper.h"
#include "core/tools/RendererSetuper.h"
#include "core/tools/RespawnerSetuper.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/RenderSystem.h"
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
        // ImGui shows the text before "##" but builds the widget's identity from the whole label.
        // RendererSetuper and RespawnerSetuper both offer "SetUpResolver", so path and type name
        // keep their buttons apart.
        const std::string label = op.name + "##" + owner + c.type().name();
        // Runs at once, in the middle of drawing, with an empty argument list; only operations
        // that take no arguments fit here.
        if (ImGui::SmallButton(label.c_str())) op.call(c.type().Self(&c), {});
    }
}

template <class T> void ToolRows(Engine::Scene& scene) {
    for (T* tool : scene.FindObjectsOfType<T>(true))
        OperationButtons(*tool);
}

// The quality levels a player can pick, what the last frame drew with, and debug shapes left on.
void GraphicsRows(Engine::Scene& scene) {
    static constexpr std::pair<QualityLvls, const char*> kLevels[] = {{QualityLvls::Low, "Low"},
                                                                      {QualityLvls::Mid, "Mid"},
                                                                      {QualityLvls::High, "High"},
                                                                      {QualityLvls::Ultra, "Ultra"}};
    ImGui::TextUnformatted("Quality");
    for (const auto& [level, name] : kLevels) {
        ImGui::SameLine();
        if (ImGui::SmallButton(name)) QualityManager::ChangeQuality(level, true);
    }
    const Engine::RenderStats& s = scene.System<Engine::RenderSystem>().stats();
    ImGui::Text("shadow map %d (%.0f m), lights %d of %d, msaa %d, shader %d", s.shadowMapSize,
                s.shadowDistance, s.lightsUsed, s.lightBudget, s.msaaSamples, s.shaderLod);
    // ImGui writes straight through the pointer, so a click changes the scene's flag with no
    // further step.
    ImGui::Checkbox("Debug shapes with the panels closed", &Engine::DebugDraw::Of(scene).alwaysOn);
}

} // namespace

void DrawToolsPanel(Engine::Scene& scene) {
    GraphicsRows(scene);
    ToolRows<RendererSetuper>(scene);
    ToolRows<RespawnerSetuper>(scene);
    ToolRows<PrefabsSetuper>(scene);
}

void RegisterToolsPanel(Engine::DebugGui& gui) {
    gui.AddPanel(ToolsPanelName, [] {
        // The runtime is looked up at draw time and not captured, so the panel holds no scene
        // reference that could dangle. Without a runtime the panel stays empty.
        if (Engine::Runtime* rt = Engine::Runtime::Current()) DrawToolsPanel(rt->scene());
    });
}

} // namespace Game
