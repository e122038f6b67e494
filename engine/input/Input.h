#pragma once
// Input as game code reads it: the current InputState of the running game, like Engine::Time.
// With no current state every read gives 0 / false and every write is dropped.
#include <string>
#include <string_view>

#include "engine/input/InputState.h"

namespace Engine {

class InputBindings;

class Input {
public:
    static InputState* Current();
    static void SetCurrent(InputState* state);
    // The desktop bindings in use; none outside a running game.
    static const InputBindings* CurrentBindings();
    static void SetCurrentBindings(const InputBindings* bindings);

    // Whether the player last pressed on a touch screen (see InputState::touchInUse).
    static bool touchInUse();
    // The key that works the virtual button, as the bindings name it ("space"); empty when none.
    static std::string KeyNameOf(std::string_view button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By name ("w", "space", "left shift"); an unknown name reads false.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();

    static Vector2 mousePosition();
    static Vector2 mouseDelta();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int touchCount();
    static Touch GetTouch(int index);

    static float GetGamepadAxis(GamepadAxis axis);
    static bool GetGamepadButton(GamepadButton button);

    // The virtual layer.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static VirtualInput::Feeder NewFeeder();
    static void RegisterAxis(std::string_view name,
                             VirtualInput::Feeder feeder = VirtualInput::kDefaultFeeder);
    static void RemoveAxis(std::string_view name, VirtualInput::Feeder feeder = VirtualInput::kDefaultFeeder);
    static void SetAxis(std::string_view name, float value,
                        VirtualInput::Feeder feeder = VirtualInput::kDefaultFeeder);
    static void Press(std::string_view name, VirtualInput::Feeder feeder = VirtualInput::kDefaultFeeder);
    static void Release(std::string_view name, VirtualInput::Feeder feeder = VirtualInput::kDefaultFeeder);
};

} // namespace Engine
