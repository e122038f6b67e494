#pragma once
// The bought-items ledger: what the player owns, item ID -> amount, one ledger for items paid in money
// and one for items paid in gems. The hero's ammunition reserves live here as the amounts of the
// ammunition items. Stored as the integer arrays "BoughtItemsKeys"/"BoughtItemsValues" and their
// "Gems"-prefixed twins.
#include <cstdint>
#include <map>

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

class ShopManager {
public:
    static constexpr const char* BIKeysArrayName = "BoughtItemsKeys";
    static constexpr const char* BIValuesArrayName = "BoughtItemsValues";
    static constexpr const char* GemsPrefix = "Gems";

    static std::map<int32_t, int32_t>& BoughtItemsCoins();
    static std::map<int32_t, int32_t>& BoughtItemsGems();

    static bool ItemIsBoughtAlredy(const Items::GameItem& item);
    static int32_t GetBoughtItemsAmount(int32_t ID, bool inGems);
    // The money ledger's amount, saved at once.
    static void SetBoughtItemValue(int32_t ID, int32_t value);
    // Adds one stack of the item to its own ledger, saved at once.
    static void Give(const Items::GameItem& item);
    static void LoadBoughtItems();
    static void SaveBoughtItems();
    // The stored keys go; the ledgers in memory are read again from the emptied store at next use.
    static void ClearBoughtItems(bool coinsOnly);
    // Forgets the ledgers in memory, so the next use reads the store (a new profile, a test).
    static void ResetLoaded();
};

} // namespace Game::Shop
