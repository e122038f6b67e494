#pragma once
// The shop's weapon dialog, as far as the weapon chooser needs it: buying a locked weapon slot's unlock
// item with gems, or being granted it.
#include <functional>

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

class WeaponDialogPanel {
public:
    // Pays the item's gem price and gives the item; false (and nothing paid) when the gems fall short.
    static bool BuyWeaponSlot(const Items::GameItem& unlockItem, const std::function<void()>& additionalAction);
    static void FreeGetWeaponSlot(const Items::GameItem& unlockItem, const std::function<void()>& additionalAction);
};

} // namespace Game::Shop
