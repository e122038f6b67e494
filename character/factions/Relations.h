#pragma once
// How one side regards another in a fight.
#include "engine/scene/FieldCodec.h"

namespace Game {

enum class Relations { Friendly = 0, Neutral = 1, Hostile = 2 };

} // namespace Game

VANTAGE_ENUM_NAMES(Game::Relations, {Game::Relations::Friendly, "Friendly"}, {Game::Relations::Neutral, "Neutral"},
                   {Game::Relations::Hostile, "Hostile"})
