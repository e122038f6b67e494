/*
 * Presses and releases virtual buttons under one feeder per widget and lists the names held, so
 * that disabling the widget can release them.
 */
#include "ui/controls/buttons/ButtonHandler.h"

#include <algorithm>

namespace Game {

Engine::VirtualInput::Feeder ButtonHandler::Feeder() {
    if (feeder == Engine::VirtualInput::kDefaultFeeder) feeder = Engine::Input::NewFeeder();
    return feeder;
}

void ButtonHandler::SetDownState(const std::string& button) {
    Engine::Input::Press(button, Feeder());
    if (std::find(held.begin(), held.end(), button) == held.end()) held.push_back(button);
}

void ButtonHandler::SetUpState(const std::string& button) {
    Engine::Input::Release(button, Feeder());
    std::erase(held, button);
}

void ButtonHandler::OnDisable() {
    // The loop needs a copy because SetUpState erases from held, which would invalidate the
    // iterators.
    const std::vector<std::string> holding = held;
    for (const std::string& b : holding) SetUpState(b);
}

} // namespace Game
