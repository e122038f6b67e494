/*
 * Lists the sides an entity can belong to and pairs each value with its authored name. A new
 * faction needs both an enumerator and an entry in the name list, spelled as the data spells it.
 */
#pragma once
#include "engine/scene/FieldCodec.h"

namespace Game {

enum class Faction {
    NoneFaction = 0,
    Player = 1,
    Civilian = 2,
    Gang = 3,
    Police = 4,
    Military = 5,
    Rednecks = 6,
    Mafia = 7,
    Yakuza = 8,
    Transformer = 9,
};

} // namespace Game

// Authored by name in scene data and the faction table.
VANTAGE_ENUM_NAMES(Game::Faction, {Game::Faction::NoneFaction, "NoneFaction"}, {Game::Faction::Player, "Player"},
                   {Game::Faction::Civilian, "Civilian"}, {Game::Faction::Gang, "Gang"},
                   {Game::Faction::Police, "Police"}, {Game::Faction::Military, "Military"},
                   {Game::Faction::Rednecks, "Rednecks"}, {Game::Faction::Mafia, "Mafia"},
                   {Game::Faction::Yakuza, "Yakuza"}, {Game::Faction::Transformer, "Transformer"})
