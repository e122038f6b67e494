#pragma once
// One-time migration of an earlier version's data: converts old money and experience at the
// authored rates, pays for owned old weapons, and records the data version.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class SyncStoredData : public Engine::Component {
    VANTAGE_COMPONENT("SyncStoredData")
public:
    static constexpr const char* VersionKeyHesh = "VersionKey";
    static constexpr int OldWeaponPrice = 3000;

    // How the migration reaches the player's money, experience and upgrade points; wired by the
    // progression subsystem. Unwired values read as 0.
    struct PlayerValues {
        std::function<int()> getMoney, getExperience, getUpgradePoints;
        std::function<void(int)> setMoney, setExperience, setUpgradePoints;
    };
    static inline PlayerValues PlayerInfo;

    bool work = false;
    std::string VersionKey;
    float MoneyExchangeRate = 1.f;
    float ExpExchangeRate = 1.f;
    std::string debug; // the migration result as shown to the player
    Engine::Ref<Engine::SceneObject> Panel;

    int currentMoney = 0;
    int currentSP = 0;
    int currentExp = 0;
    int newMoney = 0;
    int newExp = 0;
    std::vector<std::string> WeaponsNames;

    void OnCreate() override;
    void OnStart() override;

    void ClearAllPrefs();
    void UpdateData();
    void DisablePanel();

    template <class B> static void Describe(B& t) {
        t.Field("work", &SyncStoredData::work);
        t.Field("VersionKey", &SyncStoredData::VersionKey);
        t.Field("MoneyExchangeRate", &SyncStoredData::MoneyExchangeRate);
        t.Field("ExpExchangeRate", &SyncStoredData::ExpExchangeRate);
        t.Field("Panel", &SyncStoredData::Panel);
        t.Operation("ClearAllPrefs", &SyncStoredData::ClearAllPrefs);
        t.Operation("UpdateData", &SyncStoredData::UpdateData);
        t.Operation("DisablePanel", &SyncStoredData::DisablePanel);
    }

private:
    bool Migrate(); // steps up to writing the version; false when nothing needed converting
    Engine::Routine HidePanelLater();
};

} // namespace Game
