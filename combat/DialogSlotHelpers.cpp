/*
 * Finds the hero's weapon slot that a shop dialog button stands for.
 */
#include "combat/DialogSlotHelpers.h"

#include "character/player/PlayerManager.h"
#include "combat/WeaponController.h"

namespace Game::Weapons {

WeaponSlot* DialogWeaponSlotHelper::RelatedSlot() const {
    PlayerManager* players = PlayerManager::Instance();
    WeaponController* weapons = players ? players->DefaultWeaponController.get() : nullptr;
    if (!weapons || SlotIndex < 0 || SlotIndex >= static_cast<int>(weapons->WeaponSet.Slots.size())) return nullptr;
    // Points into the controller's own slots, so writes through it change the hero's weapon set.
    return &weapons->WeaponSet.Slots[static_cast<size_t>(SlotIndex)];
}

} // namespace Game::Weapons
