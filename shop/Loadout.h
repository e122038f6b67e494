#pragma once
// The saved record of what the hero carries and wears: item IDs by weapon slot and skin slot, and the
// super-powers in their slots. Stored whole under "Loadout".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Game::Shop {

struct Loadout {
    static constexpr const char* kSerialTag = "Game.Shop.Loadout";
    static constexpr const char* WeaponsKeyPrefix = "WeaponSlot";
    static constexpr int fromBase = 10;

    // Slot key -> weapon item ID; 0 for a slot that was emptied.
    std::map<std::string, int32_t> Weapons;
    std::map<std::string, int32_t> Skin;
    std::vector<int32_t> ActiveSuperpowers = std::vector<int32_t>(3, 0);
    std::vector<int32_t> PasiveSuperpowers = std::vector<int32_t>(5, 0);

    static std::string KeyFromWeaponSlot(int slotIndex) { return WeaponsKeyPrefix + std::to_string(slotIndex); }
    // -1 for a key that does not name a weapon slot.
    static int WeaponSlotFromKey(const std::string& key);
    // The weapon item in a slot; 0 when empty or never filled.
    int32_t WeaponInSlot(int slotIndex) const;

    template <class S> static void SerialFields(S& s) {
        s.Field("Weapons", &Loadout::Weapons);
        s.Field("Skin", &Loadout::Skin);
        s.Field("ActiveSuperpowers", &Loadout::ActiveSuperpowers);
        s.Field("PasiveSuperpowers", &Loadout::PasiveSuperpowers);
    }
};

// Owns the loadout in use and its place in the save profile.
class PlayerStoreProfile {
public:
    static constexpr const char* loadoutSavingKey = "Loadout";

    static Loadout CurrentLoadout;

    static void SaveLoadout();
    // The stored loadout, or a fresh empty one (stored at the next save).
    static void LoadLoadout();
    // The stored value goes; the loadout in memory stays until the next start.
    static void ClearLoadout();
    // A fresh loadout: no weapons, every skin slot empty.
    static Loadout NewLoadout();
};

} // namespace Game::Shop
