/*
 * Keeps a label in step with the input device: OnFrame calls Refresh when touch use changes, and
 * Refresh looks up the key, then shows or hides the label.
 */
#include "ui/controls/buttons/KeyHint.h"

#include <cctype>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Game {

std::string KeyHint::DisplayName(std::string_view keyName) {
    std::string out(keyName);
    bool wordStart = true;
    for (char& c : out) {
        // The cast to unsigned char keeps toupper defined for bytes above 127, where a plain char
        // may be negative.
        if (wordStart) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        wordStart = c == ' ';
    }
    return out;
}

void KeyHint::OnFrame() {
    // A key binding changed during play does not trigger this; it appears at the next Refresh.
    if (Engine::Input::touchInUse() != touch) Refresh();
}

void KeyHint::Refresh() {
    touch = Engine::Input::touchInUse();
    Engine::Text* label = Label.get();
    if (!label) {
        Engine::Log::Warning("KeyHint has no label to show the key of \"" + Action + "\" in",
                             gameObject().name());
        SetEnabled(false);
        return;
    }
    const std::string key = Engine::Input::KeyNameOf(Action);
    label->text = DisplayName(key);
    label->SetEnabled(!touch && !key.empty());
}

} // namespace Game
