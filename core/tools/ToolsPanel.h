#pragma once
// The authoring tools' switches as a debug panel: one button per operation of every tool in the scene.
// The app owns the debug GUI and registers the panel on it.
namespace Engine {
class DebugGui;
class Scene;
} // namespace Engine

namespace Game {

inline constexpr const char* ToolsPanelName = "Scene tools";

// Draws the panel's contents with ImGui calls; for use inside a debug GUI panel.
void DrawToolsPanel(Engine::Scene& scene);
// Adds the panel (for the runtime's current scene, whichever it is when drawn).
void RegisterToolsPanel(Engine::DebugGui& gui);

} // namespace Game
