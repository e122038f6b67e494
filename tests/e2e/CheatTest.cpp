// The testers' cheats from the command line of a headless run: money and gems land in the player's values,
// the teleport puts the hero on the ground below the map's mark, and does nothing where there is no ground.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

struct CheatRun {
    int exitCode = -1;
    nlohmann::json report;
    std::string log;
};

// Runs the game once in its own temporary profile. The cheats text is appended straight after the
// frame count, so it must start with a space.
CheatRun RunGame(const std::string& cheats, int frames = 90) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-cheats");
    const auto report = profile / "report.json";
    CheatRun run;
    run.exitCode =
        RunHeadless("--scene Game --frames " + std::to_string(frames) + cheats + " --report '" + report.string() + "'",
                    profile)
            .exitCode;
    run.report = ReadJson(report);
    // The log is read into memory before the folder goes, since the folder is removed even after a
    // failed run and the tests print this text to explain a failure.
    run.log = ReadLog(profile);
    std::filesystem::remove_all(profile);
    return run;
}

TEST(Cheats, MoneyGemsAndExperienceGoToThePlayersValues) {
    const CheatRun r = RunGame(" --cheat AddMoney --cheat AddGems --cheat GetWeapon@0.5 --cheat AddExperience");
    // The exit code is asserted before the report is read: the report is const here, and the const
    // operator[] of the JSON library requires the key to exist.
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const nlohmann::json& values = r.report["values"];
    EXPECT_EQ(values["money"], 2000000) << "AddMoney and GetWeapon both pay a million";
    EXPECT_EQ(values["gems"], 10000);
    EXPECT_EQ(values["experience"], 1000000);
}

TEST(Cheats, TheTeleportPutsTheHeroOnTheGroundBelowTheMark) {
    // The number after @ is a time in seconds and the pair after the colon is X,Z. No height is
    // given; it comes from the ground found below, here close to 0.
    const CheatRun r = RunGame(" --cheat Teleport@0.5:-30,150");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    EXPECT_EQ(r.report["cheats"]["teleportHit"], true);
    const nlohmann::json& at = r.report["hero"]["position"];
    EXPECT_NEAR(at[0].get<float>(), -30.f, 0.5f);
    EXPECT_NEAR(at[2].get<float>(), 150.f, 0.5f);
    EXPECT_NEAR(at[1].get<float>(), 0.f, 0.2f);
}

TEST(Cheats, TheTeleportLeavesTheHeroWhereHeIsWhenNoGroundLiesBelowTheMark) {
    const CheatRun r = RunGame(" --cheat Teleport@0.5:5000,5000");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    // The run itself still succeeds; the miss shows only in this flag and in the hero staying near
    // the origin.
    EXPECT_EQ(r.report["cheats"]["teleportHit"], false);
    const nlohmann::json& at = r.report["hero"]["position"];
    EXPECT_NEAR(at[0].get<float>(), 0.f, 0.5f);
    EXPECT_NEAR(at[2].get<float>(), 0.f, 0.5f);
    EXPECT_GT(at[1].get<float>(), -0.2f) << "not dropped into the void";
}

TEST(Cheats, AnUnknownCheatOrABadPlaceStopsTheRunAndSaysWhy) {
    struct Case {
        const char* cheat;
        const char* says;
    };
    // One case for each way to be refused: an unknown name, a place without its Z, a place given
    // to a cheat that takes none, and a time that is not a number.
    for (const Case& c : {Case{"AddMony", "no cheat named 'AddMony'"}, Case{"Teleport:1", "written :X,Z"},
                          Case{"AddMoney:1,2", "only Teleport takes a place"}, Case{"AddMoney@soon", "seconds"}}) {
        SCOPED_TRACE(c.cheat);
        // Five frames are enough because the run is expected to be refused, and the report is not
        // looked at.
        const CheatRun r = RunGame(std::string(" --cheat '") + c.cheat + "'", 5);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.log.find(c.says), std::string::npos) << r.log;
    }
}

} // namespace
