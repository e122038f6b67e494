/*
 * Draws the debug window in which a camera configuration is tuned while the game runs.
 * RegisterLiveGUI adds a panel callback that places the window with LiveGUIRect and hands an
 * ImGuiConfigControls to the configuration's GUIWindow, which draws its rows through it. A
 * reported change sets a flag kept between calls, and the file is written in the first drawn frame
 * that has no active item.
 */
#include "camera/config/LiveConfigEditor.h"

#include <algorithm>
#include <imgui.h>

#include "camera/utils/GUIUtils.h"
#include "engine/scene/Ref.h"
#include "engine/ui/DebugGui.h"

namespace Game {

void ImGuiConfigControls::BeginScroll(Engine::Vector2& scrolling) {
    scrolling_ = &scrolling;
    ImGui::BeginChild("##live-scroll");
}
void ImGuiConfigControls::EndScroll() {
    // The scroll offsets are those of the current window, so they are read before EndChild makes
    // the parent current again.
    if (scrolling_) *scrolling_ = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
    scrolling_ = nullptr;
}
bool ImGuiConfigControls::SliderEdit(const std::string& label, float min, float max, float& value) {
    return GUIUtils::SliderEdit(label, min, max, value);
}
bool ImGuiConfigControls::Toggle(const std::string& label, bool& value) {
    return GUIUtils::Toggle(label, value);
}
bool ImGuiConfigControls::String(const std::string& label, std::string& text) {
    return GUIUtils::String(label, text);
}
bool ImGuiConfigControls::Vector2(const std::string& label, Engine::Vector2& v) {
    return GUIUtils::Vector2(label, v);
}
bool ImGuiConfigControls::Vector3(const std::string& label, Engine::Vector3& v) {
    return GUIUtils::Vector3(label, v);
}
bool ImGuiConfigControls::Selection(const std::string& label, const std::vector<std::string>& labels,
                                    int& index) {
    return GUIUtils::Selection(label, labels, index);
}
void ImGuiConfigControls::Separator(const std::string& label, float height) {
    GUIUtils::Separator(label, height);
}

LiveWindowRect LiveGUIRect(const Config& config, float screenWidth, float screenHeight) {
    // With a WindowSize of 400 by 900 and a WindowPos of (10, 20) on a 1280 by 720 screen, the
    // result is x 870, y 20, width 400, height 720.
    const float width = std::min(config.WindowSize.x, screenWidth);
    const float height = std::min(config.WindowSize.y, screenHeight);
    return {screenWidth - width - config.WindowPos.x, config.WindowPos.y, width, height};
}

void RegisterLiveGUI(Engine::DebugGui& gui, Config& config) {
    // The callback runs long after this function returns, so it keeps a Ref and tests it on each
    // call instead of holding the plain reference.
    Engine::Ref<Config> target(&config);
    const std::string name = std::string("Live GUI##") + config.ClassName();
    // Written back once no field is being dragged or typed in, so a slider drag saves once.
    auto dirty = std::make_shared<bool>(false);
    gui.AddPanel(name, [target, dirty] {
        Config* c = target.get();
        if (!c) {
            ImGui::TextUnformatted("(configuration gone)");
            return;
        }
        const ImVec2 screen = ImGui::GetIO().DisplaySize;
        const LiveWindowRect r = LiveGUIRect(*c, screen.x, screen.y);
        // ImGuiCond_Always applies the place on every call, so an edited WindowPos or WindowSize
        // shows at once and dragging the window does not last.
        ImGui::SetWindowPos(ImVec2(r.x, r.y), ImGuiCond_Always);
        ImGui::SetWindowSize(ImVec2(r.width, r.height), ImGuiCond_Always);
        ImGui::TextUnformatted(c->ClassName());
        ImGui::SameLine();
        ImGui::Checkbox("Live editing", &c->enableLiveGUI);
        if (!c->enableLiveGUI) return;
        ImGuiConfigControls controls;
        if (c->GUIWindow(controls)) *dirty = true;
        if (*dirty && !ImGui::IsAnyItemActive()) {
            c->Serialize(c->DefaultConfigPath());
            *dirty = false;
        }
    });
}

} // namespace Game
