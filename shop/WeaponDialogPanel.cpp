/*
 * Grants a slot's unlock item, for gems or for free, and then runs the caller's optional
 * follow-up.
 */
#include "shop/WeaponDialogPanel.h"

#include "items/GameItem.h"
#include "progression/PlayerInfoManager.h"
#include "shop/ShopManager.h"

namespace Game::Shop {

bool WeaponDialogPanel::BuyWeaponSlot(const Items::GameItem& unlockItem, const std::function<void()>& additionalAction) {
    const int price = unlockItem.ShopVariables.price;
    const int gems = PlayerInfoManager::Gems();
    // An exact sum is enough: 50 gems pay a price of 50 and leave 0.
    if (gems < price) return false;
    PlayerInfoManager::SetGems(gems - price);
    ShopManager::Give(unlockItem);
    // Runs after Give, so the follow-up already finds the item in the ledger.
    if (additionalAction) additionalAction();
    return true;
}

void WeaponDialogPanel::FreeGetWeaponSlot(const Items::GameItem& unlockItem, const std::function<void()>& additionalAction) {
    ShopManager::Give(unlockItem);
    if (additionalAction) additionalAction();
}

} // namespace Game::Shop
