#pragma once
// The one store of the player's money, gems, experience, level, VIP level, skill points and running
// statistics. Gains may carry the VIP bonus, every value stays inside its bounds, listeners hear each
// change, and the values reach the save profile when they have moved far enough and at the save points
// (a menu or game scene going, the application paused or quitting, the pause panel opening). The first
// manager lives for the whole run; later copies remove themselves.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "progression/PlayerInfoType.h"

namespace Game {

class PlayerInfoManager : public Engine::Component {
    VANTAGE_COMPONENT("PlayerInfoManager")
public:
    using OnInfoValueChanged = std::function<void(int)>;

    static constexpr int UniversalMaxValue = 1000000;
    static constexpr int MoneyMaxValue = 2147000000;
    static constexpr int VipLvLmaxValue = 10;
    static constexpr int LevelMaxValue = 66;
    static constexpr int MoneyVipMultipler = 10;
    static constexpr int ExpVipMultipler = 20;
    static constexpr const char* SavedInfoSubstring = "PlayerInfo";
    // Survive a reset of the game's progress.
    static const std::vector<PlayerInfoType> NotClearedInfo;

    // One value with its bounds, its VIP bonus and its saving threshold.
    class InfoItem {
    public:
        int minValue = 0;
        int maxValue = UniversalMaxValue;
        // Percent added to a gain per VIP level.
        float vipMultipler = 1.f;
        // How far the value must move from the last written value before a single change writes it.
        int changeToSave = 1;
        int currentValue = 0;
        int lastSavedValue = 0;
        // The most recent change as asked for: after the VIP bonus, before clamping.
        int lastValueChange = 0;

        InfoItem() = default;
        InfoItem(int startValue, int min, int max, float vipMultipler, int changeToSave);
        // A fresh item like `other`, counted as saved at its current value.
        InfoItem(const InfoItem& other);
        InfoItem& operator=(const InfoItem&) = delete;

        int Value() const { return currentValue; }
        // Moves by the difference, without VIP bonus.
        void SetValue(int value);
        void ChangeCurrentValue(int amount, bool useVipMultipler);
        // At the manager's current VIP level.
        int CalculateAmountWithVipBonus(int amount) const;
        int GetMaxValue() const { return maxValue; }
        bool AvaibleToSave() const;
        void OnValueSave() { lastSavedValue = currentValue; }
        int GetLastValueChange() const { return lastValueChange; }
        bool IsReachedMaximumValue() const { return currentValue == maxValue; }

    private:
        void ChangeBy(int64_t amount);
    };

    // The bounds and bonuses each value starts from; a type not listed takes a plain item.
    static const std::map<PlayerInfoType, InfoItem>& ItemDefaultValues();
    // "MoneyPlayerInfo" and so on.
    static std::string InfoKey(PlayerInfoType type);

    std::map<PlayerInfoType, InfoItem> InfoItems;
    std::map<PlayerInfoType, Engine::Event<int>> infoEvents;

    ~PlayerInfoManager() override;

    // The live manager; none before the first one is created.
    static PlayerInfoManager* Instance() { return instance_; }

    // The values of the live manager; without one they throw "PlayerInfoManager is not initialized".
    // Writing goes through SetInfoValue, without VIP bonus.
    static int Money() { return Live().GetInfoValue(PlayerInfoType::Money); }
    static void SetMoney(int value) { Live().SetInfoValue(PlayerInfoType::Money, value); }
    static int Gems() { return Live().GetInfoValue(PlayerInfoType::Gems); }
    static void SetGems(int value) { Live().SetInfoValue(PlayerInfoType::Gems, value); }
    static int AllRecievedGems() { return Live().GetInfoValue(PlayerInfoType::AllReceivedGems); }
    static void SetAllRecievedGems(int value) { Live().SetInfoValue(PlayerInfoType::AllReceivedGems, value); }
    static int Experience() { return Live().GetInfoValue(PlayerInfoType::Experience); }
    static void SetExperience(int value) { Live().SetInfoValue(PlayerInfoType::Experience, value); }
    static int Level() { return Live().GetInfoValue(PlayerInfoType::LvL); }
    static void SetLevel(int value) { Live().SetInfoValue(PlayerInfoType::LvL, value); }
    static int VipLevel() { return Live().GetInfoValue(PlayerInfoType::VipLvL); }
    static void SetVipLevel(int value) { Live().SetInfoValue(PlayerInfoType::VipLvL, value); }
    static int UpgradePoints() { return Live().GetInfoValue(PlayerInfoType::UpgradePoints); }
    static void SetUpgradePoints(int value) { Live().SetInfoValue(PlayerInfoType::UpgradePoints, value); }
    static int TotalReceivedMoney() { return Live().GetInfoValue(PlayerInfoType::TotalReceivedMoney); }
    static void SetTotalReceivedMoney(int value) { Live().SetInfoValue(PlayerInfoType::TotalReceivedMoney, value); }
    static int TotalSpentMoney() { return Live().GetInfoValue(PlayerInfoType::TotalSpentMoney); }
    static void SetTotalSpentMoney(int value) { Live().SetInfoValue(PlayerInfoType::TotalSpentMoney, value); }
    static int TotalTimeInGame() { return Live().GetInfoValue(PlayerInfoType::TotalTimeInGame); }
    static void SetTotalTimeInGame(int value) { Live().SetInfoValue(PlayerInfoType::TotalTimeInGame, value); }

    int GetInfoValue(PlayerInfoType type) const;
    void SetInfoValue(PlayerInfoType type, int value);
    void ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler = false);
    // What a gain would become with the VIP bonus; changes nothing.
    int GetAmountWithVipBonus(PlayerInfoType type, int amount) const;
    bool IsReachedMaximumValue(PlayerInfoType type) const;
    int GetMaxValue(PlayerInfoType type) const;
    // Listeners are called in the order added with the new value. There is no removal: the lists are
    // emptied when the menu or game scene goes. A listener with an owner is dropped once the owner is
    // destroyed.
    void AddOnValueChangedEvent(PlayerInfoType type, OnInfoValueChanged listener,
                                const Engine::Object* owner = nullptr);
    void AddSpendMoney(int money);

    // Writes the value into the profile when it has moved far enough since its last such write.
    void SaveItemInfoValue(PlayerInfoType type);
    // Every value into the profile, then the profile out to the store: now, or through the writer.
    void SaveAllInfoValues(bool imidiatly);
    // Every value from the profile, over fresh items; no listener runs and nothing is written back.
    void InitInfoDictionary();
    // The game's progress reset: level 1, no money, experience, VIP level or skill points, and as many
    // gems as were ever received. The running statistics stay.
    static void ClearPlayerInfo();

    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    template <class B> static void Describe(B&) {}

private:
    static PlayerInfoManager& Live();
    const InfoItem& Item(PlayerInfoType type) const;
    InfoItem& Item(PlayerInfoType type);
    void CallChangeEvents(PlayerInfoType type);
    void OnSceneLoaded(const std::string& scene);
    void OnSceneUnloaded(const std::string& scene);
    void OnPausePanelOpen();

    static inline PlayerInfoManager* instance_ = nullptr;

    Engine::Subscription sceneLoaded_;
    Engine::Subscription sceneUnloaded_;
    Engine::Subscription pausePanel_;
};

} // namespace Game
