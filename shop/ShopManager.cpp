/*
 * Keeps two ledgers of owned items, read from the profile on first use and written back as
 * parallel key and value arrays. The accessors go through Loaded, which triggers that first read.
 * The setters here save both ledgers after each change; code that edits a map through its
 * reference must call SaveBoughtItems itself.
 */
#include "shop/ShopManager.h"

#include <optional>
#include <string>
#include <vector>

#include "core/profile/BaseProfile.h"
#include "items/GameItem.h"

namespace Game::Shop {

namespace {

struct Ledgers {
    std::map<int32_t, int32_t> coins;
    std::map<int32_t, int32_t> gems;
    bool loaded = false;
};

Ledgers& L() {
    static Ledgers ledgers;
    return ledgers;
}

Ledgers& Loaded() {
    Ledgers& l = L();
    if (!l.loaded) ShopManager::LoadBoughtItems();
    return l;
}

// Keys decide which entries exist. Keys {7, 9} with values {3} load as 7 -> 3 and 9 -> 0; surplus
// values are ignored, and a repeated key keeps its last value.
void ReadLedger(std::map<int32_t, int32_t>& ledger, const std::string& keysName, const std::string& valuesName) {
    ledger.clear();
    const std::optional<std::vector<int32_t>> keys = BaseProfile::ResolveArray<int32_t>(keysName);
    if (!keys || keys->empty()) return;
    const std::optional<std::vector<int32_t>> values = BaseProfile::ResolveArray<int32_t>(valuesName);
    for (size_t i = 0; i < keys->size(); ++i)
        ledger[(*keys)[i]] = values && i < values->size() ? (*values)[i] : 0;
}

void WriteLedger(const std::map<int32_t, int32_t>& ledger, const std::string& keysName, const std::string& valuesName) {
    std::vector<int32_t> keys, values;
    keys.reserve(ledger.size());
    values.reserve(ledger.size());
    // One pass fills both arrays, so an amount sits at the same index as its ID.
    for (const auto& [id, amount] : ledger) {
        keys.push_back(id);
        values.push_back(amount);
    }
    BaseProfile::StoreArray(keys, keysName);
    BaseProfile::StoreArray(values, valuesName);
}

} // namespace

std::map<int32_t, int32_t>& ShopManager::BoughtItemsCoins() { return Loaded().coins; }
std::map<int32_t, int32_t>& ShopManager::BoughtItemsGems() { return Loaded().gems; }

bool ShopManager::ItemIsBoughtAlredy(const Items::GameItem& item) {
    const auto& ledger = item.ShopVariables.gemPrice ? BoughtItemsGems() : BoughtItemsCoins();
    // Presence counts, not amount: an item whose amount has dropped to 0 is still bought.
    return ledger.count(item.ID) != 0;
}

int32_t ShopManager::GetBoughtItemsAmount(int32_t ID, bool inGems) {
    const auto& ledger = inGems ? BoughtItemsGems() : BoughtItemsCoins();
    auto it = ledger.find(ID);
    return it == ledger.end() ? 0 : it->second;
}

void ShopManager::SetBoughtItemValue(int32_t ID, int32_t value) {
    BoughtItemsCoins()[ID] = value;
    SaveBoughtItems();
}

void ShopManager::Give(const Items::GameItem& item) {
    auto& ledger = item.ShopVariables.gemPrice ? BoughtItemsGems() : BoughtItemsCoins();
    // A first purchase starts from 0, so with 30 per stack two calls give 30, then 60.
    ledger[item.ID] += item.ShopVariables.PerStackAmount;
    SaveBoughtItems();
}

void ShopManager::LoadBoughtItems() {
    Ledgers& l = L();
    l.loaded = true;
    ReadLedger(l.coins, BIKeysArrayName, BIValuesArrayName);
    ReadLedger(l.gems, std::string(GemsPrefix) + BIKeysArrayName, std::string(GemsPrefix) + BIValuesArrayName);
}

void ShopManager::SaveBoughtItems() {
    // Loads first if needed; otherwise a save before any read would overwrite the stored items
    // with empty ledgers.
    Ledgers& l = Loaded();
    WriteLedger(l.coins, BIKeysArrayName, BIValuesArrayName);
    WriteLedger(l.gems, std::string(GemsPrefix) + BIKeysArrayName, std::string(GemsPrefix) + BIValuesArrayName);
}

void ShopManager::ClearBoughtItems(bool coinsOnly) {
    // Clearing the keys is enough, since ReadLedger returns before it looks at the values. Even
    // with coinsOnly both ledgers are reread, so unsaved gem edits are dropped.
    BaseProfile::ClearArray(BIKeysArrayName);
    if (!coinsOnly) BaseProfile::ClearArray(std::string(GemsPrefix) + BIKeysArrayName);
    // Read again from the cleared store at the next use: a ledger kept in memory would write every
    // cleared item back with the next save.
    L().loaded = false;
}

void ShopManager::ResetLoaded() { L().loaded = false; }

} // namespace Game::Shop
