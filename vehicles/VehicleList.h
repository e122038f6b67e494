/*
 * Gives door sides and vehicle models fixed numbers, and pairs each number with a text name. The
 * enums serve the code, while the tables at the end supply the matching strings, so a change to an
 * enum needs the same change in its table.
 */
#pragma once
// Door sides and the model identifiers that quests, achievements and the shop compare.
#include <cstdint>

#include "engine/scene/FieldCodec.h"

namespace Game::Vehicle {

// Both enums fix their underlying type at 32 bits, so their size does not vary between compilers.
enum class VehicleDoor : std::int32_t { LeftDoor = 0, RightDoor = 1 };

// Each number is written out, so moving a line or inserting one does not shift the others.
// Anything that holds a model as a number depends on these staying as they are.
enum class VehicleList : std::int32_t {
    None = 0,
    F80Guard = 1,
    Pregunta = 2,
    Alpine = 3,
    SteelSnake = 4,
    ZBird = 5,
    Arancione = 6,
    SkyRay = 7,
    Cervo = 8,
    Bike = 9,
    MamasCar = 10,
    Jeep = 11,
    Van = 12,
    Universal = 13,
    Ambulance = 14,
    Police = 15,
    Helicopter = 16,
    MotoCrosser = 17,
    ShadowFighter = 18,
    RateSpacer = 19,
    Avalanche = 20,
    Longcarr = 21,
    Hammster = 22,
    Taxi = 23,
    Bigfoot = 24,
    Spider = 25,
    Steam = 26,
    Skull = 27,
    NimbusOver9K = 28,
    // The numbers run from 0 to 29 without a gap, so 30 is the next free one.
    HoneyBadger = 29,
};

} // namespace Game::Vehicle

// Stands outside the namespace, which is why the names are fully qualified. The strings repeat the
// enumerators' spelling exactly; renaming one side alone would make them differ.
VANTAGE_ENUM_NAMES(Game::Vehicle::VehicleDoor, {Game::Vehicle::VehicleDoor::LeftDoor, "LeftDoor"},
                   {Game::Vehicle::VehicleDoor::RightDoor, "RightDoor"})

VANTAGE_ENUM_NAMES(
    Game::Vehicle::VehicleList, {Game::Vehicle::VehicleList::None, "None"},
    {Game::Vehicle::VehicleList::F80Guard, "F80Guard"}, {Game::Vehicle::VehicleList::Pregunta, "Pregunta"},
    {Game::Vehicle::VehicleList::Alpine, "Alpine"}, {Game::Vehicle::VehicleList::SteelSnake, "SteelSnake"},
    {Game::Vehicle::VehicleList::ZBird, "ZBird"}, {Game::Vehicle::VehicleList::Arancione, "Arancione"},
    {Game::Vehicle::VehicleList::SkyRay, "SkyRay"}, {Game::Vehicle::VehicleList::Cervo, "Cervo"},
    {Game::Vehicle::VehicleList::Bike, "Bike"}, {Game::Vehicle::VehicleList::MamasCar, "MamasCar"},
    {Game::Vehicle::VehicleList::Jeep, "Jeep"}, {Game::Vehicle::VehicleList::Van, "Van"},
    {Game::Vehicle::VehicleList::Universal, "Universal"},
    {Game::Vehicle::VehicleList::Ambulance, "Ambulance"}, {Game::Vehicle::VehicleList::Police, "Police"},
    {Game::Vehicle::VehicleList::Helicopter, "Helicopter"},
    {Game::Vehicle::VehicleList::MotoCrosser, "MotoCrosser"},
    {Game::Vehicle::VehicleList::ShadowFighter, "ShadowFighter"},
    {Game::Vehicle::VehicleList::RateSpacer, "RateSpacer"},
    {Game::Vehicle::VehicleList::Avalanche, "Avalanche"}, {Game::Vehicle::VehicleList::Longcarr, "Longcarr"},
    {Game::Vehicle::VehicleList::Hammster, "Hammster"}, {Game::Vehicle::VehicleList::Taxi, "Taxi"},
    {Game::Vehicle::VehicleList::Bigfoot, "Bigfoot"}, {Game::Vehicle::VehicleList::Spider, "Spider"},
    {Game::Vehicle::VehicleList::Steam, "Steam"}, {Game::Vehicle::VehicleList::Skull, "Skull"},
    {Game::Vehicle::VehicleList::NimbusOver9K, "NimbusOver9K"},
    {Game::Vehicle::VehicleList::HoneyBadger, "HoneyBadger"})
