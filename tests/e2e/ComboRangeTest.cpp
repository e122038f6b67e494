// On the combo range through the real bindings: a held pistol burst swept across five weak dummies
// builds a combo of five, the HUD meter shows it, the hero's speed buff and the pistol's damage buff run,
// and a tough dummy hit afterwards takes the buffed damage. The minigun on key 6 spins up before its
// first shot and slows down again after the trigger is let go.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

constexpr float kPistolDamage = 25.f;
// Three stacks of ten percent once the pistol's combo reaches three.
constexpr float kBuffedPistolDamage = 32.5f;
constexpr int kMinigunCartridge = 100;

nlohmann::json ComboRun(const std::string& script, int frames) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-combo");
    nlohmann::json report = RunForReport(
        "--scene ComboRange --frames " + std::to_string(frames) + " --input input/scripts/" + script, profile);
    std::filesystem::remove_all(profile);
    return report;
}

} // namespace

TEST(ComboRange, FiveQuickKillsBuildAComboShowItsMeterAndStartItsBuffs) {
    const nlohmann::json r = ComboRun("combo-burst.json", 300);
    ASSERT_FALSE(r.is_discarded());
    for (int i = 1; i <= 5; ++i) {
        const nlohmann::json& dummy = r["targets"]["WeakDummy" + std::to_string(i)];
        EXPECT_TRUE(dummy["dead"].get<bool>()) << i << r["targets"].dump(2);
    }
    const nlohmann::json& combat = r["combat"];
    EXPECT_EQ(combat["overall"], 5) << combat.dump(2);
    EXPECT_EQ(combat["weapon"], 5);
    EXPECT_EQ(combat["weaponName"], "Glock");
    EXPECT_TRUE(combat["meter"]["shown"].get<bool>());
    const std::string text = combat["meter"]["text"];
    EXPECT_TRUE(text == "X5 COMBO " || text == "X5 连击 ") << text;

    // The hero's speed buff started at four kills and stacked again at five.
    EXPECT_TRUE(combat["buffs"]["Speed"]["active"].get<bool>()) << combat["buffs"].dump(2);
    EXPECT_EQ(combat["buffs"]["Speed"]["stacks"], 2);
    EXPECT_FLOAT_EQ(combat["speedMults"][0].get<float>(), 1.2f);
    EXPECT_TRUE(combat["buffs"]["Defence"]["active"].get<bool>());
    EXPECT_TRUE(combat["buffs"]["FallImmunity"]["active"].get<bool>());

    // The pistol's damage buff is measured on the tough dummy, hit after the fifth kill.
    EXPECT_FLOAT_EQ(r["targets"]["WeakDummy1"]["lastDamage"].get<float>(), kPistolDamage) << "before the combo";
    const nlohmann::json& tough = r["targets"]["ToughDummy"];
    EXPECT_FLOAT_EQ(tough["lastDamage"].get<float>(), kBuffedPistolDamage) << r["targets"].dump(2);
    EXPECT_LT(tough["health"].get<float>(), 1000.f);
}

TEST(ComboRange, TheMinigunSpinsUpBeforeItFiresAndDownAfterwards) {
    // Fire held from 1.2 s; at 1.8 s the barrels turn but have not reached firing speed.
    const nlohmann::json spinning = ComboRun("minigun-spin.json", 110);
    ASSERT_FALSE(spinning.is_discarded());
    ASSERT_EQ(spinning["hero"]["weapon"]["name"], "Minigun") << spinning["hero"].dump(2);
    const nlohmann::json& early = spinning["combat"]["minigun"];
    EXPECT_GT(early["spin"].get<float>(), 0.f) << early.dump();
    EXPECT_FALSE(early["atSpeed"].get<bool>());
    EXPECT_EQ(early["cartridge"], kMinigunCartridge) << "no shot while spinning up";

    // At 3 s it is at speed and firing.
    const nlohmann::json firing = ComboRun("minigun-spin.json", 180);
    ASSERT_FALSE(firing.is_discarded());
    const nlohmann::json& at = firing["combat"]["minigun"];
    EXPECT_TRUE(at["atSpeed"].get<bool>()) << at.dump();
    EXPECT_LT(at["cartridge"].get<int>(), kMinigunCartridge);
    EXPECT_TRUE(firing["targets"]["WeakDummy1"]["dead"].get<bool>());

    // Let go at 4 s: a second after the last shot's cooldown the barrels slow down.
    const nlohmann::json slowing = ComboRun("minigun-spin.json", 340);
    ASSERT_FALSE(slowing.is_discarded());
    const nlohmann::json& late = slowing["combat"]["minigun"];
    EXPECT_FALSE(late["atSpeed"].get<bool>()) << late.dump();
    EXPECT_GT(late["spin"].get<float>(), 0.f);
    EXPECT_LT(late["spin"].get<float>(), at["spin"].get<float>());
}
