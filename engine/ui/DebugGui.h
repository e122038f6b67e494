#pragma once
// Debug panels on Dear ImGui over everything else: registered panels and a scene inspector.
// Made by the owner of the display (after the Display, before the scene goes); one at a time, since
// ImGui keeps a single current context. F1 shows and hides it.
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/RenderOverlay.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Display;
class Scene;
class SceneObject;

class DebugGui : public RenderOverlay {
public:
    DebugGui(Scene& scene, Display& display, bool addToRenderSystem = true);
    ~DebugGui() override;
    DebugGui(const DebugGui&) = delete;
    DebugGui& operator=(const DebugGui&) = delete;

    int OverlayOrder() const override { return 10000; }
    void DrawOverlay(int width, int height) override;

    // Feed every SDL event; returns whether the GUI took it (game input should then ignore it).
    bool HandleEvent(const SDL_Event& e);

    // Drawn inside a window of that name each frame while visible; adding a name again replaces it.
    void AddPanel(const std::string& name, std::function<void()> draw);
    void RemovePanel(const std::string& name);

    bool visible() const { return visible_; }
    void SetVisible(bool v);
    bool showInspector = true;
    SDL_Keycode toggleKey = SDLK_F1;

    void Select(SceneObject* o);
    SceneObject* selected() const { return selected_.get(); }

private:
    struct Panel {
        std::string name;
        std::function<void()> draw;
    };
    Scene& scene_;
    bool added_;
    bool visible_ = false;
    std::vector<Panel> panels_;
    Ref<SceneObject> selected_;
};

} // namespace Engine
