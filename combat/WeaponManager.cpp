/*
 * Runs the weapon panel and the slot buttons on it. The panel component registers itself as the
 * single instance, which the buttons use to close it after a choice. Each button looks its slot up
 * afresh in the hero's weapon set through its index, redraws itself on start and on enable, and on
 * a click either selects the slot or goes down the buying path. Buying and the video reward both
 * end in a redraw.
 */
#include "combat/WeaponManager.h"

#include "character/player/PlayerManager.h"
#include "combat/WeaponController.h"
#include "core/bridge/Constant.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "items/GameItem.h"
#include "progression/PlayerInfoManager.h"
#include "shop/ShopManager.h"
#include "shop/WeaponDialogPanel.h"
#include "ui/controls/Controls.h"
#include "ui/game/UIGame.h"
#include "ui/localization/LocalizationManager.h"

namespace Game::Weapons {

namespace {

// Any language other than Chinese gets the English text. The tip is logged in every case and shown
// on screen only when a bridge exists.
void ShowTip(const char* zh, const char* en) {
    const bool chinese = LocalizationManager::GetInstance().language == LocalizationManager::chinese;
    const std::string tip = chinese ? zh : en;
    Engine::Log::Info(tip);
    if (Constant* bridge = Constant::instance) bridge->showTip(tip);
}

void SetIcon(Engine::Image* image, const std::string& path) {
    if (!image) return;
    // The sprite already set is dropped along with the path change, so the previous state's icon
    // does not stay on the image.
    image->SetSprite(nullptr);
    image->spritePath = path;
}

} // namespace

// --- the panel --------------------------------------------------------------------------------------------

WeaponManager::~WeaponManager() {
    // Cleared only when this object is the registered one, so the end of an older panel does not
    // unregister a newer one.
    if (instance_ == this) instance_ = nullptr;
}

void WeaponManager::OnCreate() { instance_ = this; }

void WeaponManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void WeaponManager::OpenWeaponPanel() {
    if (Engine::SceneObject* panel = chooseWeaponPanel.get()) panel->SetActive(true);
}

void WeaponManager::CloseWeaponPanel() {
    if (Engine::SceneObject* panel = chooseWeaponPanel.get()) panel->SetActive(false);
    // The screen resumes even when the panel reference is empty or the panel is already hidden.
    if (UIGame* screen = UIGame::Instance()) screen->Resume();
}

void WeaponManager::ToggleWeaponPanel() {
    const Engine::SceneObject* panel = chooseWeaponPanel.get();
    if (panel && panel->activeSelf())
        CloseWeaponPanel();
    else
        OpenWeaponPanel();
}

void WeaponManager::OnFrame() {
    if (Controls::GetButtonDown(OpenButton)) ToggleWeaponPanel();
}

// --- a slot's button --------------------------------------------------------------------------------------

WeaponController* UIWeaponHelper::HeroWeapons() {
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->WeaponController.get() : nullptr;
}

WeaponSlot* UIWeaponHelper::RelatedSlot() const {
    WeaponController* weapons = HeroWeapons();
    // With 8 slots the indices 0 to 7 are valid, while -1 and 8 give null. The result points into
    // the slot vector, so fetch it anew for each use instead of storing it.
    if (!weapons || RelatedSlotIndex < 0 || RelatedSlotIndex >= static_cast<int>(weapons->WeaponSet.Slots.size()))
        return nullptr;
    return &weapons->WeaponSet.Slots[static_cast<size_t>(RelatedSlotIndex)];
}

bool UIWeaponHelper::SlotIsLocked() const {
    const WeaponSlot* slot = RelatedSlot();
    const Items::GameItem* unlock = slot ? slot->BuyToUnlock.get() : nullptr;
    // A slot counts as locked only while it names an unlock item that is not bought yet. A missing
    // slot or one without such an item counts as unlocked.
    return unlock && !Shop::ShopManager::ItemIsBoughtAlredy(*unlock);
}

void UIWeaponHelper::OnStart() {
    if (!Button) Button = GetComponent<Engine::Button>();
    if (!ButtonIcon) ButtonIcon = GetComponent<Engine::Image>();
    UpdateImage();
}

void UIWeaponHelper::UpdateImage() {
    const WeaponSlot* slot = RelatedSlot();
    const Weapon* prefab = slot ? slot->WeaponPrefab.get() : nullptr;
    Engine::Button* button = Button.get();
    if (!prefab) {
        const bool locked = SlotIsLocked();
        // Without a weapon, only a locked slot stays clickable, because the click is what starts
        // the purchase. An open but empty slot has nothing to take in hand.
        if (button) button->interactable = locked;
        SetIcon(WeaponIcon.get(), locked ? LockedSlotSprite : EmptySlotIcon);
        if (Engine::SceneObject* mark = WaterMark.get()) mark->SetActive(true);
        return;
    }
    if (button) button->interactable = true;
    SetIcon(WeaponIcon.get(), prefab->image);
    if (Engine::SceneObject* mark = WaterMark.get()) mark->SetActive(false);
}

void UIWeaponHelper::OnClick() {
    if (!SlotIsLocked()) {
        if (WeaponController* weapons = HeroWeapons()) weapons->ChooseSlot(RelatedSlotIndex);
        if (WeaponManager* manager = WeaponManager::Instance()) manager->CloseWeaponPanel();
        return;
    }
    const WeaponSlot* slot = RelatedSlot();
    const Items::GameItem* unlock = slot ? slot->BuyToUnlock.get() : nullptr;
    if (!unlock) return;
    // Having exactly the price is enough: 10 gems for a price of 10 go on to the purchase dialog,
    // 9 lead to the video or the tip.
    if (PlayerInfoManager::Gems() < unlock->ShopVariables.price) {
        Constant* bridge = Constant::instance;
        if (bridge && bridge->getReward())
            bridge->openVideo([self = Engine::Ref<UIWeaponHelper>(this)] {
                // The video may end after this button is gone, so the callback holds a reference
                // and does nothing once it is empty.
                if (UIWeaponHelper* helper = self.get()) helper->RewardStep();
            });
        else
            ShowTip(LackOfGemsZh, LackOfGemsEn);
        return;
    }
    Shop::WeaponDialogPanel::BuyWeaponSlot(*unlock, [this] { UpdateImage(); });
}

void UIWeaponHelper::RewardStep() {
    Engine::Log::Info(UnlockLog);
    const WeaponSlot* slot = RelatedSlot();
    if (const Items::GameItem* unlock = slot ? slot->BuyToUnlock.get() : nullptr)
        Shop::WeaponDialogPanel::FreeGetWeaponSlot(*unlock, [this] { UpdateImage(); });
    ShowTip(NewSlotZh, NewSlotEn);
}

} // namespace Game::Weapons
