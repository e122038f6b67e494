// The shared reserves: guns of one kind share one, pickups add a stack and are kept at once, a purchase
// reloads the stored amount, and a container made for a kind without an authored one starts from what
// was stored.
#include "tests/combat/CombatFixture.h"

namespace CombatTest {
namespace {

using Game::Shop::ShopManager;
using Game::Weapons::JointAmmoContainer;

// A container authored under the manager for the item.
JointAmmoContainer* Authored(CombatWorld& t, Game::Items::GameItemAmmo* item) {
    // The container becomes a child of the manager's object. The first call of Ammo() creates that
    // manager, so a test needs no separate step for it.
    Engine::SceneObject* o = t.w.Create("Container", &t.Ammo()->gameObject());
    auto* container = o->AddComponent<JointAmmoContainer>();
    container->GameItemAmmo = item;
    return container;
}

TEST(Ammunition, GunsOfOneKindShareTheReserve) {
    CombatWorld t;
    auto* item = t.AmmoItem(201, AmmoTypes::NATO556mm, 90);
    JointAmmoContainer* container = Authored(t, item);
    // The stored amount is set before Init, which brings it into the container as the starting
    // reserve of 100.
    ShopManager::SetBoughtItemValue(201, 100);
    t.Ammo()->Init();
    RangedWeapon* first = t.Gun(nullptr, 30, 0);
    RangedWeapon* second = t.Gun(nullptr, 30, 0);
    first->AmmoContainer = container;
    second->AmmoContainer = container;
    // Emptying the cartridge makes the reload take a full 30 from the shared container: 100 - 30 =
    // 70. The second gun never reloaded, so its text shows 0 loaded but the same 70 in reserve.
    first->SetAmmoInCartridgeCount(0);
    first->RechargeFinish();
    EXPECT_EQ(second->Reserve(), 70);
    EXPECT_EQ(second->AmmoCountText(), "0 / 70");
}

TEST(Ammunition, APickupAddsOneStackAndIsKeptAtOnce) {
    struct Case {
        const char* name;
        AmmoTypes picked;
        int reserveAfter;
    };
    // The ledger holds 10 and a stack is 60, so the matching kind gives 10 + 60 = 70. Another
    // kind, or None, leaves the 10 untouched.
    for (const Case& c : {Case{"its kind", AmmoTypes::mm9, 70}, Case{"another kind", AmmoTypes::cal12, 10},
                          Case{"no kind", AmmoTypes::None, 10}}) {
        CombatWorld t;
        auto* item = t.AmmoItem(301, AmmoTypes::mm9, 60);
        JointAmmoContainer* container = Authored(t, item);
        ShopManager::SetBoughtItemValue(301, 10);
        t.Ammo()->AddAmmo(c.picked);
        EXPECT_EQ(container->AmmoCount(), c.reserveAfter) << c.name;
        // What a purchase of the same kind does next: the ledger is read back.
        t.Ammo()->UpdateAmmo(AmmoTypes::mm9);
        EXPECT_EQ(container->AmmoCount(), c.reserveAfter) << c.name << ": the pickup survives a purchase";
        // Drops the loaded ledger, so the next read has to come from what was stored, as after a
        // restart.
        ShopManager::ResetLoaded();
        EXPECT_EQ(ShopManager::GetBoughtItemsAmount(301, false), c.reserveAfter) << c.name << ": and a restart";
    }
}

TEST(Ammunition, APurchaseReplacesTheReserveByTheStoredAmount) {
    CombatWorld t;
    auto* item = t.AmmoItem(302, AmmoTypes::cal12, 24);
    JointAmmoContainer* container = Authored(t, item);
    t.Ammo()->Init();
    // The reserve is made to differ from the ledger, which shows that the purchase replaces it:
    // the result is 48, not 5 + 48 = 53.
    container->SetAmmoCount(5);
    ShopManager::SetBoughtItemValue(302, 48);
    t.Ammo()->UpdateAmmo(AmmoTypes::cal12);
    EXPECT_EQ(container->AmmoCount(), 48);
}

TEST(Ammunition, AMadeContainerStartsFromTheStoredReserve) {
    struct Case {
        const char* name;
        // Separates "never stored" from "stored as zero". The former grants one stack of 24; the
        // latter must stay 0, or an emptied reserve would refill itself.
        bool stored;
        int storedAmount;
        int expected;
    };
    for (const Case& c : {Case{"nothing stored: one stack", false, 0, 24},
                          Case{"more stored than a stack", true, 100, 100},
                          Case{"an emptied reserve", true, 0, 0}}) {
        CombatWorld t;
        // Written before the container is made, since creation is when the stored amount is read.
        if (c.stored) ShopManager::SetBoughtItemValue(303, c.storedAmount);
        auto* item = t.AmmoItem(303, AmmoTypes::cal12, 24);
        t.Ammo()->CreateContainer(*item);
        JointAmmoContainer* container = t.Ammo()->GetContainer(AmmoTypes::cal12);
        ASSERT_NE(container, nullptr) << c.name;
        EXPECT_EQ(container->AmmoCount(), c.expected) << c.name;
        EXPECT_EQ(container->gameObject().name(), "cal12") << c.name;
        // A repeated request for the same kind must not add a second container, otherwise the
        // reserve would be split.
        t.Ammo()->CreateContainer(*item);
        EXPECT_EQ(t.Ammo()->Containers().size(), 1u) << c.name << ": one container per kind";
    }
}

TEST(Ammunition, ClearingProgressEmptiesTheReserves) {
    CombatWorld t;
    Game::RegisterShopTypes();
    auto* item = t.AmmoItem(304, AmmoTypes::mm9, 60);
    JointAmmoContainer* container = Authored(t, item);
    ShopManager::SetBoughtItemValue(304, 77);
    t.Ammo()->Init();
    // Confirms that the reserve was really filled, so the zero after clearing means something.
    ASSERT_EQ(container->AmmoCount(), 77);
    Game::BaseProfile::ClearBaseProfileWithoutSystemSettings();
    EXPECT_EQ(container->AmmoCount(), 0);
    // Saving after the clear shows that the container does not write its old 77 back over the
    // cleared ledger.
    container->SaveAmmo();
    ShopManager::ResetLoaded();
    EXPECT_EQ(ShopManager::GetBoughtItemsAmount(304, false), 0);
}

} // namespace
} // namespace CombatTest
