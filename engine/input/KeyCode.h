#pragma once
// Keyboard keys by physical position (so W/A/S/D stay put on any layout) and by name.
#include <optional>
#include <string_view>

#include <SDL.h>

namespace Engine {

enum class KeyCode : int {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    Tab,
    Escape,
    Return,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    CapsLock,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod,
    KeypadDivide,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    KeypadEquals,
    Minus,
    Equals,
    LeftBracket,
    RightBracket,
    Semicolon,
    Quote,
    Comma,
    Period,
    Slash,
    Backslash,
    BackQuote,
    Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// Lower-case names: "a", "7", "space", "left shift", "up", "f5", "keypad minus" (also "[-]"), with a few
// aliases ("shift", "ctrl", "alt", "enter", "esc"). Case does not matter.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// The primary name, as KeyCodeFromName accepts it; "none" for None.
std::string_view KeyCodeName(KeyCode key);
KeyCode KeyCodeFromScancode(SDL_Scancode scancode);
SDL_Scancode ScancodeOf(KeyCode key);

} // namespace Engine
