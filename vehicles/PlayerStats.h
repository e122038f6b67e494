#pragma once
// The hero's upgrade values as multipliers of what vehicles and projectiles do.
#include "character/player/Player.h"
#include "progression/StatsList.h"

namespace Game::Vehicle {

// The hero's value of the stat; 1 without a hero or for a stat the hero's table does not list, so a
// hero authored without driving stats still drives (the stat table reads 0 for those).
inline float PlayerStatMultiplier(const Player* player, StatsList stat) {
    if (!player) return 1.f;
    for (const StatsMas& entry : player->stats.upgradeValues)
        if (entry.Stat == stat && !entry.Values.empty()) return player->stats.GetPlayerStat(stat);
    return 1.f;
}

} // namespace Game::Vehicle
