// Police pursuit through the real game on the chase scene: a hero wanted at -5 standing is reached by police
// cars that come with their sirens on, find their way round a roadblock and let their officers out next to
// him; in the city the traffic's police do the same; a hero in good standing sees no police; the standing
// given on the command line is checked; and the game scene has its car radio ready.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

nlohmann::json Chase(const std::string& standing, int frames, const std::filesystem::path& profile) {
    return RunForReport("--scene PoliceChase --frames " + std::to_string(frames) + " --police-standing " + standing,
                        profile);
}

} // namespace

// Two stars: two cars set off from the end of the road 70 m away, sirens on.
TEST(PoliceChase, AWantedHerosPoliceSetOffWithSirens) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-police-sirens");
    const nlohmann::json report = Chase("-5", 150, profile);
    ASSERT_TRUE(report.is_object());
    const nlohmann::json& police = report["police"];
    EXPECT_EQ(police["standing"], -5.0);
    ASSERT_EQ(police["cars"].size(), 2u) << police.dump();
    for (const auto& car : police["cars"]) {
        EXPECT_EQ(car["working"], true) << car.dump();
        EXPECT_EQ(car["siren"], true) << car.dump();
        EXPECT_LT(car["toHero"].get<float>(), 69.f) << "on their way: " << car.dump();
    }
    std::filesystem::remove_all(profile);
}

// Twenty seconds later the cars stand next to the hero, who has not moved, on his side of the roadblock
// that closes most of the road 38 m ahead of him, and their officers are out.
TEST(PoliceChase, APoliceCarReachesAHeroWhoStandsStillAndLetsItsOfficerOut) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-police-reach");
    const nlohmann::json report = Chase("-5", 1200, profile);
    ASSERT_TRUE(report.is_object());
    const nlohmann::json& cars = report["police"]["cars"];
    ASSERT_FALSE(cars.empty());
    int arrived = 0;
    for (const auto& car : cars) {
        if (car["toHero"].get<float>() > 20.f) continue;
        ++arrived;
        EXPECT_LT(car["position"][2].get<float>(), 37.f) << "past the roadblock: " << car.dump();
        EXPECT_EQ(car["driverExit"], true) << car.dump();
        EXPECT_EQ(car["working"], false) << "stopped: " << car.dump();
        EXPECT_EQ(car["siren"], false) << "the siren stops once the officer is out: " << car.dump();
        EXPECT_EQ(car["officerOnFoot"], true) << car.dump();
    }
    EXPECT_GE(arrived, 1) << cars.dump();
    EXPECT_EQ(report["hero"]["dead"], false);
    std::filesystem::remove_all(profile);
}

// In the city the traffic sends the police: a car per star from the road points beyond the near sector,
// through the streets to a hero who stands still, where its officer gets out.
TEST(PoliceChase, InTheCityTheTrafficsPoliceReachAHeroWhoStandsStill) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-police-city");
    const auto reportPath = profile / "report.json";
    const GameRun run = RunHeadless("--scene Game --frames 4200 --police-standing -5 --report '" +
                                        reportPath.string() + "'",
                                    profile);
    ASSERT_EQ(run.exitCode, 0) << ReadLog(profile);
    const nlohmann::json report = ReadJson(reportPath);
    ASSERT_TRUE(report.is_object());
    const nlohmann::json& traffic = report["traffic"];
    EXPECT_GE(traffic["police"]["cars"].get<int>(), 1) << "an officer on foot still counts";
    EXPECT_LE(traffic["police"]["cars"].get<int>(), 2);
    int arrived = 0;
    for (const auto& car : report["police"]["cars"]) {
        // Judged where the officer got out: passing traffic may since have pushed the empty car along.
        if (car["driverExit"] != true || car["droppedToHero"].get<float>() > 21.f) continue;
        ++arrived;
        EXPECT_EQ(car["officerOnFoot"], true) << car.dump();
        EXPECT_EQ(car["siren"], false) << car.dump();
    }
    EXPECT_GE(arrived, 1) << report["police"].dump();
    EXPECT_EQ(report["hero"]["dead"], false);
    std::filesystem::remove_all(profile);
}

TEST(PoliceChase, AHeroInGoodStandingSeesNoPolice) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-police-none");
    const nlohmann::json report = Chase("-1.9", 180, profile);
    ASSERT_TRUE(report.is_object());
    EXPECT_TRUE(report["police"]["cars"].empty()) << report["police"].dump();
    std::filesystem::remove_all(profile);
}

TEST(PoliceChase, AStandingThatIsNotANumberIsRefusedByName) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-police-bad");
    const GameRun run = RunHeadless("--scene PoliceChase --frames 1 --police-standing wanted", profile);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(ReadLog(profile).find("--police-standing takes a number from -100 to 100, got 'wanted'"),
              std::string::npos)
        << ReadLog(profile);
    std::filesystem::remove_all(profile);
}

TEST(PoliceChase, TheGameSceneHasItsCarRadioReadyAndSilentOnFoot) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-radio-game");
    const auto report = profile / "report.json";
    const GameRun run = RunHeadless("--scene Game --frames 30 --report '" + report.string() + "'", profile);
    ASSERT_EQ(run.exitCode, 0) << ReadLog(profile);
    const nlohmann::json r = ReadJson(report);
    ASSERT_TRUE(r.is_object());
    const nlohmann::json& radio = r["police"]["radio"];
    ASSERT_TRUE(radio.is_object()) << "the scene has a radio";
    EXPECT_EQ(radio["on"], false);
    EXPECT_TRUE(radio["playing"].is_null());
    std::filesystem::remove_all(profile);
}
