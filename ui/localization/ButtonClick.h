#pragma once
// Put on a button to make it the language switch.
#include "engine/scene/ComponentType.h"

namespace Game {

class ButtonClick : public Engine::Component {
    VANTAGE_COMPONENT("ButtonClick")
public:
    void onChangeLangClick();

    template <class B> static void Describe(B& t) { t.Operation("onChangeLangClick", &ButtonClick::onChangeLangClick); }
};

} // namespace Game
