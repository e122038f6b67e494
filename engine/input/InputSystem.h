#pragma once
// The input of one running game, owned by the runtime and made current for Input:: reads.
// Each frame, in this order:
//   input.BeginFrame();                                   // ends last frame's edges
//   display.PollEvents([&](const SDL_Event& e) { input.HandleEvent(e); });
//   input.Update(clock.time());                           // script, then desktop bindings
// then the scene's frame runs and reads Input::.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/InputBindings.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"

namespace Engine {

class InputSystem {
public:
    static constexpr const char* kDefaultBindings = "input/bindings.json";
    // The player's own bindings, in the user data folder (or the --profile folder).
    static constexpr const char* kUserBindingsFile = "bindings.json";

    // Makes its state and bindings current; the ones made before are current again after this one goes.
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    InputState& state() { return state_; }

    // Throws AssetError naming the file when it cannot be read at all; bad entries are logged and left out.
    void LoadBindings(const std::string& relativePath = kDefaultBindings);
    // Lays the player's file (same format) over the loaded bindings, action by action. No file is no
    // change; a file that cannot be read is logged and changes nothing. Returns whether a file was used.
    bool LoadUserBindings(const std::filesystem::path& file);
    void SetBindings(InputBindings bindings) { bindings_ = std::move(bindings); }
    void ClearBindings();
    const InputBindings& bindings() const { return bindings_; }

    // Axis and button names are checked against the loaded bindings.
    void LoadScript(const std::string& relativePath);
    void SetScript(InputScript script);
    bool scriptFinished() const { return !script_ || script_->finished(); }

    void BeginFrame() { state_.BeginFrame(); }
    void HandleEvent(const SDL_Event& event) { state_.HandleEvent(event); }
    void Update(double gameTime);

private:
    InputState state_;
    InputBindings bindings_;
    VirtualInput::Feeder bindingFeeder_;
    std::optional<InputScript> script_;
    InputState* previous_ = nullptr;
    const InputBindings* previousBindings_ = nullptr;
};

} // namespace Engine
