// The player's values in memory: the VIP bonus, the bounds, the listeners.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/NotInitializedError.h"
#include "tests/progression/ValuesFixture.h"

namespace {

using Game::PlayerInfoManager;
using Game::PlayerInfoType;
using ProgressionTest::ValuesWorld;

// The world must be declared before the manager pointer, because members are built in order and
// the pointer's initializer already uses v.
class PlayerInfoValues : public ::testing::Test {
protected:
    ValuesWorld v;
    PlayerInfoManager* values = v.AddManager();
};

// One case of the bonus: the VIP level to set, the amount asked about, and the amount that comes
// back.
struct VipRow {
    PlayerInfoType type;
    int vip;
    int amount;
    int expected;
};

// The amount is multiplied by 1 + level * rate, and the fraction is dropped. Experience at VIP 7
// has the factor 1 + 7 * 0.2 = 2.4, so 333 gives 799.2 and then 799. A loss is scaled like a gain,
// and a product beyond the int range stops at its end instead of overflowing.
TEST_F(PlayerInfoValues, VipBonusIsSinglePrecisionTruncatedTowardZero) {
    const VipRow rows[] = {
        {PlayerInfoType::Money, 0, 300, 300},
        {PlayerInfoType::Money, 10, 300, 600},           // +10 % a level: twice at VIP 10
        {PlayerInfoType::Experience, 10, 100, 300},      // +20 % a level: three times
        {PlayerInfoType::Money, 3, 1, 1},                // 1.3
        {PlayerInfoType::Money, 3, 10, 13},
        {PlayerInfoType::Experience, 7, 333, 799},       // 799.2
        {PlayerInfoType::Gems, 10, 100, 110},            // the others: +1 % a level
        {PlayerInfoType::Gems, 5, 7, 7},                 // 7.35
        {PlayerInfoType::TotalSpentMoney, 10, 500, 500}, // no bonus
        {PlayerInfoType::Money, 3, -1, -1},              // -1.3, toward zero
        {PlayerInfoType::Money, 10, -300, -600},
        {PlayerInfoType::Money, 0, 16777217, 16777216},  // beyond a float's 24 bits
        {PlayerInfoType::Money, 10, 2000000000, INT_MAX}, // 4e9 stops at the end of the range
        {PlayerInfoType::Money, 15, 300, 600},           // the VIP level itself stays within 0..10
    };
    for (const VipRow& r : rows) {
        // The bonus uses the manager's current VIP level, so the level is set again for each row;
        // the 15 is cut to 10 on the way in and gives the same 600 as the row for VIP 10.
        PlayerInfoManager::SetVipLevel(r.vip);
        EXPECT_EQ(values->GetAmountWithVipBonus(r.type, r.amount), r.expected)
            << Game::PlayerInfoTypeName(r.type) << " " << r.amount << " at VIP " << r.vip;
    }
}

TEST_F(PlayerInfoValues, GainsWithTheBonusOnlyWhenAsked) {
    PlayerInfoManager::SetVipLevel(10);
    values->ChangeInfoValue(PlayerInfoType::Money, 300, true);
    values->ChangeInfoValue(PlayerInfoType::Money, 300, false);
    values->ChangeInfoValue(PlayerInfoType::Money, 300);
    // 600 with the bonus, then 300 twice: leaving out the last argument means no bonus. The last
    // change is that of the third call alone, not a sum.
    EXPECT_EQ(PlayerInfoManager::Money(), 1200);
    EXPECT_EQ(values->InfoItems.at(PlayerInfoType::Money).GetLastValueChange(), 300);
}

// One case of the bounds. The lastChange column is the amount asked for, which differs from the
// real movement wherever the value was cut.
struct BoundRow {
    PlayerInfoType type;
    int start;
    int change; // added without bonus
    int expected;
    int lastChange;
    bool atMaximum;
};

// Level 1 plus 69 would be 70 and is cut to 66, yet the last change still reads 69. The maximum
// counts as reached when the value lands on it exactly, as 999999 + 1 gems does, not only when
// something was cut off.
TEST_F(PlayerInfoValues, ValuesStayInTheirBoundsAndTheLastChangeKeepsTheRequest) {
    const BoundRow rows[] = {
        {PlayerInfoType::LvL, 1, 69, 66, 69, true},
        {PlayerInfoType::LvL, 5, -10, 1, -10, false},
        {PlayerInfoType::VipLvL, 0, 15, 10, 15, true},
        {PlayerInfoType::Gems, 0, -5, 0, -5, false},
        {PlayerInfoType::Gems, 999999, 1, 1000000, 1, true},
        // Formed in 64 bits: the top of the money range is not wrapped below zero.
        {PlayerInfoType::Money, 2146999000, INT_MAX, 2147000000, INT_MAX, true},
        {PlayerInfoType::Money, 100, INT_MIN, 0, INT_MIN, false},
        {PlayerInfoType::TotalSpentMoney, 0, -2000000, -1000000, -2000000, false},
    };
    for (const BoundRow& r : rows) {
        // Setting records a last change of its own, so the change under test has to come after it.
        values->SetInfoValue(r.type, r.start);
        values->ChangeInfoValue(r.type, r.change, false);
        const auto& item = values->InfoItems.at(r.type);
        EXPECT_EQ(values->GetInfoValue(r.type), r.expected) << Game::PlayerInfoTypeName(r.type) << " " << r.change;
        EXPECT_EQ(item.GetLastValueChange(), r.lastChange) << Game::PlayerInfoTypeName(r.type);
        EXPECT_EQ(values->IsReachedMaximumValue(r.type), r.atMaximum) << Game::PlayerInfoTypeName(r.type);
    }
}

TEST_F(PlayerInfoValues, SettingRecordsTheDifferenceAndIsCutToTheBounds) {
    PlayerInfoManager::SetLevel(70);
    EXPECT_EQ(PlayerInfoManager::Level(), 66);
    EXPECT_TRUE(values->IsReachedMaximumValue(PlayerInfoType::LvL));
    // The difference is taken before the cut: 70 - 1 = 69, although the level moved only by 65.
    EXPECT_EQ(values->InfoItems.at(PlayerInfoType::LvL).GetLastValueChange(), 69);
    EXPECT_EQ(values->GetMaxValue(PlayerInfoType::LvL), 66);
    EXPECT_EQ(values->GetMaxValue(PlayerInfoType::Money), 2147000000);
    // From the bottom of the spent money to the top of the int range: a difference beyond 32 bits.
    PlayerInfoManager::SetTotalSpentMoney(-1000000);
    // The difference is 2147483647 + 1000000 = 2148483647, more than an int can hold, so it must
    // be formed in a wider type. The value itself is simply cut to 1000000.
    PlayerInfoManager::SetTotalSpentMoney(INT_MAX);
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), 1000000);
}

