/*
 * Writes the stat's current value, rounded to a whole number, into the text widget that Text()
 * finds and keeps.
 */
#include "progression/StatText.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Game {

Engine::Text* StatText::Text() {
    if (!text_) {
        text_ = GetComponent<Engine::Text>();
        if (!text_) {
            if (!textReported_) Engine::Log::Error("Can't find Text", gameObject().name());
            textReported_ = true;
            SetEnabled(false);
        }
    }
    return text_.get();
}

void StatText::UpdateDisplayValue() {
    if (Engine::Text* text = Text()) text->text = Format(current);
}

std::string StatText::Format(float value) {
    // Rounding here fixes how halves go: 2.5 becomes 3, where "%.0f" alone commonly prints 2.
    const double rounded = std::round(static_cast<double>(value));
    // The largest finite float has 39 digits before the point, so sign and terminator fit too.
    char buffer[64];
    // "+ 0.0" turns a rounded -0 into 0.
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded + 0.0);
    return buffer;
}

} // namespace Game
