// The hero's death through the real game: he walks off a tower and the fall kills him, the screen goes
// black, he stands at the hospital with the respawn paid; he walks into the lake and drowns, and comes
// back free at the nearest port. And the auto-aim switch, by its key and by the mouse, is stored.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

float Distance(const nlohmann::json& p, float x, float y, float z) {
    return std::hypot(p[0].get<float>() - x, p[1].get<float>() - y, p[2].get<float>() - z);
}

// Share of the picture that is black.
float BlackShare(const Image& img) {
    if (img.width == 0) return 0.f;
    size_t black = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const unsigned char* px = img.At(x, y);
            if (px[0] < 12 && px[1] < 12 && px[2] < 12) ++black;
        }
    return static_cast<float>(black) / (static_cast<float>(img.width) * img.height);
}

struct Played {
    GameRun game;
    nlohmann::json report;
    Image shot;
};

Played Play(const std::string& scene, const std::string& script, int frames, const std::filesystem::path& profile) {
    const auto report = profile / "report.json";
    const auto shot = profile / "last.png";
    Played run;
    run.game = RunHeadless("--scene " + scene + " --frames " + std::to_string(frames) + " --input input/scripts/" +
                               script + " --report '" + report.string() + "' --screenshot '" + shot.string() + "'",
                           profile);
    run.report = ReadJson(report);
    run.shot = LoadPng(shot);
    return run;
}

} // namespace

// The tower's top is 40 m up; the hero steps off its edge a second after the start and lands at about
// frame 290. The screen darkens over 100 frames while the dead camera circles him, he is revived under
// the black screen, which stays a second: frame 420 falls in that second.
TEST(HeroDeath, AFatalFallBlacksTheScreenAndTheHeroStandsAtTheHospitalPoorerByTheRespawn) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-fall");
    const Played black = Play("FallTrial", "fall-off-tower.json", 420, profile);
    ASSERT_EQ(black.game.exitCode, 0) << ReadLog(profile);
    ASSERT_TRUE(black.report.is_object());
    const auto& hero = black.report["hero"];
    EXPECT_EQ(hero["dead"], false) << "revived under the black screen";
    EXPECT_LT(Distance(hero["position"], -30.f, 0.05f, 40.f), 0.5f) << "at the hospital point";
    EXPECT_GT(BlackShare(black.shot), 0.95f) << "the screen is black";
    auto money = StoredValue(profile, "MoneyPlayerInfo");
    ASSERT_TRUE(money);
    EXPECT_EQ(money->To<int32_t>(), 3000) << "5000 paid at the start, 2000 for the respawn";
    std::filesystem::remove_all(profile);

    // Played on, the black screen has gone and the hero still stands where he came back.
    const auto later = Engine::Testing::MakeTempFolder("vantage-e2e-fall");
    const Played back = Play("FallTrial", "fall-off-tower.json", 700, later);
    ASSERT_EQ(back.game.exitCode, 0) << ReadLog(later);
    EXPECT_LT(BlackShare(back.shot), 0.2f);
    EXPECT_LT(Distance(back.report["hero"]["position"], -30.f, 0.05f, 40.f), 0.5f);
    EXPECT_EQ(back.report["camera"]["mode"], "ThirdPersonBig");
    std::filesystem::remove_all(later);
}

// Swimming wears his stamina down within two seconds in this trial, then he drowns; of the city's four
// ports round the lake the west one is nearest to where he goes under, not the south one he set out
// from.
TEST(HeroDeath, DrowningInTheLakeRespawnsFreeAtTheNearestPort) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-drown");
    const Played run = Play("DrownTrial", "walk-into-lake.json", 800, profile);
    ASSERT_EQ(run.game.exitCode, 0) << ReadLog(profile);
    ASSERT_TRUE(run.report.is_object());
    const auto& hero = run.report["hero"];
    EXPECT_EQ(hero["dead"], false);
    EXPECT_EQ(hero["swimming"], false);
    EXPECT_LT(Distance(hero["position"], 27.5f, 0.f, -25.f), 0.5f) << "at the west port";
    auto money = StoredValue(profile, "MoneyPlayerInfo");
    ASSERT_TRUE(money);
    EXPECT_EQ(money->To<int32_t>(), 5000) << "a respawn after drowning is free";
    std::filesystem::remove_all(profile);
}

TEST(AutoAim, TheSwitchIsReachedByItsKeyAndByTheMouseAndStored) {
    for (const char* script : {"auto-aim-key.json", "auto-aim-click.json"}) {
        const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-aim");
        const GameRun run =
            RunHeadless(std::string("--scene Game --frames 120 --input input/scripts/") + script, profile);
        ASSERT_EQ(run.exitCode, 0) << ReadLog(profile);
        auto stored = StoredValue(profile, "AutoAim");
        ASSERT_TRUE(stored) << script;
        EXPECT_FALSE(stored->To<bool>()) << script << ": switched off from its default";
        std::filesystem::remove_all(profile);
    }
}
