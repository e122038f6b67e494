#pragma once
// Sits on the look area: while a finger is down it swaps the look pad for the aim joypad and holds the
// aim and fire buttons, so one finger aims and fires; lifting it returns to free looking.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "ui/controls/buttons/ButtonHandler.h"
#include "ui/controls/widgets/JoyPad.h"
#include "ui/controls/widgets/TouchPad.h"

namespace Game {

class LookControlsSwitcher : public Engine::Component,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler {
    VANTAGE_COMPONENT("LookControlsSwitcher")
public:
    Engine::Ref<Game::TouchPad> TouchPad;
    Engine::Ref<Game::JoyPad> JoyPad;
    Engine::Ref<Game::ButtonHandler> ButtonHandler;
    std::vector<std::string> InputButtons{"Aim", "Fire"};

    template <class B> static void Describe(B& t) {
        t.Field("TouchPad", &LookControlsSwitcher::TouchPad);
        t.Field("JoyPad", &LookControlsSwitcher::JoyPad);
        t.Field("ButtonHandler", &LookControlsSwitcher::ButtonHandler);
        t.Field("InputButtons", &LookControlsSwitcher::InputButtons);
        t.Operation("ResertLookControlsSwitcher", &LookControlsSwitcher::ResertLookControlsSwitcher);
    }

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnPointerDown(const Engine::PointerEventData& e) override;
    void OnPointerUp(const Engine::PointerEventData& e) override;

    // Back to free looking with the buttons let go.
    void ResertLookControlsSwitcher();

private:
    bool ready = false;
};

} // namespace Game
