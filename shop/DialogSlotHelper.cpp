/*
 * Paints a slot from what its panel passes in and routes the click back to that panel. Both halves
 * read BuyFirst, so it must be settled before the slot is painted.
 */
#include "shop/DialogSlotHelper.h"

#include "shop/ShopDialogPanel.h"

namespace Game::Shop {

void DialogSlotHelper::UpdateSlot(bool /*IsAvailable*/, const std::string& sprite, bool highlighted) {
    // Availability changes neither the look nor the click: the panel decides what a click does.
    if (Engine::Button* button = Button.get()) button->interactable = true;
    if (Engine::Image* frame = ButtonIcon.get()) frame->color = highlighted ? HighlightedColor : AvailavleColor;
    if (Engine::Image* icon = ItemIcon.get()) {
        if (!sprite.empty()) {
            icon->SetSprite(nullptr);
            icon->spritePath = sprite;
        }
        // With no sprite the old path stays on the icon, but its object is hidden.
        icon->gameObject().SetActive(!sprite.empty());
    }
    if (Engine::SceneObject* mark = WaterMark.get()) mark->SetActive(sprite.empty() || BuyFirst);
}

void DialogSlotHelper::OnClick() {
    ShopDialogPanel* panel = DialogPanel.get();
    if (!panel) return;
    if (BuyFirst)
        panel->BuySlot(*this);
    else
        panel->ProceedSlot(*this);
}

} // namespace Game::Shop
