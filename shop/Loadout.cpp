/*
 * Keeps the hero's loadout in one static record that is saved, loaded and cleared as a whole under
 * a single profile key. Weapon slots are addressed by text keys, built and parsed here, while skin
 * slots come from a fixed key list.
 */
#include "shop/Loadout.h"

#include <charconv>

#include "core/profile/BaseProfile.h"
#include "engine/platform/Log.h"

namespace Game::Shop {

namespace {
constexpr const char* kSkinKeys[] = {"HeadID",         "FaceID",          "BodyID",         "ArmsID",
                                     "ForearmsID",     "HandsID",         "UpperLegsID",    "LowerLegsID",
                                     "FootsID",        "HatID",           "GlassID",        "MaskID",
                                     "LeftBraceletID", "RightBraceletID", "LeftHuckleID",   "RightHuckleID",
                                     "LeftPalmID",     "RightPalmID",     "LeftToeID",      "RightToeID",
                                     "ExternalBodyID", "ExternalForearmsID", "ExternalFootsID"};
} // namespace

// Filled during static initialisation; NewLoadout can run that early because kSkinKeys is a
// compile-time constant.
Loadout PlayerStoreProfile::CurrentLoadout = PlayerStoreProfile::NewLoadout();

int Loadout::WeaponSlotFromKey(const std::string& key) {
    const std::string prefix = WeaponsKeyPrefix;
    if (key.rfind(prefix, 0) != 0) return -1;
    int slot = -1;
    const char* first = key.data() + prefix.size();
    const char* last = key.data() + key.size();
    auto [end, error] = std::from_chars(first, last, slot, fromBase);
    // The whole rest of the key must be digits: "WeaponSlot12" gives 12, while "WeaponSlot1x"
    // stops early and "WeaponSlot" has nothing to parse, so both give -1.
    return error == std::errc() && end == last ? slot : -1;
}

int32_t Loadout::WeaponInSlot(int slotIndex) const {
    auto it = Weapons.find(KeyFromWeaponSlot(slotIndex));
    // Looks up without inserting, so asking about an unused slot adds no key to the saved map.
    return it == Weapons.end() ? 0 : it->second;
}

Loadout PlayerStoreProfile::NewLoadout() {
    Loadout loadout;
    for (const char* key : kSkinKeys) loadout.Skin[key] = 0;
    return loadout;
}

void PlayerStoreProfile::SaveLoadout() { BaseProfile::StoreValue(CurrentLoadout, loadoutSavingKey); }

void PlayerStoreProfile::LoadLoadout() {
    if (BaseProfile::HasKey(loadoutSavingKey)) {
        CurrentLoadout = BaseProfile::ResolveValueWitoutDefault<Loadout>(loadoutSavingKey);
        return;
    }
    Engine::Log::Warning("Cant find saved loadout. Creating new one.");
    CurrentLoadout = NewLoadout();
}

void PlayerStoreProfile::ClearLoadout() { BaseProfile::ClearValue(loadoutSavingKey); }

} // namespace Game::Shop
