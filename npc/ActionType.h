#pragma once
#include "engine/scene/FieldCodec.h"

namespace Game {

// An NPC's temperament: a coward never fights.
enum class ActionType { Coward = 0, Neutral = 1, Agressive = 2 };
// What a smart NPC is busy with; it only ever enters None and Enemy.
enum class ActionState { None = 0, Waypoints = 1, Enemy = 2, RunOut = 3 };

} // namespace Game

VANTAGE_ENUM_NAMES(Game::ActionType, {Game::ActionType::Coward, "Coward"}, {Game::ActionType::Neutral, "Neutral"},
                   {Game::ActionType::Agressive, "Agressive"})
