#pragma once
// The base of the shop's dialog panels, where a bought item is placed into one of the player's slots. The
// panels of each item kind override what a slot accepts, shows and does; the refresh order is fixed, as a
// panel's availability check may mark a slot to be bought first, which the image and the slot then read.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "items/GameItem.h"
#include "shop/DialogSlotHelper.h"

namespace Game::Shop {

class ShopDialogPanel : public Engine::Component {
    VANTAGE_COMPONENT("ShopDialogPanel")
public:
    std::vector<Engine::Ref<DialogSlotHelper>> DialogHelpers;
    Engine::Ref<Items::GameItem> currItem;

    virtual void UpdatePanel(Items::GameItem* item) {
        currItem = item;
        for (const auto& ref : DialogHelpers) {
            DialogSlotHelper* slot = ref.get();
            if (!slot) continue;
            const bool available = CheckAvailable(*slot, item);
            const std::string image = GetImage(*slot);
            slot->UpdateSlot(available, image, CheckHighlighted(*slot, item));
        }
    }
    virtual void ProceedSlot(DialogSlotHelper&) {}
    virtual void BuySlot(DialogSlotHelper&) {}
    virtual bool CheckAvailable(DialogSlotHelper&, Items::GameItem*) { return false; }
    virtual bool CheckHighlighted(DialogSlotHelper&, Items::GameItem*) { return false; }
    virtual std::string GetImage(DialogSlotHelper&) { return {}; }

    template <class B> static void Describe(B& t) { t.Field("DialogHelpers", &ShopDialogPanel::DialogHelpers); }
};

} // namespace Game::Shop
