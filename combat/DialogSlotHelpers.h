#pragma once
// The weapon and ability slot buttons of the shop's dialog panels.
#include "shop/ShopDialogPanel.h"

namespace Game::Weapons {

struct WeaponSlot;

// Stands for slot `SlotIndex` of the hero's default weapon controller: the shop's weapon dialog buys it and
// tests which weapons fit it.
class DialogWeaponSlotHelper : public Shop::DialogSlotHelper {
    VANTAGE_COMPONENT("DialogWeaponSlotHelper")
public:
    // None without a hero or beyond his slots.
    WeaponSlot* RelatedSlot() const;

    template <class B> static void Describe(B& t) { Shop::DialogSlotHelper::Describe(t); }
};

// An ability slot: active abilities go into active slots, passive ones into passive slots.
class DialogSuperpowerSlotHelper : public Shop::DialogSlotHelper {
    VANTAGE_COMPONENT("DialogSuperpowerSlotHelper")
public:
    bool Active = false;

    void CheckItem() {}

    template <class B> static void Describe(B& t) {
        Shop::DialogSlotHelper::Describe(t);
        t.Field("Active", &DialogSuperpowerSlotHelper::Active);
    }
};

} // namespace Game::Weapons
