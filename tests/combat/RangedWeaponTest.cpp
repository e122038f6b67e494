// Guns: reloads from the reserve and what the counter reads, the instant load when taken in hand, the
// timed reload, shotgun pellets, the friendly check, and the cartridge going back when the gun is put
// away.
#include "tests/combat/CombatFixture.h"

namespace CombatTest {
namespace {

using Game::RangedAttackState;

// The tests drive a gun through its ammunition and firing rules and check the cartridge, the
// reserve and the state it reports. Gun hands over a weapon already taken in hand, so its
// cartridge has been filled from the given reserve before a test touches it; a reserve of 0 leaves
// it empty. Tests that need other counts write them afterwards. Shots are watched through the
// weapon's events, and a victim loses health only where a handler passes the hit on.
TEST(RangedWeapon, AReloadTakesWhatTheReserveHasAndTheCounterReadsIt) {
    struct Case {
        const char* name;
        bool finite;
        int capacity, cartridge, reserve;
        int cartridgeAfter, reserveAfter;
        const char* text;
    };
    // In the first case the cartridge lacks 10 - 2 = 8 rounds but the reserve has 3, giving 2 + 3
    // = 5 and 0. Endless ammunition fills to capacity from a reserve of 0, and the counter then
    // leaves the reserve out.
    for (const Case& c : {Case{"a partial reserve", true, 10, 2, 3, 5, 0, "5 / 0"},
                          Case{"a full reserve", true, 30, 0, 120, 30, 90, "30 / 90"},
                          Case{"a full cartridge", true, 6, 6, 10, 6, 10, "6 / 10"},
                          Case{"endless ammunition", false, 8, 1, 0, 8, 0, "8"}}) {
        CombatWorld t;
        RangedWeapon* gun = t.Gun(nullptr, c.capacity, 0);
        gun->AmmoOutOfCartridgeCount = c.reserve;
        gun->IsFiniteAmmo = c.finite;
        gun->SetAmmoInCartridgeCount(c.cartridge);
        gun->RechargeFinish();
        EXPECT_EQ(gun->AmmoInCartridgeCount(), c.cartridgeAfter) << c.name;
        EXPECT_EQ(gun->Reserve(), c.reserveAfter) << c.name;
        EXPECT_EQ(gun->AmmoCountText(), c.text) << c.name;
    }
}

TEST(RangedWeapon, TakenInHandEmptyItIsLoadedAtOnce) {
    CombatWorld t;
    RangedWeapon* gun = t.Gun(nullptr, 12, 40);
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 12);
    EXPECT_EQ(gun->Reserve(), 28);
    EXPECT_FALSE(gun->IsRecharging);
}

TEST(RangedWeapon, AnEmptyCartridgeReloadsOverTheRechargeDelay) {
    CombatWorld t;
    // The reserve is filled only after the gun was taken in hand; given at once, it would have
    // been loaded without the delay under test.
    RangedWeapon* gun = t.Gun(nullptr, 5, 0);
    gun->AmmoOutOfCartridgeCount = 20;
    gun->RechargeDelay = 0.5f;
    int rechargeStarts = 0;
    gun->RechargeStartedEvent = [&](Game::Weapons::Weapon&) { ++rechargeStarts; };
    t.Pass(0.05f);
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::Recharge);
    // 15 steps are 0.25 s, half of the 0.5 s reload. The 20 more below make 0.58 s, past its end.
    t.w.Step(15);
    EXPECT_TRUE(gun->IsRecharging);
    EXPECT_NEAR(gun->GetRechargeStatus(), 0.5f, 0.1f);
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::Recharge) << "no second reload starts";
    t.w.Step(20);
    EXPECT_FALSE(gun->IsRecharging);
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 5);
    EXPECT_EQ(gun->Reserve(), 15);
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::Shoot);
    EXPECT_EQ(rechargeStarts, 1);
}

TEST(RangedWeapon, AShotgunSpendsOneShellForAllItsPellets) {
    CombatWorld t;
    Game::HitEntity* hero = t.Owner(Faction::Player);
    Game::HitEntity* gang = t.Body("Gang", {0, 0, 10.5f}, Faction::Gang);
    t.w.StepPhysics(1);
    RangedWeapon* gun = t.Gun(hero, 6, 6);
    gun->RangedWeaponType = Game::Weapons::RangedWeaponType::Shotgun;
    // Ten a pellet lets the victim live through the whole shot: 8 * 10 = 80, which leaves 20.
    gun->Damage = 10.f;
    int hits = 0, afterShots = 0;
    gun->InflictDamageEvent = [&](Game::Weapons::Weapon& w, Game::HitEntity* owner, Game::HitEntity* victim,
                                  const Vector3& at, const Vector3& dir, float reduction) {
        ++hits;
        victim->OnHit(w.WeaponDamageType, owner, w.Damage, at, dir, reduction);
    };
    gun->AfterAttackEvent = [&](Game::Weapons::Weapon&) { ++afterShots; };
    t.Pass(0.05f);
    gun->Attack(hero, Vector3(0, 0, 1));
    EXPECT_EQ(hits, 8);
    // The after-attack event comes once per pellet, not once per shell, so a handler that counts
    // shots would read 8 here.
    EXPECT_EQ(afterShots, 8);
    EXPECT_FLOAT_EQ(gang->Health.Current, 20.f);
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 5);
}

TEST(RangedWeapon, AGunAimedAtAFriendCannotFire) {
    CombatWorld t;
    Game::HitEntity* cop = t.Owner(Faction::Police);
    Game::HitEntity* civilian = t.Body("Civilian", {0, 0, 5.5f}, Faction::Civilian);
    t.w.StepPhysics(1);
    RangedWeapon* gun = t.Gun(cop, 6, 6);
    t.Pass(0.05f);
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::ShootInFriendly);
    // Attack is called in spite of the reported state, to show that it refuses by itself and
    // spends no round.
    gun->Attack(cop, Vector3(0, 0, 1));
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 6);
    EXPECT_FLOAT_EQ(civilian->Health.Current, civilian->Health.Max);
}

TEST(RangedWeapon, PutAwayTheCartridgeGoesBackAndComesBackWhenTakenAgain) {
    CombatWorld t;
    RangedWeapon* gun = t.Gun(nullptr, 10, 25);
    // Setting the cartridge does not touch the reserve, which stands at 25 - 10 = 15. Putting the
    // gun away returns the 4, making 19, and taking it again loads 10 and leaves 9.
    gun->SetAmmoInCartridgeCount(4);
    gun->DeInit();
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 0);
    EXPECT_EQ(gun->Reserve(), 19);
    gun->Init(nullptr);
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 10);
    EXPECT_EQ(gun->Reserve(), 9);
}

TEST(RangedWeapon, WithoutScatterEveryShotGoesAlongTheAim) {
    CombatWorld t;
    RangedWeapon* gun = t.Gun(nullptr, 1, 0);
    // The scatter is an offset, so a zero vector means no deviation from the aim.
    EXPECT_EQ(gun->GetScatterVector(), Vector3(0.f));
}

} // namespace
} // namespace CombatTest
