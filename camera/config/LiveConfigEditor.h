#pragma once
// The live configuration editor on the debug GUI: tune a configuration while the game runs; edits go
// to its stored sets and, once an edit is finished, back to its file under assets/Config/.
#include "camera/config/Config.h"
#include "camera/config/ConfigEditorControls.h"

namespace Engine {
class DebugGui;
}

namespace Game {

// The editor rows drawn with GUIUtils on the current ImGui window.
class ImGuiConfigControls : public ConfigEditorControls {
public:
    void BeginScroll(Engine::Vector2& scrolling) override;
    void EndScroll() override;
    bool SliderEdit(const std::string& label, float min, float max, float& value) override;
    bool Toggle(const std::string& label, bool& value) override;
    bool String(const std::string& label, std::string& text) override;
    bool Vector2(const std::string& label, Engine::Vector2& v) override;
    bool Vector3(const std::string& label, Engine::Vector3& v) override;
    bool Selection(const std::string& label, const std::vector<std::string>& labels, int& index) override;
    void Separator(const std::string& label, float height) override;

private:
    Engine::Vector2* scrolling_ = nullptr;
};

// The window's place: width and height fit the screen, right-aligned WindowPos.x from the edge.
struct LiveWindowRect {
    float x, y, width, height;
};
LiveWindowRect LiveGUIRect(const Config& config, float screenWidth, float screenHeight);

// Adds the panel "Live GUI" for this configuration (one per configuration class); it shows a switch
// for EnableLiveGUI and, while on, the editor. The panel outlives a destroyed configuration safely.
void RegisterLiveGUI(Engine::DebugGui& gui, Config& config);

} // namespace Game
