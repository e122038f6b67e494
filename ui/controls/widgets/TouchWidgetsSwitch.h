#pragma once
// On the controls root: the on-screen sticks, look pads and wheels are for a touch screen, so they are
// neither drawn nor hit while the player plays with keys, mouse or gamepad, and come back at the first
// touch. The switch happens before the frame's pointers are routed, so the touch that brings a stick
// back also lands on it. Buttons stay; those that tell the player something show their key (KeyHint).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace Game {

class TouchWidgetsSwitch : public Engine::Component {
    VANTAGE_COMPONENT("TouchWidgetsSwitch")
public:
    template <class B> static void Describe(B&) {}

    void OnEnable() override;
    void OnDisable() override;

    // Shows or hides every touch-only widget under this object.
    void Show(bool touch);
    bool widgetsShown() const { return shown; }

private:
    void Follow();
    void CollectWidgetGraphics(std::vector<Engine::Graphic*>& out) const;

    bool shown = true;
    bool applied = false;
    // The graphics this switch turned off, and only those, are turned back on.
    std::vector<Engine::Ref<Engine::Graphic>> hidden;
    Engine::Subscription beforePointers;
};

} // namespace Game
