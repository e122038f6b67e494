/*
 * Converts parameter kinds to and from their file tags through one table.
 */
#include "camera/config/ConfigValue.h"

namespace Game {

namespace {
// The order must match the enum's numbers: Vector2 is 3, so its name sits at index 3.
constexpr const char* kNames[] = {"Bool", "Range", "Vector3", "Vector2", "String", "Selection"};
}

const char* ConfigValueName(ConfigValue v) {
    const auto i = static_cast<size_t>(v);
    return i < std::size(kNames) ? kNames[i] : "";
}

std::optional<ConfigValue> ParseConfigValue(std::string_view tag) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (tag == kNames[i]) return static_cast<ConfigValue>(i);
    return std::nullopt;
}

} // namespace Game