TEST_F(PlayerInfoValues, StartValuesOfAFreshProfile) {
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    // Walks the full list of types, so a type added to it is expected to start at 0 unless it is
    // excepted here like the level.
    for (PlayerInfoType type : Game::AllPlayerInfoTypes)
        if (type != PlayerInfoType::LvL) {
            EXPECT_EQ(values->GetInfoValue(type), 0) << Game::PlayerInfoTypeName(type);
        }
    EXPECT_EQ(PlayerInfoManager::Instance(), values);
}

// Listeners of one value are called in the order they were added, with the new value, by both
// changing and setting. The one given hud as its owner falls silent once hud is destroyed; the one
// without an owner goes on and alone hears the 3.
TEST_F(PlayerInfoValues, ListenersHearEveryChangeInOrderUntilTheirOwnerGoes) {
    std::vector<std::string> heard;
    Engine::SceneObject* hud = v.w.Create("Hud");
    values->AddOnValueChangedEvent(PlayerInfoType::Gems, [&](int g) { heard.push_back("a" + std::to_string(g)); });
    values->AddOnValueChangedEvent(
        PlayerInfoType::Gems, [&](int g) { heard.push_back("b" + std::to_string(g)); }, hud);
    values->AddOnValueChangedEvent(PlayerInfoType::Money, [&](int m) { heard.push_back("m" + std::to_string(m)); });
    values->ChangeInfoValue(PlayerInfoType::Gems, 5);
    PlayerInfoManager::SetGems(2);
    values->AddSpendMoney(40); // spent money has no listener here
    v.w.scene().Destroy(hud);
    // Destroy takes effect at the end of the frame, so the step must come before the next change
    // for the owner to be really gone.
    v.w.Step(1);
    PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a5", "b5", "a2", "b2", "a3"}));
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), 40);
}

// Instance answers null when there is no manager, so callers can test for it, while the static
// getters and setters throw. The first check also shows that no manager is left over from an
// earlier test.
TEST(PlayerInfoManagerMissing, ValuesAskedBeforeTheManagerExistsAreASetUpFault) {
    ValuesWorld v;
    EXPECT_EQ(PlayerInfoManager::Instance(), nullptr);
    // Caught by hand instead of with EXPECT_THROW because the message is compared too; FAIL covers
    // the case where nothing is thrown.
    try {
        (void)PlayerInfoManager::Money();
        FAIL() << "no error";
    } catch (const Game::NotInitializedError& e) {
        EXPECT_STREQ(e.what(), "PlayerInfoManager is not initialized");
    }
    EXPECT_THROW(PlayerInfoManager::SetGems(3), Game::NotInitializedError);
}

} // namespace
