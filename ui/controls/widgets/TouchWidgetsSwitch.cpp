/*
 * Hides or restores the graphics of touch widgets as the input device in use changes. Follow runs
 * on enabling and then before pointers are handled, and calls Show when the state differs from the
 * last one applied. Show records what it turns off in hidden, and the way back works from that
 * list alone.
 */
#include "ui/controls/widgets/TouchWidgetsSwitch.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/controls/widgets/JoyPad.h"
#include "ui/controls/widgets/Joystick.h"
#include "ui/controls/widgets/LookControlsSwitcher.h"
#include "ui/controls/widgets/TouchPad.h"
#include "ui/controls/widgets/Wheel.h"

namespace Game {
namespace {

template <class W> void AddWidgets(const Engine::SceneObject& root, std::vector<Engine::SceneObject*>& out) {
    // One object can carry several widget types, such as a joypad beside its switcher, and is
    // listed once.
    for (W* w : root.GetComponentsInChildren<W>(true))
        if (std::find(out.begin(), out.end(), &w->gameObject()) == out.end()) out.push_back(&w->gameObject());
}

} // namespace

void TouchWidgetsSwitch::OnEnable() {
    beforePointers =
        scene().System<Engine::EventSystem>().beforePointers.Subscribe([this] { Follow(); }, this);
    Follow();
}

void TouchWidgetsSwitch::OnDisable() {
    // Only the following stops; graphics already hidden stay so until Show(true).
    beforePointers.Unsubscribe();
}

void TouchWidgetsSwitch::Follow() {
    const bool touch = Engine::Input::touchInUse();
    // The first call always goes through, because shown starts as true without anything having
    // been applied.
    if (!applied || touch != shown) Show(touch);
}

void TouchWidgetsSwitch::CollectWidgetGraphics(std::vector<Engine::Graphic*>& out) const {
    std::vector<Engine::SceneObject*> widgets;
    AddWidgets<Joystick>(gameObject(), widgets);
    AddWidgets<TouchPad>(gameObject(), widgets);
    AddWidgets<JoyPad>(gameObject(), widgets);
    AddWidgets<LookControlsSwitcher>(gameObject(), widgets);
    AddWidgets<Wheel>(gameObject(), widgets);
    for (Engine::SceneObject* w : widgets)
        w->GetComponentsInChildren<Engine::Graphic>(out, true);
}

void TouchWidgetsSwitch::Show(bool touch) {
    applied = true;
    shown = touch;
    if (touch) {
        for (auto& g : hidden)
            if (Engine::Graphic* graphic = g.get()) graphic->SetEnabled(true);
        hidden.clear();
        return;
    }
    // Widgets keep running (their axes stay registered at rest); only what draws and takes the pointer goes.
    std::vector<Engine::Graphic*> graphics;
    CollectWidgetGraphics(graphics);
    for (Engine::Graphic* g : graphics)
        if (g->enabled()) {
            g->SetEnabled(false);
            hidden.emplace_back(g);
        }
}

} // namespace Game
