#pragma once
// What the bike and tank panels share: their sticks and pedal axis work only while the panel is open, and
// the get-out button shows only once the getting-in clip has had time to play; closing hides it at once.
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/buttons/ControlButtonManager.h"
#include "ui/controls/panels/ControlPanel.h"
#include "ui/controls/panels/DelayedGetOutButton.h"
#include "ui/controls/widgets/Joystick.h"

namespace Game {

class RideControlPanel : public ControlPanel {
public:
    std::vector<Engine::Ref<Joystick>> Joysticks;
    Engine::Ref<ControlButtonManager> ButtonManager;
    Engine::Ref<Engine::SceneObject> GetOutButton;
    // Seconds; authored per panel to match its vehicle's getting-in clip.
    float GetInAnimationLength = 0.f;

    template <class P, class B> static void DescribeRide(B& t) {
        DescribePanel(t);
        t.Field("Joysticks", &P::Joysticks);
        t.Field("ButtonManager", &P::ButtonManager);
        t.Field("GetOutButton", &P::GetOutButton);
        t.Field("GetInAnimationLength", &P::GetInAnimationLength);
    }

    void OnOpen() override;
    void OnClose() override;

    bool GetOutButtonShown() const;

private:
    void SetWidgetsEnabled(bool enabled);

    DelayedGetOutButton getOut;
};

} // namespace Game
