/*
 * Formats percentages as text, from whole or fractional values.
 */
#include "core/startup/PercentText.h"

#include <cstdio>

namespace Game::PercentText {

std::string Whole(int percent) {
    return std::to_string(percent) + "%";
}

std::string General(float percent) {
    // Large enough for the longest seven-digit form of a float, such as -1.234567e-38%.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g%%", static_cast<double>(percent));
    return buffer;
}

} // namespace Game::PercentText
