/*
 * Gives each kind of vehicle a fixed number and a text name, the names being listed apart from the
 * enum.
 */
#pragma once
// The kinds of drivable vehicle.
#include <cstdint>

#include "engine/scene/FieldCodec.h"

namespace Game {

enum class VehicleType : std::int32_t {
    None = -1,
    Car = 0,
    Any = 1,
    Motorbike = 2,
    Bicycle = 3,
    Tank = 4,
    Copter = 5,
    Boat = 6,
    Aircraft = 7,
    Mech = 8,
};

} // namespace Game

// Names are paired by hand: a new kind needs an entry here as well as in the enum.
VANTAGE_ENUM_NAMES(Game::VehicleType, {Game::VehicleType::None, "None"}, {Game::VehicleType::Car, "Car"},
                   {Game::VehicleType::Any, "Any"}, {Game::VehicleType::Motorbike, "Motorbike"},
                   {Game::VehicleType::Bicycle, "Bicycle"}, {Game::VehicleType::Tank, "Tank"},
                   {Game::VehicleType::Copter, "Copter"}, {Game::VehicleType::Boat, "Boat"},
                   {Game::VehicleType::Aircraft, "Aircraft"}, {Game::VehicleType::Mech, "Mech"})
