#pragma once
// A pool asked to do something the scene set-up does not allow.
#include <stdexcept>
#include <string>

namespace Game {

class PoolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Game
