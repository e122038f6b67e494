/*
 * Holds one game's input state, its bindings and an optional script, and keeps the state and
 * bindings current for Input:: while the object lives. Update runs the script on the state and
 * then lets the bindings turn that state into virtual axes and buttons. The bindings feed under an
 * id of their own, so ClearBindings can withdraw what they hold and leave other feeders alone.
 */
#include "engine/input/InputSystem.h"

#include <fstream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

namespace Engine {

// state_ is declared before bindingFeeder_, so it exists by the time the id is taken from it. The
// previous pointers are read before the body replaces them.
InputSystem::InputSystem()
    : bindingFeeder_(state_.virtualInput().NewFeeder()), previous_(Input::Current()),
      previousBindings_(Input::CurrentBindings()) {
    Input::SetCurrent(&state_);
    Input::SetCurrentBindings(&bindings_);
}

InputSystem::~InputSystem() {
    // Restores only what is still its own: if another system was made current since, that one
    // stays.
    if (Input::Current() == &state_) Input::SetCurrent(previous_);
    if (Input::CurrentBindings() == &bindings_) Input::SetCurrentBindings(previousBindings_);
}

void InputSystem::LoadBindings(const std::string& relativePath) {
    bindings_ = InputBindings::Load(relativePath);
}

bool InputSystem::LoadUserBindings(const std::filesystem::path& file) {
    std::error_code ec;
    // With an error code passed in, a failed lookup counts as no file instead of throwing.
    if (!std::filesystem::exists(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!std::filesystem::is_regular_file(file, ec) || !in.is_open()) {
        Log::Error(file.string() + ": cannot read the bindings; the game's own are used");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        // Parse runs to its end or throws before Override is called, so a bad file leaves
        // bindings_ as they were.
        bindings_.Override(InputBindings::Parse(text.str(), file.string()));
    } catch (const AssetError& e) {
        Log::Error(std::string(e.what()) + "; the game's own bindings are used");
        return false;
    }
    return true;
}

void InputSystem::ClearBindings() {
    bindings_ = InputBindings{};
    // Buttons the old bindings still hold go up here; with nothing left to release them they would
    // stay held.
    state_.virtualInput().DropFeeder(bindingFeeder_);
}

void InputSystem::LoadScript(const std::string& relativePath) {
    SetScript(InputScript::Load(relativePath, &bindings_));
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
