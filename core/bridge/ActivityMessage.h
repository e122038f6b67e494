#pragma once
// The way back from the publisher's activity: a message, without payload, to a scene object by name,
// delivered on the main thread by the platform layer.
#include <string_view>

namespace Game {

// Calls the named operation on the active object of that name (a root name or a path) in the current
// scene. Returns whether any component received it.
bool SendActivityMessage(std::string_view objectName, std::string_view operation);

} // namespace Game
