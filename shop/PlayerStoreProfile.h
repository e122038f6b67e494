#pragma once
// The saved record of what the hero wears and carries, by item ID, kept whole in the save profile under
// "Loadout". For now the record and its saving; loading and the weapon and skin slots' keys come with
// the shop work.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/profile/BaseProfile.h"

namespace Game::Shop {

struct Loadout {
    static constexpr const char* kSerialTag = "Game.Shop.Loadout";
    static constexpr int kActiveSuperpowerSlots = 3;
    static constexpr int kPasiveSuperpowerSlots = 5;

    std::map<std::string, int32_t> Weapons;
    std::map<std::string, int32_t> Skin;
    std::vector<int32_t> ActiveSuperpowers = std::vector<int32_t>(kActiveSuperpowerSlots, 0);
    std::vector<int32_t> PasiveSuperpowers = std::vector<int32_t>(kPasiveSuperpowerSlots, 0);

    template <class S> static void SerialFields(S& s) {
        s.Field("Weapons", &Loadout::Weapons);
        s.Field("Skin", &Loadout::Skin);
        s.Field("ActiveSuperpowers", &Loadout::ActiveSuperpowers);
        s.Field("PasiveSuperpowers", &Loadout::PasiveSuperpowers);
    }
};

class PlayerStoreProfile {
public:
    static constexpr const char* loadoutSavingKey = "Loadout";

    // The loadout in use.
    static inline Loadout CurrentLoadout;

    static void SaveLoadout() { BaseProfile::StoreValue(CurrentLoadout, loadoutSavingKey); }
};

} // namespace Game::Shop
