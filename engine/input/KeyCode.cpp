/*
 * Translates between KeyCode values, SDL scancodes and key names, all from the one table kKeys.
 * Names and keys are looked up by walking the rows in order, so the first row of a key decides its
 * primary name. Scancodes go through an array built from the same rows on first use, which makes
 * that lookup a single index. A key without a row can't be found in any direction, so a new
 * KeyCode needs a row here as well as its enum value.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace Engine {
namespace {

// Ties a key to its scancode and one accepted name. Rows that share a key must also share its
// scancode, since ScancodeOf reads the first row while ScancodeTable keeps the last one written.
struct KeyEntry {
    KeyCode key;
    // A position on the keyboard, not the character it types: SDL_SCANCODE_Q is the key where a US
    // layout has Q, whatever the player's layout prints on it.
    SDL_Scancode scancode;
    // Must be unique across the table without regard to case, because the first match wins. Keypad
    // names therefore differ from the main keys: "1" is Alpha1 and "keypad 1" is Keypad1, "-" is
    // Minus and "[-]" is KeypadMinus.
    const char* name;
};

// One row per key; names after the first row of a key are aliases.
constexpr KeyEntry kKeys[] = {
    {KeyCode::A, SDL_SCANCODE_A, "a"},
    {KeyCode::B, SDL_SCANCODE_B, "b"},
    {KeyCode::C, SDL_SCANCODE_C, "c"},
    {KeyCode::D, SDL_SCANCODE_D, "d"},
    {KeyCode::E, SDL_SCANCODE_E, "e"},
    {KeyCode::F, SDL_SCANCODE_F, "f"},
    {KeyCode::G, SDL_SCANCODE_G, "g"},
    {KeyCode::H, SDL_SCANCODE_H, "h"},
    {KeyCode::I, SDL_SCANCODE_I, "i"},
    {KeyCode::J, SDL_SCANCODE_J, "j"},
    {KeyCode::K, SDL_SCANCODE_K, "k"},
    {KeyCode::L, SDL_SCANCODE_L, "l"},
    {KeyCode::M, SDL_SCANCODE_M, "m"},
    {KeyCode::N, SDL_SCANCODE_N, "n"},
    {KeyCode::O, SDL_SCANCODE_O, "o"},
    {KeyCode::P, SDL_SCANCODE_P, "p"},
    {KeyCode::Q, SDL_SCANCODE_Q, "q"},
    {KeyCode::R, SDL_SCANCODE_R, "r"},
    {KeyCode::S, SDL_SCANCODE_S, "s"},
    {KeyCode::T, SDL_SCANCODE_T, "t"},
    {KeyCode::U, SDL_SCANCODE_U, "u"},
    {KeyCode::V, SDL_SCANCODE_V, "v"},
    {KeyCode::W, SDL_SCANCODE_W, "w"},
    {KeyCode::X, SDL_SCANCODE_X, "x"},
    {KeyCode::Y, SDL_SCANCODE_Y, "y"},
    {KeyCode::Z, SDL_SCANCODE_Z, "z"},
    {KeyCode::Alpha0, SDL_SCANCODE_0, "0"},
    {KeyCode::Alpha1, SDL_SCANCODE_1, "1"},
    {KeyCode::Alpha2, SDL_SCANCODE_2, "2"},
    {KeyCode::Alpha3, SDL_SCANCODE_3, "3"},
    {KeyCode::Alpha4, SDL_SCANCODE_4, "4"},
    {KeyCode::Alpha5, SDL_SCANCODE_5, "5"},
    {KeyCode::Alpha6, SDL_SCANCODE_6, "6"},
    {KeyCode::Alpha7, SDL_SCANCODE_7, "7"},
    {KeyCode::Alpha8, SDL_SCANCODE_8, "8"},
    {KeyCode::Alpha9, SDL_SCANCODE_9, "9"},
    {KeyCode::UpArrow, SDL_SCANCODE_UP, "up"},
    {KeyCode::DownArrow, SDL_SCANCODE_DOWN, "down"},
    {KeyCode::LeftArrow, SDL_SCANCODE_LEFT, "left"},
    {KeyCode::RightArrow, SDL_SCANCODE_RIGHT, "right"},
    {KeyCode::Space, SDL_SCANCODE_SPACE, "space"},
    {KeyCode::Tab, SDL_SCANCODE_TAB, "tab"},
    {KeyCode::Escape, SDL_SCANCODE_ESCAPE, "escape"},
    {KeyCode::Escape, SDL_SCANCODE_ESCAPE, "esc"},
    {KeyCode::Return, SDL_SCANCODE_RETURN, "return"},
    {KeyCode::Return, SDL_SCANCODE_RETURN, "enter"},
    {KeyCode::Backspace, SDL_SCANCODE_BACKSPACE, "backspace"},
    {KeyCode::Delete, SDL_SCANCODE_DELETE, "delete"},
    {KeyCode::Insert, SDL_SCANCODE_INSERT, "insert"},
    {KeyCode::Home, SDL_SCANCODE_HOME, "home"},
    {KeyCode::End, SDL_SCANCODE_END, "end"},
    {KeyCode::PageUp, SDL_SCANCODE_PAGEUP, "page up"},
    {KeyCode::PageDown, SDL_SCANCODE_PAGEDOWN, "page down"},
    {KeyCode::CapsLock, SDL_SCANCODE_CAPSLOCK, "caps lock"},
    {KeyCode::LeftShift, SDL_SCANCODE_LSHIFT, "left shift"},
    {KeyCode::LeftShift, SDL_SCANCODE_LSHIFT, "shift"},
    {KeyCode::RightShift, SDL_SCANCODE_RSHIFT, "right shift"},
    {KeyCode::LeftControl, SDL_SCANCODE_LCTRL, "left ctrl"},
    {KeyCode::LeftControl, SDL_SCANCODE_LCTRL, "ctrl"},
    {KeyCode::RightControl, SDL_SCANCODE_RCTRL, "right ctrl"},
    {KeyCode::LeftAlt, SDL_SCANCODE_LALT, "left alt"},
    {KeyCode::LeftAlt, SDL_SCANCODE_LALT, "alt"},
    {KeyCode::RightAlt, SDL_SCANCODE_RALT, "right alt"},
    {KeyCode::F1, SDL_SCANCODE_F1, "f1"},
    {KeyCode::F2, SDL_SCANCODE_F2, "f2"},
    {KeyCode::F3, SDL_SCANCODE_F3, "f3"},
    {KeyCode::F4, SDL_SCANCODE_F4, "f4"},
    {KeyCode::F5, SDL_SCANCODE_F5, "f5"},
    {KeyCode::F6, SDL_SCANCODE_F6, "f6"},
    {KeyCode::F7, SDL_SCANCODE_F7, "f7"},
    {KeyCode::F8, SDL_SCANCODE_F8, "f8"},
    {KeyCode::F9, SDL_SCANCODE_F9, "f9"},
    {KeyCode::F10, SDL_SCANCODE_F10, "f10"},
    {KeyCode::F11, SDL_SCANCODE_F11, "f11"},
    {KeyCode::F12, SDL_SCANCODE_F12, "f12"},
    {KeyCode::Keypad0, SDL_SCANCODE_KP_0, "keypad 0"},
    {KeyCode::Keypad1, SDL_SCANCODE_KP_1, "keypad 1"},
    {KeyCode::Keypad2, SDL_SCANCODE_KP_2, "keypad 2"},
    {KeyCode::Keypad3, SDL_SCANCODE_KP_3, "keypad 3"},
    {KeyCode::Keypad4, SDL_SCANCODE_KP_4, "keypad 4"},
    {KeyCode::Keypad5, SDL_SCANCODE_KP_5, "keypad 5"},
    {KeyCode::Keypad6, SDL_SCANCODE_KP_6, "keypad 6"},
    {KeyCode::Keypad7, SDL_SCANCODE_KP_7, "keypad 7"},
    {KeyCode::Keypad8, SDL_SCANCODE_KP_8, "keypad 8"},
    {KeyCode::Keypad9, SDL_SCANCODE_KP_9, "keypad 9"},
    {KeyCode::KeypadPeriod, SDL_SCANCODE_KP_PERIOD, "keypad period"},
    {KeyCode::KeypadPeriod, SDL_SCANCODE_KP_PERIOD, "[.]"},
    {KeyCode::KeypadDivide, SDL_SCANCODE_KP_DIVIDE, "keypad divide"},
    {KeyCode::KeypadDivide, SDL_SCANCODE_KP_DIVIDE, "[/]"},
    {KeyCode::KeypadMultiply, SDL_SCANCODE_KP_MULTIPLY, "keypad multiply"},
    {KeyCode::KeypadMultiply, SDL_SCANCODE_KP_MULTIPLY, "[*]"},
    {KeyCode::KeypadMinus, SDL_SCANCODE_KP_MINUS, "keypad minus"},
    {KeyCode::KeypadMinus, SDL_SCANCODE_KP_MINUS, "[-]"},
    {KeyCode::KeypadPlus, SDL_SCANCODE_KP_PLUS, "keypad plus"},
    {KeyCode::KeypadPlus, SDL_SCANCODE_KP_PLUS, "[+]"},
    {KeyCode::KeypadEnter, SDL_SCANCODE_KP_ENTER, "keypad enter"},
    {KeyCode::KeypadEquals, SDL_SCANCODE_KP_EQUALS, "keypad equals"},
    {KeyCode::Minus, SDL_SCANCODE_MINUS, "-"},
    {KeyCode::Equals, SDL_SCANCODE_EQUALS, "="},
    {KeyCode::LeftBracket, SDL_SCANCODE_LEFTBRACKET, "["},
    {KeyCode::RightBracket, SDL_SCANCODE_RIGHTBRACKET, "]"},
    {KeyCode::Semicolon, SDL_SCANCODE_SEMICOLON, ";"},
    {KeyCode::Quote, SDL_SCANCODE_APOSTROPHE, "'"},
    {KeyCode::Comma, SDL_SCANCODE_COMMA, ","},
    {KeyCode::Period, SDL_SCANCODE_PERIOD, "."},
    {KeyCode::Slash, SDL_SCANCODE_SLASH, "/"},
    {KeyCode::Backslash, SDL_SCANCODE_BACKSLASH, "\\"},
    {KeyCode::BackQuote, SDL_SCANCODE_GRAVE, "`"},
};

// Compares byte by byte through tolower, which is enough for the plain ASCII names in the table.
// The casts to unsigned char matter: tolower is undefined for negative values, which a plain char
// can have when the input holds non-ASCII bytes.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Different lengths never match, and the loop relies on this to index b by a's size.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Scancode to key, built once from the table.
const std::array<KeyCode, SDL_NUM_SCANCODES>& ScancodeTable() {
    // A function-local static is filled on the first call, and C++ makes that initialization
    // happen once even when several threads arrive together.
    static const std::array<KeyCode, SDL_NUM_SCANCODES> table = [] {
        std::array<KeyCode, SDL_NUM_SCANCODES> t{};
        // Scancodes that no row names, such as media keys, then read as None.
        t.fill(KeyCode::None);
        // An alias row writes the same key to the same slot again: "escape" and "esc" both store
        // KeyCode::Escape, so row order does not matter here.
        for (const KeyEntry& e : kKeys)
            t[e.scancode] = e.key;
        return t;
    }();
    return table;
}

} // namespace

// The whole name must match, spaces included: "ESC" gives Escape and "Page Up" gives PageUp, but
// "pageup" or " a" gives nullopt.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const KeyEntry& e : kKeys)
        if (EqualsIgnoreCase(name, e.name)) return e.key;
    // "none" has no row of its own. It yields a real value, KeyCode::None, so a caller can tell a
    // key deliberately left empty from a name that is unknown, which yields nullopt.
    if (EqualsIgnoreCase(name, "none")) return KeyCode::None;
    return std::nullopt;
}

// Stops at the first row of the key, so LeftShift gives "left shift" and not its alias "shift".
// Moving an alias above the primary row would change the result. The view points at a string
// literal and stays valid for the whole run.
std::string_view KeyCodeName(KeyCode key) {
    for (const KeyEntry& e : kKeys)
        if (e.key == key) return e.name;
    // Reached for None, for Count and for a key without a row.
    return "none";
}

KeyCode KeyCodeFromScancode(SDL_Scancode scancode) {
    // The scancode is used as an array index below, so values outside the table must be turned
    // away first.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return KeyCode::None;
    return ScancodeTable()[scancode];
}

// The reverse of KeyCodeFromScancode for keys in the table: Return gives SDL_SCANCODE_RETURN,
// which maps back to Return. This one walks the rows on every call.
SDL_Scancode ScancodeOf(KeyCode key) {
    for (const KeyEntry& e : kKeys)
        if (e.key == key) return e.scancode;
    // None has no row and ends up here, so callers get a scancode that stands for no key.
    return SDL_SCANCODE_UNKNOWN;
}

} // namespace Engine
