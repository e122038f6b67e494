#pragma once
// The kinds of camera modes; game code picks a mode by kind.
#include <cstdint>

namespace Game::CameraModes {

enum class Type : std::int32_t {
    ThirdPerson = 0,
    ThirdPersonVehicle = 1,
    RTS = 2,
    RPG = 3,
    LookAt = 4,
    Orbit = 5,
    Dead = 6,
    FPS = 7,
    Debug = 8,
    None = 9,
    Shop = 10,
    Fly = 11,
    ThirdPersonBig = 12,
};

// The value's name as written above; "" for a value outside the list.
constexpr const char* ToString(Type type) {
    constexpr const char* names[] = {"ThirdPerson",   "ThirdPersonVehicle",
                                     "RTS",           "RPG",
                                     "LookAt",        "Orbit",
                                     "Dead",          "FPS",
                                     "Debug",         "None",
                                     "Shop",          "Fly",
                                     "ThirdPersonBig"};
    const auto i = static_cast<std::int32_t>(type);
    return i >= 0 && i < static_cast<std::int32_t>(sizeof(names) / sizeof(names[0])) ? names[i] : "";
}

} // namespace Game::CameraModes

namespace Game {
using CameraModes::Type;
} // namespace Game
