#pragma once
// What a headless run reports of the NPCs: each NPC taken from the pool with its place, behaviour and
// health, and the hero's kills as the registry saw them.
#include <nlohmann/json.hpp>

namespace Game {

nlohmann::json NpcReport();

} // namespace Game
