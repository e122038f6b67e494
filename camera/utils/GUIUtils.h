#pragma once
// Labelled immediate-mode rows on the debug GUI; each editing row returns whether it changed the value.
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Game {

class GUIUtils {
public:
    static constexpr float labelMaxWidth = 130;

    // The value ends clamped to [min, max].
    static bool SliderEdit(const std::string& label, float min, float max, float& value);
    static bool Toggle(const std::string& label, bool& value);
    static bool String(const std::string& label, std::string& text);
    // One text field per component; text that is not a finite number leaves the component as it was.
    static bool Vector2(const std::string& label, Engine::Vector2& v);
    static bool Vector3(const std::string& label, Engine::Vector3& v);
    // Draws nothing.
    static bool Selection(const std::string&, const std::vector<std::string>&, int&) { return false; }
    static void EnumSelection(const std::string&, int, bool&) {}
    static void Separator(const std::string& label, float height);
    // The number as a field shows it, and back; false for text that is not a finite number.
    static std::string NumberText(float v);
    static bool ParseNumber(const std::string& text, float& out);
};

} // namespace Game
