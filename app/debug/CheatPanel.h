#pragma once
// The cheats and the player set-up tool as a debug GUI panel of a development build.
namespace Engine {
class DebugGui;
}

namespace Vantage {

inline constexpr const char* CheatPanelName = "Cheats";

// Adds the panel in a development build; nothing otherwise.
void RegisterCheatPanel(Engine::DebugGui& gui);

} // namespace Vantage
