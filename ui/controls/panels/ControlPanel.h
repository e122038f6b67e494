#pragma once
// Base of every on-screen control panel: the kind of moving it serves and its show/hide animation.
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/ControlsType.h"

namespace Game {

// Shows or hides one authored part of a panel; a part the panel was not given is skipped.
void ShowPanelPart(const Engine::Ref<Engine::SceneObject>& part, bool shown);

class ControlPanel : public Engine::Component {
    VANTAGE_COMPONENT("ControlPanel")
public:
    Game::ControlsType ControlsType = Game::ControlsType::None;

    template <class B> static void Describe(B& t) { DescribePanel(t); }
    template <class B> static void DescribePanel(B& t) { t.Field("ControlsType", &ControlPanel::ControlsType); }

    virtual void OnOpen() {}
    virtual void OnClose() {}

    Game::ControlsType GetPanelType() const { return ControlsType; }
    // The state machine on the panel's own object; none when it has none.
    Engine::Animator* GetPanelAnimator();

private:
    Engine::Ref<Engine::Animator> panelAnimator;
    bool animatorLooked = false;
};

} // namespace Game
