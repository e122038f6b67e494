// The player's values in the save profile: loading, the per-change writes and the save points.
#include <algorithm>
#include <cstdint>
#include <exception>

#include "character/player/PlayerManager.h"
#include "combat/WeaponController.h"
#include "core/profile/BaseProfile.h"
#include "engine/platform/Log.h"
#include "progression/PlayerInfoManager.h"

namespace Game {
namespace {

// A stored value that is not a whole number is reported and read as the start value.
int ReadStored(const std::string& key, int startValue) {
    try {
        return BaseProfile::ResolveValue<int32_t>(key, startValue);
    } catch (const std::exception& e) {
        Engine::Log::Error("PlayerInfoManager: the saved value '" + key + "' cannot be read (" + e.what() +
                           "); it starts again from " + std::to_string(startValue));
        return startValue;
    }
}

bool KeptByReset(PlayerInfoType type) {
    const auto& kept = PlayerInfoManager::NotClearedInfo;
    return std::find(kept.begin(), kept.end(), type) != kept.end();
}

} // namespace

void PlayerInfoManager::SaveItemInfoValue(PlayerInfoType type) {
    InfoItem& item = Item(type);
    if (!item.AvaibleToSave()) return;
    BaseProfile::StoreValue<int32_t>(item.Value(), InfoKey(type));
    item.OnValueSave();
}

void PlayerInfoManager::SaveAllInfoValues(bool imidiatly) {
    if (instance_ != this) return;
    // The last-saved marks stay: they only pace the writes of single changes.
    for (const auto& [type, item] : InfoItems) BaseProfile::StoreValue<int32_t>(item.Value(), InfoKey(type));
    if (imidiatly)
        BaseProfile::MainThreadSerialize();
    else
        BaseProfile::ParallelThreadSerialize();
}

void PlayerInfoManager::InitInfoDictionary() {
    static const InfoItem plain;
    const auto& defaults = ItemDefaultValues();
    for (PlayerInfoType type : AllPlayerInfoTypes) {
        auto def = defaults.find(type);
        InfoItems.erase(type);
        InfoItem& item = InfoItems.emplace(type, InfoItem(def != defaults.end() ? def->second : plain)).first->second;
        item.SetValue(ReadStored(InfoKey(type), item.Value()));
    }
}

void PlayerInfoManager::ClearPlayerInfo() {
    // The kept statistics may hold amounts not written yet (spent money is written every 1000): write
    // them first, or the reload below would lose them.
    if (instance_)
        for (PlayerInfoType type : NotClearedInfo)
            BaseProfile::StoreValue<int32_t>(instance_->GetInfoValue(type), InfoKey(type));
    for (PlayerInfoType type : AllPlayerInfoTypes)
        if (!KeptByReset(type)) BaseProfile::ClearValue(InfoKey(type));
    const int received = ReadStored(InfoKey(PlayerInfoType::AllReceivedGems), 0);
    BaseProfile::StoreValue<int32_t>(received, InfoKey(PlayerInfoType::Gems));
    if (instance_) instance_->InitInfoDictionary();
}

void PlayerInfoManager::OnApplicationPause(bool paused) {
    if (paused) SaveAllInfoValues(false);
}

void PlayerInfoManager::OnApplicationQuit() {
    if (instance_ != this) return;
    if (PlayerManager* players = PlayerManager::Instance())
        if (WeaponController* weapons = players->DefaultWeaponController.get()) weapons->Deinitialization();
    SaveAllInfoValues(true);
}

void PlayerInfoManager::OnPausePanelOpen() {
    SaveAllInfoValues(false);
}

} // namespace Game
