#include "shop/ShopTypes.h"

#include "combat/AmmoManager.h"
#include "core/profile/BaseProfile.h"
#include "shop/DialogSlotHelper.h"
#include "shop/Loadout.h"
#include "shop/ShopDialogPanel.h"
#include "shop/ShopManager.h"

namespace Game {

void RegisterShopTypes() {
    Engine::ComponentType::Register<Shop::DialogSlotHelper>();
    Engine::ComponentType::Register<Shop::ShopDialogPanel>();
    BaseProfile::SetClearStep(BaseProfile::ClearStep::BoughtItems, [] {
        Shop::ShopManager::ClearBoughtItems(false);
        // The reserves in memory follow the emptied ledger, so the next reload cannot write them back.
        if (Weapons::AmmoManager* ammo = Weapons::AmmoManager::Instance()) ammo->UpdateAllAmmo();
    });
    BaseProfile::SetClearStep(BaseProfile::ClearStep::Loadout, &Shop::PlayerStoreProfile::ClearLoadout);
}

} // namespace Game
