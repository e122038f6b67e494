/*
 * Runs Dear ImGui as an overlay of the scene. The owner feeds SDL events to HandleEvent, which
 * reports the ones the GUI claims, and DrawOverlay builds and renders a whole ImGui frame with the
 * registered panels and the inspector. Visibility and selection are mirrored into the scene's
 * DebugDraw.
 */
#include "engine/ui/DebugGui.h"

#include <algorithm>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/render/DebugDraw.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Inspector.h"

namespace Engine {

DebugGui::DebugGui(Scene& scene, Display& display, bool addToRenderSystem)
    : scene_(scene), added_(addToRenderSystem) {
    IMGUI_CHECKVERSION();
    // The context has to exist before the style and the backends use it; the destructor takes
    // things down in the reverse order.
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // no imgui.ini next to the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(display.window(), display.glContext());
    ImGui_ImplOpenGL3_Init("#version 330");
    if (added_) scene_.System<RenderSystem>().AddOverlay(this);
}

DebugGui::~DebugGui() {
    if (added_)
        if (auto* rs = scene_.FindSystem<RenderSystem>()) rs->RemoveOverlay(this);
    if (auto* debug = scene_.FindSystem<DebugDraw>()) debug->SetGuiOpen(false);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugGui::HandleEvent(const SDL_Event& e) {
    // Works while hidden too, or the panels could not be opened. Ignoring repeats keeps a held key
    // from flipping visibility over and over.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == toggleKey && e.key.repeat == 0) {
        SetVisible(!visible_);
        return true;
    }
    // Fed even while hidden, so ImGui's view of held keys and buttons is not out of date when the
    // panels open.
    ImGui_ImplSDL2_ProcessEvent(&e);
    if (!visible_) return false;
    const ImGuiIO& io = ImGui::GetIO();
    bool mouse = e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
                 e.type == SDL_MOUSEWHEEL;
    bool keys = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
    // ImGui sets these flags in NewFrame, so they reflect the last frame drawn.
    return (mouse && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void DebugGui::AddPanel(const std::string& name, std::function<void()> draw) {
    for (Panel& p : panels_)
        if (p.name == name) {
            p.draw = std::move(draw);
            return;
        }
    panels_.push_back({name, std::move(draw)});
}

void DebugGui::RemovePanel(const std::string& name) {
    panels_.erase(
        std::remove_if(panels_.begin(), panels_.end(), [&](const Panel& p) { return p.name == name; }),
        panels_.end());
}

void DebugGui::SetVisible(bool v) {
    visible_ = v;
    // The world's debug shapes show while the panels do.
    DebugDraw::Of(scene_).SetGuiOpen(v);
}

void DebugGui::Select(SceneObject* o) {
    selected_ = o;
    DebugDraw::Of(scene_).selection = o;
}

void DebugGui::DrawOverlay(int width, int height) {
    // Leaves before any NewFrame call, so a started ImGui frame is always rendered below.
    if (!visible_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Headless windows may report no size to the backend; the frame's own size is what counts.
    ImGui::GetIO().DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    ImGui::NewFrame();
    // By index: a panel may add or remove panels.
    for (size_t i = 0; i < panels_.size(); ++i) {
        // A copy, because a panel that removes or replaces itself, or makes the vector grow, would
        // otherwise destroy the function while it runs.
        std::function<void()> draw = panels_[i].draw;
        // Begin returns false for a collapsed window, but End must be called either way.
        if (ImGui::Begin(panels_[i].name.c_str())) draw();
        ImGui::End();
    }
    if (showInspector) DrawInspector(scene_, selected_);
    // Renewed on every drawn frame from selected_, after the inspector has had access to it.
    DebugDraw::Of(scene_).selection = selected_.get();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace Engine
