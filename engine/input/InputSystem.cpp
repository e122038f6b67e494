#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace Engine {

InputSystem::InputSystem() : bindingFeeder_(state_.virtualInput().NewFeeder()), previous_(Input::Current()) {
    Input::SetCurrent(&state_);
}

InputSystem::~InputSystem() {
    if (Input::Current() == &state_) Input::SetCurrent(previous_);
}

void InputSystem::LoadBindings(const std::string& relativePath) {
    bindings_ = InputBindings::Load(relativePath);
}

void InputSystem::ClearBindings() {
    bindings_ = InputBindings{};
    state_.virtualInput().DropFeeder(bindingFeeder_);
}

void InputSystem::LoadScript(const std::string& relativePath) {
    SetScript(InputScript::Load(relativePath));
}

void InputSystem::SetScript(InputScript script) {
    if (script_) script_->Rewind(state_);
    script_ = std::move(script);
}

void InputSystem::Update(double gameTime) {
    // The script first, so keys it presses reach the bindings in the same frame.
    if (script_) script_->Advance(gameTime, state_);
    bindings_.Apply(state_, state_.virtualInput(), bindingFeeder_);
}

} // namespace Engine
