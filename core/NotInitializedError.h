#pragma once
// Raised by a scene singleton that is asked for before its scene object exists.
#include <stdexcept>
#include <string>
#include <string_view>

namespace Game {

class NotInitializedError : public std::runtime_error {
public:
    explicit NotInitializedError(std::string_view className)
        : std::runtime_error(std::string(className) + " is not initialized") {}
};

} // namespace Game
