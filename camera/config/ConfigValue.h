#pragma once
// The kinds of configuration parameters; their names are the type tags of the configuration files.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Game {

enum class ConfigValue : int32_t { Bool = 0, Range = 1, Vector3 = 2, Vector2 = 3, String = 4, Selection = 5 };

const char* ConfigValueName(ConfigValue v);
std::optional<ConfigValue> ParseConfigValue(std::string_view tag);

} // namespace Game
