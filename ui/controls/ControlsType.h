#pragma once
// The kinds of on-screen control panels.
#include <cstdint>

namespace Game {

enum class ControlsType : std::int32_t {
    None = 0,
    Any = 1,
    Character = 2,
    OnFoot = 3,
    OnFly = 4,
    Car = 5,
    Tank = 6,
    Moto = 7,
    Bike = 8,
    Boat = 9,
    Copter = 10,
    Aircraft = 11,
    Mech = 12,
};

} // namespace Game
