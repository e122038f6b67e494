#include "core/profile/SyncStoredData.h"

#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/ProfileKeyNames.h"

namespace Game {
namespace {

int Read(const std::function<int()>& get) {
    return get ? get() : 0;
}
void Write(const std::function<void(int)>& set, int value) {
    if (set) set(value);
}

std::string Format(float money, float newMoney, float exp, float newExp) {
    return "old money " + std::to_string(static_cast<int>(money)) + ", new money " +
           std::to_string(static_cast<int>(newMoney)) + " \n old exp " +
           std::to_string(static_cast<int>(exp)) + ", new exp " + std::to_string(static_cast<int>(newExp));
}

} // namespace

void SyncStoredData::OnCreate() {
    WeaponsNames.clear();
    for (std::string_view name : ProfileKeys::WeaponNameListNames)
        WeaponsNames.emplace_back(name);
}

void SyncStoredData::OnStart() {
    if (!work) return;
    auto& store = Settings();
    if (store.HasKey(VersionKeyHesh) && store.GetString(VersionKeyHesh) == VersionKey)
        debug = "User already have version actual key";
    else
        Migrate();
    StartRoutine(HidePanelLater());
}

bool SyncStoredData::Migrate() {
    currentMoney = Read(PlayerInfo.getMoney);
    currentExp = Read(PlayerInfo.getExperience);
    currentSP = Read(PlayerInfo.getUpgradePoints);
    for (const std::string& name : WeaponsNames)
        if (BaseProfile::ResolveValue<bool>(name, false)) currentMoney += OldWeaponPrice;
    if (currentMoney == 0 && currentExp == 0) {
        // Nothing to convert: still record the version, or the player's first earnings would be
        // taken for old data at the next start.
        Settings().SetString(VersionKeyHesh, VersionKey);
        Settings().Save();
        return false;
    }
    ClearAllPrefs();
    UpdateData();
    return true;
}

void SyncStoredData::ClearAllPrefs() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

void SyncStoredData::UpdateData() {
    newMoney = static_cast<int>(static_cast<float>(currentMoney) * MoneyExchangeRate);
    newExp = static_cast<int>(static_cast<float>(currentExp) * ExpExchangeRate);
    Write(PlayerInfo.setMoney, newMoney);
    Write(PlayerInfo.setExperience, newExp);
    Write(PlayerInfo.setUpgradePoints, currentSP);
    Settings().SetString(VersionKeyHesh, VersionKey);
    Settings().Save();
    debug = Format(static_cast<float>(currentMoney), static_cast<float>(newMoney),
                   static_cast<float>(currentExp), static_cast<float>(newExp));
}

void SyncStoredData::DisablePanel() {
    if (Panel) Panel->SetActive(false);
}

Engine::Routine SyncStoredData::HidePanelLater() {
    co_await Engine::WaitSeconds{5.f};
    DisablePanel();
}

} // namespace Game
