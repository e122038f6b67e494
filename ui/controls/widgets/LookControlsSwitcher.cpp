/*
 * Hands a finger on the look area from the look pad to the aim joypad and back, holding the
 * configured buttons meanwhile. OnCreate fills in unset references and sets ready, on which the
 * other methods depend. A press starts the aiming state; release, disabling and focus change all
 * end it through the same reset.
 */
#include "ui/controls/widgets/LookControlsSwitcher.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void LookControlsSwitcher::OnCreate() {
    // The first sibling object with a look pad is used; a reference set beforehand wins.
    if (!TouchPad)
        if (Engine::Transform* parent = transform().parent())
            for (Engine::Transform* child : parent->children())
                if (Game::TouchPad* pad = child->gameObject().GetComponent<Game::TouchPad>()) {
                    TouchPad = pad;
                    break;
                }
    if (!JoyPad) JoyPad = GetComponent<Game::JoyPad>();
    if (!ButtonHandler) ButtonHandler = GetComponent<Game::ButtonHandler>();
    ready = true;
    if (!TouchPad) {
        Engine::Log::Error("Can't find `TouchPad`", gameObject().name());
        ready = false;
    }
    if (!JoyPad) {
        Engine::Log::Error("Can't find `JoyPad`", gameObject().name());
        ready = false;
    }
    if (!ButtonHandler) {
        Engine::Log::Error("Can't find `ButtonHandler`", gameObject().name());
        ready = false;
    }
    // All three checks run first, so one start logs everything that is missing.
    if (!ready) SetEnabled(false);
}

void LookControlsSwitcher::OnStart() {
    if (ready) JoyPad->FirstRun();
}

void LookControlsSwitcher::OnEnable() {
    if (ready) JoyPad->ResetJoypadPosition();
}

void LookControlsSwitcher::OnDisable() {
    ResertLookControlsSwitcher();
}

void LookControlsSwitcher::OnApplicationFocus(bool) {
    ResertLookControlsSwitcher();
}

void LookControlsSwitcher::OnPointerDown(const Engine::PointerEventData& e) {
    if (!ready || !isActiveAndEnabled()) return;
    // Goes off before the joypad comes on: by default both use the same axis names, and disabling
    // removes the look pad's axes.
    TouchPad->SetEnabled(false);
    JoyPad->SetEnabled(true);
    // Needs the joypad enabled first, since OnEnable registers the axes it drives.
    JoyPad->Press(&e);
    for (const std::string& button : InputButtons) ButtonHandler->SetDownState(button);
}

void LookControlsSwitcher::OnPointerUp(const Engine::PointerEventData&) {
    ResertLookControlsSwitcher();
}

void LookControlsSwitcher::ResertLookControlsSwitcher() {
    if (!ready) return;
    // ready only tells that the parts existed at creation, so they are looked up again here.
    if (Game::JoyPad* pad = JoyPad.get()) {
        // Same order as on a press, reversed: the joypad gives up its axes before the look pad
        // registers its own.
        pad->SetEnabled(false);
        pad->ResetJoyPad();
    }
    if (Game::TouchPad* look = TouchPad.get()) look->SetEnabled(true);
    if (Game::ButtonHandler* buttons = ButtonHandler.get())
        for (const std::string& button : InputButtons) buttons->SetUpState(button);
}

} // namespace Game
