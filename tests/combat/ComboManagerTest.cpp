// Kill combos: the window from the pedestrian setting, the overall and the weapon combo, what does not
// count, the window running out, the hero's death and the meter.
#include "core/quality/QualityManager.h"
#include "tests/combat/ComboFixture.h"

namespace ComboTest {
namespace {

// The window is 90 divided by the count as whole numbers, then multiplied: 7 pedestrians give 12
// and not 12.86, and 6 with a multiplier of 2 give 15 * 2 = 30. A count of zero or below gives no
// window instead of a division by zero.
TEST(ComboWindow, NinetySecondsSharedByThePedestriansAndNoneWithoutThem) {
    struct Case {
        int pedestrians;
        float mult, window;
    };
    for (const Case& c : {Case{5, 1.f, 18.f}, Case{3, 1.f, 30.f}, Case{10, 1.f, 9.f}, Case{7, 1.f, 12.f},
                          Case{6, 2.f, 30.f}, Case{0, 1.f, 0.f}, Case{-3, 1.f, 0.f}})
        EXPECT_FLOAT_EQ(Game::ComboManager::WindowForPedestrians(c.pedestrians, c.mult), c.window) << c.pedestrians;
}

TEST(ComboWindow, TheManagerTakesItsWindowFromTheStoredCountAtStart) {
    ComboWorld t;
    // Stored after the fixture's manager has started and before the second one does, so only the
    // second can pick it up. That one keeps its default way of finding the window, which the
    // fixture switches off for its own.
    Game::QualityManager::SetCountPedestriansStored(0);
    Engine::SceneObject* o = t.w.Create("Other");
    o->SetActive(false);
    auto* manager = o->AddComponent<Game::ComboManager>();
    o->SetActive(true);
    t.w.Step(1);
    // The expected window comes from the count as the quality manager reads it back, not from the
    // 0 written above, so the test holds even if the two differ.
    const int stored = Game::QualityManager::CountPedestrians();
    EXPECT_FLOAT_EQ(manager->MaxTimeInForce(), Game::ComboManager::WindowForPedestrians(stored, 1.f));
    EXPECT_GE(manager->MaxTimeInForce(), 0.f);
}

// The overall combo counts 1, 2, 3, 4 across both weapons, while the weapon combo counts 1, 2, 3
// for the pistol and falls back to 1 at the knife. The one-second gaps lie far inside the
// 18-second window, so only the change of weapon can cause the restart.
TEST(ComboManager, APistolRunThenAKnifeKillKeepsTheOverallComboAndStartsTheWeaponOneAgain) {
    ComboWorld t;
    t.Hold(WeaponNameList::Glock);
    for (int i = 0; i < 3; ++i) {
        t.Kill(t.Victim());
        t.Pass(1.f);
    }
    t.Hold(WeaponNameList::Knife, true);
    t.Kill(t.Victim());
    ASSERT_EQ(t.overallSeen.size(), 4u);
    EXPECT_EQ(t.overallSeen.back().ComboMultiplier, 4);
    EXPECT_EQ(t.weaponInfos.back().ComboMultiplier, 1);
    EXPECT_EQ(t.weaponInfos.back().WeaponNameInList, WeaponNameList::Knife);
    // Index 2 is the third pistol kill, the last report before the change of weapon.
    EXPECT_EQ(t.weaponInfos[2].ComboMultiplier, 3);
    EXPECT_EQ(t.weaponInfos[2].WeaponNameInList, WeaponNameList::Glock);
}

TEST(ComboManager, AKickKillCountsForTheKickWhateverTheHeroHolds) {
    ComboWorld t;
    t.Hold(WeaponNameList::Glock);
    Game::HitEntity* kicked = t.Victim();
    // The ability is marked on the victim before the kill is announced, because the manager reads
    // it while handling the event. It takes precedence over the pistol in hand.
    kicked->KilledByAbillity = WeaponNameList::SuperKick;
    t.Kill(kicked);
    ASSERT_EQ(t.weaponInfos.size(), 1u);
    EXPECT_EQ(t.weaponInfos[0].WeaponNameInList, WeaponNameList::SuperKick);
    EXPECT_EQ(t.combos->OverallComboInfo().LastVictim.get(), kicked);
}

// The multiplier stays at 0 as well as the event staying silent, so a vehicle neither starts nor
// extends a combo.
TEST(ComboManager, AVehicleKillChangesNothing) {
    ComboWorld t;
    t.Hold(WeaponNameList::Glock);
    t.Kill(t.w.Create("Car")->AddComponent<TestVehicleStatus>());
    EXPECT_TRUE(t.overallSeen.empty());
    EXPECT_EQ(t.combos->OverallComboInfo().ComboMultiplier, 0);
}

// Driving silences the weapon event but not the count behind it: after two kills the weapon combo
// stands at 2 with nothing reported.
TEST(ComboManager, WhileTheHeroDrivesOnlyTheOverallComboIsReported) {
    ComboWorld t;
    t.Hold(WeaponNameList::Glock);
    t.interactions->inVehicle = true;
    t.Kill(t.Victim());
    t.Kill(t.Victim());
    EXPECT_EQ(t.overallSeen.size(), 2u);
    EXPECT_TRUE(t.weaponInfos.empty());
    EXPECT_EQ(t.combos->WeaponComboInfo().ComboMultiplier, 2) << "it still grows";
    t.interactions->inVehicle = false;
}

// The window of 18 seconds is 1080 frames. The gaps are 1074 and 1092 frames, so each lies clearly
// on its side of the limit and a frame of rounding cannot change the result. Every gap gets a
// fresh world, so no combo carries over.
TEST(ComboManager, KillsAsFarApartAsTheWindowChainAndFurtherDoNot) {
    for (const auto& [gap, chained] : {std::pair{17.9f, true}, std::pair{18.2f, false}}) {
        ComboWorld t;
        t.Hold(WeaponNameList::Glock);
        t.Kill(t.Victim());
        t.Pass(gap);
        t.Kill(t.Victim());
        EXPECT_EQ(t.overallSeen.back().ComboMultiplier, chained ? 2 : 1) << gap;
    }
}

// Checks the two ways a combo ends. After the window runs out both infos are back to their empty
// state, with no weapon name, no time left and the meter hidden.
TEST(ComboManager, TheWindowRunningOutOrTheHerosDeathResetsBothCombos) {
    ComboWorld t;
    t.Hold(WeaponNameList::Glock);
    t.Kill(t.Victim());
    t.Kill(t.Victim());
    t.combos->UpdateComboMeter(2, "Pistol", false);
    EXPECT_TRUE(t.combos->MeterShown());
    EXPECT_NEAR(t.combos->TimeLeft(), 18.f, 0.05f);
    t.Pass(18.5f);
    EXPECT_EQ(t.combos->OverallComboInfo().ComboMultiplier, 0);
    EXPECT_EQ(t.combos->WeaponComboInfo().WeaponNameInList, WeaponNameList::None);
    EXPECT_FALSE(t.combos->MeterShown());
    EXPECT_FLOAT_EQ(t.combos->TimeLeft(), 0.f);

    // A new combo is built first, since the earlier one is already gone and the death would
    // otherwise have nothing to reset. No time passes before the event, so the reset can only come
    // from the death.
    t.Kill(t.Victim());
    t.Kill(t.Victim());
    t.deaths->PlayerDiedEvent(10.f);
    EXPECT_EQ(t.combos->OverallComboInfo().ComboMultiplier, 0);
    EXPECT_EQ(t.combos->WeaponComboInfo().ComboMultiplier, 0);
}

// The order of calls and pauses matters here, as updates that show a multiplier are held back by a
// short cooldown. Each pause of 0.1 seconds, or 6 frames, is long enough to end it.
TEST(ComboMeter, ItShowsTheMultiplierInTheStoredLanguageAndHidesAgain) {
    EXPECT_EQ(Game::ComboManager::MeterText(7, "en"), "X7 COMBO ");
    EXPECT_EQ(Game::ComboManager::MeterText(7, "zh"), "X7 连击 ");
    ComboWorld t;
    EXPECT_FALSE(t.combos->MeterShown()) << "hidden at start";
    t.Pass(0.1f);
    // The kill starts the window that the slider measures. A pause of 0.1 seconds later leaves
    // about 17.9 of 18 seconds, a value near 0.99.
    t.Kill(t.Victim());
    t.combos->UpdateComboMeter(3, "Pistol", false);
    EXPECT_TRUE(t.combos->MeterShown());
    EXPECT_TRUE(t.slider->gameObject().activeInHierarchy());
    EXPECT_EQ(t.text->text, "X3 COMBO ");
    t.combos->UpdateComboMeter(4, "Pistol", false);
    EXPECT_EQ(t.text->text, "X3 COMBO ") << "within the update cooldown";
    t.Pass(0.1f);
    EXPECT_LT(t.slider->value, 1.f) << "the slider shows the time left";
    EXPECT_GT(t.slider->value, 0.9f);
    // The language changes while the manager runs, and the next accepted update already uses it,
    // so the setting is read per update and not kept from the start.
    Game::Settings().SetString("lang", "zh");
    t.combos->UpdateComboMeter(4, "Pistol", false);
    EXPECT_EQ(t.text->text, "X4 连击 ");
    // Comes straight after an accepted update, which shows that hiding does not wait for the
    // cooldown.
    t.combos->UpdateComboMeter(0, "", true);
    EXPECT_FALSE(t.combos->MeterShown());
    EXPECT_EQ(t.text->text, "");
    // Ends the cooldown begun by the last shown multiplier, so that only the hide on the next line
    // could still delay the show after it.
    t.Pass(0.1f);
    t.combos->UpdateComboMeter(0, "", true);
    t.combos->UpdateComboMeter(5, "Pistol", false);
    EXPECT_TRUE(t.combos->MeterShown()) << "a hide just before is no reason to wait";
}

// Updating the meter with no widgets assigned must be harmless, and the kill still raises the
// overall combo to 1.
TEST(ComboMeter, WithoutItsWidgetsTheManagerSaysSoOnceAndStillCounts) {
    ComboWorld t(false);
    EXPECT_TRUE(t.w.log.Contains("Some components of ComboManager was NOT be seted"));
    t.Kill(t.Victim());
    t.combos->UpdateComboMeter(1, "Pistol", false);
    EXPECT_EQ(t.combos->OverallComboInfo().ComboMultiplier, 1);
}

// The placeholder is given no reference to the manager and finds it by itself; its parent is
// checked one step after the component is added.
TEST(CombosPlaceholder, ItHangsItsObjectUnderTheManager) {
    ComboWorld t;
    Engine::SceneObject* o = t.w.Create("HeroCombos");
    o->AddComponent<Game::CombosPlaceholder>();
    t.w.Step(1);
    EXPECT_EQ(o->transform().parent(), &t.combos->transform());
}

} // namespace
} // namespace ComboTest
