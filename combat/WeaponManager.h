#pragma once
// The weapon chooser: a panel with one button per weapon slot of the hero. A button shows the slot's
// weapon, an empty-slot icon or a lock; a click on an open slot takes its weapon in hand and closes the
// panel, a click on a locked slot buys it with gems or, short of gems, offers a video that unlocks it.
#include <string>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"


namespace Game {
class WeaponController;
}

namespace Game::Weapons {

struct WeaponSlot;

class WeaponManager : public Engine::Component {
    VANTAGE_COMPONENT("WeaponManager")
public:
    static constexpr const char* OpenButton = "WeaponPanel";

    Engine::Ref<Engine::SceneObject> chooseWeaponPanel;

    ~WeaponManager() override;

    static WeaponManager* Instance() { return instance_; }
    void OpenWeaponPanel();
    void CloseWeaponPanel();
    // Opens a closed panel, closes an open one.
    void ToggleWeaponPanel();

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    template <class B> static void Describe(B& t) {
        t.Field("chooseWeaponPanel", &WeaponManager::chooseWeaponPanel);
        t.Operation("OpenWeaponPanel", &WeaponManager::OpenWeaponPanel);
        t.Operation("CloseWeaponPanel", &WeaponManager::CloseWeaponPanel);
        t.Operation("ToggleWeaponPanel", &WeaponManager::ToggleWeaponPanel);
    }

private:
    static inline WeaponManager* instance_ = nullptr;
};

class UIWeaponHelper : public Engine::Component {
    VANTAGE_COMPONENT("UIWeaponHelper")
public:
    static constexpr const char* LackOfGemsZh = "当前钻石不足";
    static constexpr const char* LackOfGemsEn = "Lack of gems";
    static constexpr const char* NewSlotZh = "你已获得新的武器槽";
    static constexpr const char* NewSlotEn = "You have obtained a new weapon slot";
    static constexpr const char* UnlockLog = "解锁新的武器槽";

    int RelatedSlotIndex = 0;
    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::Image> ButtonIcon;
    Engine::Ref<Engine::Image> WeaponIcon;
    std::string EmptySlotIcon;
    // The shop's lock icon for slots still to buy.
    std::string LockedSlotSprite;
    Engine::Ref<Engine::SceneObject> WaterMark;

    WeaponSlot* RelatedSlot() const;
    bool SlotIsLocked() const;
    void UpdateImage();
    void OnClick();

    void OnStart() override;
    void OnEnable() override { UpdateImage(); }

    template <class B> static void Describe(B& t) {
        t.Field("RelatedSlotIndex", &UIWeaponHelper::RelatedSlotIndex);
        t.Field("Button", &UIWeaponHelper::Button);
        t.Field("ButtonIcon", &UIWeaponHelper::ButtonIcon);
        t.Field("WeaponIcon", &UIWeaponHelper::WeaponIcon);
        t.Field("EmptySlotIcon", &UIWeaponHelper::EmptySlotIcon);
        t.Field("LockedSlotSprite", &UIWeaponHelper::LockedSlotSprite);
        t.Field("WaterMark", &UIWeaponHelper::WaterMark);
        t.Operation("OnClick", &UIWeaponHelper::OnClick);
        t.Operation("UpdateImage", &UIWeaponHelper::UpdateImage);
    }

private:
    static WeaponController* HeroWeapons();
    void RewardStep();
};

} // namespace Game::Weapons
