#pragma once
// One slot button of a shop dialog panel: what it shows (frame colour, the item's icon, a watermark over an
// empty or still-to-buy slot) and what a click does (buy the slot first, or place the panel's item there).
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game::Shop {

class ShopDialogPanel;

class DialogSlotHelper : public Engine::Component {
    VANTAGE_COMPONENT("DialogSlotHelper")
public:
    Engine::Ref<ShopDialogPanel> DialogPanel;
    int SlotIndex = 0;
    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::Image> ButtonIcon;
    Engine::Ref<Engine::Image> ItemIcon;
    Engine::Ref<Engine::SceneObject> WaterMark;
    Engine::Color AvailavleColor = Engine::Color::White();
    Engine::Color NotAvailavleColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.f); // kept for scene data; unused
    Engine::Color HighlightedColor = Engine::Color::Yellow();
    bool BuyFirst = false;

    // `sprite` is an icon path under assets/, empty for none.
    virtual void UpdateSlot(bool IsAvailable, const std::string& sprite, bool highlighted);
    void OnClick();

    template <class B> static void Describe(B& t) {
        t.Field("DialogPanel", &DialogSlotHelper::DialogPanel);
        t.Field("SlotIndex", &DialogSlotHelper::SlotIndex);
        t.Field("Button", &DialogSlotHelper::Button);
        t.Field("ButtonIcon", &DialogSlotHelper::ButtonIcon);
        t.Field("ItemIcon", &DialogSlotHelper::ItemIcon);
        t.Field("WaterMark", &DialogSlotHelper::WaterMark);
        t.Field("AvailavleColor", &DialogSlotHelper::AvailavleColor);
        t.Field("NotAvailavleColor", &DialogSlotHelper::NotAvailavleColor);
        t.Field("HighlightedColor", &DialogSlotHelper::HighlightedColor);
        t.Field("BuyFirst", &DialogSlotHelper::BuyFirst);
        t.Operation("OnClick", &DialogSlotHelper::OnClick);
    }
};

} // namespace Game::Shop
