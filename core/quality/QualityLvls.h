#pragma once
#include <utility>

#include "engine/scene/FieldCodec.h"

namespace Game {

enum class QualityLvls : int { Low = 0, Mid = 1, High = 2, Ultra = 3 };

} // namespace Game

VANTAGE_ENUM_NAMES(Game::QualityLvls, {Game::QualityLvls::Low, "Low"}, {Game::QualityLvls::Mid, "Mid"},
                   {Game::QualityLvls::High, "High"}, {Game::QualityLvls::Ultra, "Ultra"})
