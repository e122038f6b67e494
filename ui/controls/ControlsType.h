/*
 * Gives panels and their manager a shared key: a ControlPanel stores one of these values as the
 * kind it serves, and ControlsPanelManager maps its panels and remembered sub-panels by it.
 */
#pragma once
// The kinds of on-screen control panels.
#include <cstdint>

#include "engine/scene/FieldCodec.h"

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

// Pairs the enumerators with their text for the field codec; a kind added to the enum needs its
// own entry here to have a name.
VANTAGE_ENUM_NAMES(Game::ControlsType, {Game::ControlsType::None, "None"}, {Game::ControlsType::Any, "Any"},
                   {Game::ControlsType::Character, "Character"}, {Game::ControlsType::OnFoot, "OnFoot"},
                   {Game::ControlsType::OnFly, "OnFly"}, {Game::ControlsType::Car, "Car"},
                   {Game::ControlsType::Tank, "Tank"}, {Game::ControlsType::Moto, "Moto"},
                   {Game::ControlsType::Bike, "Bike"}, {Game::ControlsType::Boat, "Boat"},
                   {Game::ControlsType::Copter, "Copter"}, {Game::ControlsType::Aircraft, "Aircraft"},
                   {Game::ControlsType::Mech, "Mech"})
