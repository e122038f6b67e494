// The hero on the shooting range through the real bindings: the pistol by its number key, a held burst
// that kills the far dummy, R to reload, 1 for the fists and a held left button that punches the near
// dummy. Read back through the run's report and the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

constexpr int kPistolCartridge = 12;
constexpr float kPistolDamage = 25.f;
constexpr float kDummyHealth = 100.f;
constexpr float kFistDamage = 20.f;

nlohmann::json RangeRun(const std::filesystem::path& profile, int frames) {
    return RunForReport(
        "--scene WeaponsRange --frames " + std::to_string(frames) + " --input input/scripts/weapons-range.json",
        profile);
}

// Pixels of the tracer's pale yellow (its material over the range's grey backstop); the hero's skin is
// as bright but far less yellow, his belt and the HUD's bars far more saturated.
int TracerPixels(const Image& shot) {
    int count = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const unsigned char* p = shot.At(x, y);
            const int r = p[0], g = p[1], b = p[2];
            if (r > 220 && g > 205 && b > 80 && b < 170 && g - b > 60) ++count;
        }
    return count;
}

int TracerPixelsAtFrame(int frame) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-range-shot");
    const auto shot = profile / "shot.png";
    const GameRun run = RunHeadless("--scene WeaponsRange --frames " + std::to_string(frame) +
                                        " --input input/scripts/weapons-range.json --screenshot '" +
                                        shot.string() + "'",
                                    profile);
    EXPECT_EQ(run.exitCode, 0) << ReadLog(profile);
    const Image image = LoadPng(shot);
    EXPECT_GT(image.width, 0) << "frame " << frame << " wrote no screenshot";
    const int count = TracerPixels(image);
    std::filesystem::remove_all(profile);
    return count;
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
    EXPECT_EQ(reloaded["hero"]["weapon"]["reserve"].get<int>(), gun["reserve"].get<int>() - fired)
        << "the reload took from the reserve exactly what the burst had fired";
    EXPECT_FALSE(reloaded["hero"]["weapon"]["recharging"].get<bool>());
    std::filesystem::remove_all(again);

    const auto fists = Engine::Testing::MakeTempFolder("vantage-e2e-range");
    const nlohmann::json switched = RangeRun(fists, 340);
    ASSERT_FALSE(switched.is_discarded());
    EXPECT_EQ(switched["hero"]["weapon"]["name"], "Fists") << switched.dump(2);
    EXPECT_EQ(switched["hero"]["weapon"]["slot"], 0);
    EXPECT_FLOAT_EQ(switched["targets"]["NearDummy"]["health"].get<float>(), kDummyHealth)
        << "no blow before the left button";
    std::filesystem::remove_all(fists);
}

TEST(HeroWeaponsRange, HeldFireWithTheFistsPunchesTheNearDummyOncePerSwing) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-range");
    // The left button is held for 1.3 s with the fists in hand; a swing lasts 0.6 s and the fists cool
    // down 0.5 s, so no more than three blows land.
    const nlohmann::json punched = RangeRun(profile, 440);
    ASSERT_FALSE(punched.is_discarded());
    EXPECT_EQ(punched["hero"]["weapon"]["name"], "Fists") << punched.dump(2);
    const nlohmann::json& near = punched["targets"]["NearDummy"];
    const float lost = kDummyHealth - near["health"].get<float>();
    EXPECT_GE(lost, kFistDamage) << punched.dump(2);
    EXPECT_LE(lost, 3 * kFistDamage) << "a victim inside the fist's volume is hit once per swing";
    EXPECT_FLOAT_EQ(near["lastDamage"].get<float>(), kFistDamage);
    EXPECT_FLOAT_EQ(std::fmod(lost, kFistDamage), 0.f) << "whole blows only";
    std::filesystem::remove_all(profile);
}

TEST(HeroWeaponsRange, TheScreenShowsTracersDuringTheBurstAndNoneBeforeIt) {
    // Aiming, before the first shot: nothing of the tracer's colour on screen.
    EXPECT_EQ(TracerPixelsAtFrame(70), 0);
    // A pistol shot every 0.3 s, each tracer alive for 0.1 s: one of four frames 5 apart shows one.
    int most = 0;
    for (int frame : {100, 105, 110, 115}) most = std::max(most, TracerPixelsAtFrame(frame));
    EXPECT_GT(most, 300) << "a tracer is a visible streak, not a stray pixel";
}
