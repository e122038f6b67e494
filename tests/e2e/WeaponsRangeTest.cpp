// The hero on the shooting range through the real bindings: the pistol by its number key, a held burst
// that kills the far dummy, R to reload, 1 for the fists. Read back through the run's report.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

using namespace Vantage::Testing;

namespace {

constexpr int kPistolCartridge = 12;
constexpr float kPistolDamage = 25.f;
constexpr float kDummyHealth = 100.f;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

nlohmann::json RangeRun(const std::filesystem::path& profile, int frames) {
    const GameRun run = RunHeadless("--scene WeaponsRange --frames " + std::to_string(frames) +
                                        " --input input/scripts/weapons-range.json --report '" +
                                        (profile / "report.json").string() + "'",
                                    profile);
    EXPECT_EQ(run.exitCode, 0) << ReadFile(profile / "out.log");
    return nlohmann::json::parse(ReadFile(profile / "report.json"), nullptr, false);
}

} // namespace

TEST(HeroWeaponsRange, ABurstKillsTheDummyAndRKeyReloadsThePistol) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-range");
    // Just after the burst, before R: the cartridge shows what was fired.
    const nlohmann::json burst = RangeRun(profile, 190);
    ASSERT_FALSE(burst.is_discarded());
    const nlohmann::json& gun = burst["hero"]["weapon"];
    ASSERT_EQ(gun["name"], "Pistol") << burst.dump(2);
    const int fired = kPistolCartridge - gun["cartridge"].get<int>();
    const nlohmann::json& far = burst["targets"]["FarDummy"];
    EXPECT_TRUE(far["dead"].get<bool>()) << burst.dump(2);
    EXPECT_FLOAT_EQ(far["health"].get<float>(), 0.f);
    EXPECT_FLOAT_EQ(far["lastDamage"].get<float>(), kPistolDamage) << "each hit takes one shot's damage";
    EXPECT_GE(fired, static_cast<int>(kDummyHealth / kPistolDamage)) << "no fewer shots than the kill needs";
    EXPECT_FLOAT_EQ(burst["targets"]["NearDummy"]["health"].get<float>(), kDummyHealth)
        << "the shots go over the low dummy at the hero's feet";
    std::filesystem::remove_all(profile);

    const auto again = Engine::Testing::MakeTempFolder("vantage-e2e-range");
    // After R the pistol is full again from the reserve; the 1 key then takes the fists.
    const nlohmann::json reloaded = RangeRun(again, 290);
    ASSERT_FALSE(reloaded.is_discarded());
    EXPECT_EQ(reloaded["hero"]["weapon"]["name"], "Pistol") << reloaded.dump(2);
    EXPECT_EQ(reloaded["hero"]["weapon"]["cartridge"], kPistolCartridge) << reloaded.dump(2);
    EXPECT_FALSE(reloaded["hero"]["weapon"]["recharging"].get<bool>());
    std::filesystem::remove_all(again);

    const auto fists = Engine::Testing::MakeTempFolder("vantage-e2e-range");
    const nlohmann::json switched = RangeRun(fists, 340);
    ASSERT_FALSE(switched.is_discarded());
    EXPECT_EQ(switched["hero"]["weapon"]["name"], "Fists") << switched.dump(2);
    EXPECT_EQ(switched["hero"]["weapon"]["slot"], 0);
    std::filesystem::remove_all(fists);
}
