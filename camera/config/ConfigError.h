#pragma once
#include <stdexcept>

namespace Game {

// A read of a key the working set does not hold (or holds as another kind), or a malformed file entry.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Game
