/*
 * Names the ten kinds of player value and supplies what the saving code needs to handle them
 * alike: an array to walk and a text name for each kind. The enum, the array, the switch and the
 * authored name table each spell out the same ten entries by hand, so a new value has to be added
 * in all four places.
 */
#pragma once
// The player's economy and progression values. The names are part of the profile keys.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/FieldCodec.h"

namespace Game {

enum class PlayerInfoType : int32_t {
    Money = 0,
    Gems = 1,
    Experience = 2,
    LvL = 3,
    VipLvL = 4,
    UpgradePoints = 5,
    AllReceivedGems = 6,
    TotalReceivedMoney = 7,
    TotalSpentMoney = 8,
    TotalTimeInGame = 9,
};

// InitInfoDictionary and ClearPlayerInfo walk this array, so a kind missing here is neither loaded
// nor cleared. The size is fixed by hand: raising it to 11 without adding an entry still compiles,
// and the spare slot is 0, which is Money a second time.
inline constexpr std::array<PlayerInfoType, 10> AllPlayerInfoTypes = {
    PlayerInfoType::Money,          PlayerInfoType::Gems,          PlayerInfoType::Experience,
    PlayerInfoType::LvL,            PlayerInfoType::VipLvL,        PlayerInfoType::UpgradePoints,
    PlayerInfoType::AllReceivedGems, PlayerInfoType::TotalReceivedMoney, PlayerInfoType::TotalSpentMoney,
    PlayerInfoType::TotalTimeInGame,
};

constexpr std::string_view PlayerInfoTypeName(PlayerInfoType type) {
    switch (type) {
    case PlayerInfoType::Money: return "Money";
    case PlayerInfoType::Gems: return "Gems";
    case PlayerInfoType::Experience: return "Experience";
    case PlayerInfoType::LvL: return "LvL";
    case PlayerInfoType::VipLvL: return "VipLvL";
    case PlayerInfoType::UpgradePoints: return "UpgradePoints";
    case PlayerInfoType::AllReceivedGems: return "AllReceivedGems";
    case PlayerInfoType::TotalReceivedMoney: return "TotalReceivedMoney";
    case PlayerInfoType::TotalSpentMoney: return "TotalSpentMoney";
    case PlayerInfoType::TotalTimeInGame: return "TotalTimeInGame";
    }
    // Reached only by a number outside the enum, such as 10 cast to it.
    return "";
}

} // namespace Game

// Authored by name.
VANTAGE_ENUM_NAMES(Game::PlayerInfoType, {Game::PlayerInfoType::Money, "Money"}, {Game::PlayerInfoType::Gems, "Gems"}, {Game::PlayerInfoType::Experience, "Experience"}, {Game::PlayerInfoType::LvL, "LvL"}, {Game::PlayerInfoType::VipLvL, "VipLvL"}, {Game::PlayerInfoType::UpgradePoints, "UpgradePoints"}, {Game::PlayerInfoType::AllReceivedGems, "AllReceivedGems"}, {Game::PlayerInfoType::TotalReceivedMoney, "TotalReceivedMoney"}, {Game::PlayerInfoType::TotalSpentMoney, "TotalSpentMoney"}, {Game::PlayerInfoType::TotalTimeInGame, "TotalTimeInGame"})
