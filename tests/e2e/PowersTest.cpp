// The hero's powers in the real game, driven by scripted keys that go through the on-screen buttons:
// climbing a box, a wall too high to climb, climbing a building and jumping off, the rope to a far wall,
// and a flight of over a hundred metres with its landing.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

// One headless run of the game and what it left behind. A report holds only the state at the run's
// end, so a test that looks at two moments starts the same script twice with different frame
// counts. Hero(), Powers() and At() read straight from the report without checking it, so
// ASSERT_RAN has to come before them.
struct PowersRun {
    GameRun run;
    nlohmann::json report;
    Image shot;
    // Minimal in the course, run for `frames` at 60 frames a second with the script from assets/input.
    static PowersRun Start(const std::string& scene, int frames, const std::string& script, bool screenshot = false) {
        PowersRun r;
        const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-powers");
        const auto report = profile / "report.json";
        const auto png = profile / "shot.png";
        std::string args = "--scene " + scene + " --frames " + std::to_string(frames) + " --input input/scripts/" +
                           script + " --report '" + report.string() + "'";
        if (screenshot) args += " --screenshot '" + png.string() + "'";
        r.run = RunHeadless(args, profile);
        r.report = ReadJson(report);
        if (screenshot) r.shot = LoadPng(png);
        // The folder goes only after a zero exit code, once the report and picture are in memory.
        // After a failed run it stays, because ASSERT_RAN points the reader to the out.log inside
        // it.
        if (r.run.exitCode == 0) std::filesystem::remove_all(profile);
        return r;
    }
    const nlohmann::json& Hero() const { return report["hero"]; }
    const nlohmann::json& Powers() const { return report["hero"]["powers"]; }
    // Axis 0 is x, 1 is height and 2 is z, in metres. get<float>() throws if the entry is not a
    // number.
    float At(int axis) const { return Hero()["position"][axis].get<float>(); }
};

// A macro rather than a function, because a failed ASSERT_ returns only from the function it
// stands in, and here that must be the test itself. is_object() is tested first, so && keeps
// Hero() from indexing a discarded report. It expands to two statements, so it can't be the body
// of an if without braces.
#define ASSERT_RAN(r)                                                                                        \
    ASSERT_EQ((r).run.exitCode, 0) << "see " << ((r).run.profile / "out.log");                               \
    ASSERT_TRUE((r).report.is_object() && (r).Hero().is_object())

TEST(Powers, AJumpBeforeAMediumBoxClimbsOntoIt) {
    // 78 frames are 1.3 s, in the middle of the climb; the second run goes on to 210 frames, 3.5
    // s, when it is over.
    const PowersRun climbing = PowersRun::Start("PowersCourse", 78, "climb-box.json");
    ASSERT_RAN(climbing);
    EXPECT_EQ(climbing.Hero()["animState"], "Obstacle");
    EXPECT_EQ(climbing.Powers()["climb"], "ClimbMedium");
    EXPECT_EQ(climbing.Powers()["animatorState"], "ClimbMedium");

    const PowersRun onTop = PowersRun::Start("PowersCourse", 210, "climb-box.json");
    ASSERT_RAN(onTop);
    EXPECT_EQ(onTop.Hero()["animState"], "Move");
    EXPECT_EQ(onTop.Hero()["onGround"], true);
    EXPECT_NEAR(onTop.At(1), 1.2f, 0.05f) << "standing on the box";
    EXPECT_GT(onTop.At(2), 2.5f);
}

TEST(Powers, AJumpAtAWallTwoAndAHalfMetresHighIsAnOrdinaryJump) {
    // About 2.4 s in, while he is still in the air: the height check below needs him more than a
    // metre up.
    const PowersRun r = PowersRun::Start("PowersCourse", 145, "high-wall.json");
    ASSERT_RAN(r);
    EXPECT_EQ(r.Hero()["animState"], "Jump");
    EXPECT_EQ(r.Powers()["climb"], "") << "no climb was started";
    EXPECT_GT(r.At(1), 1.f);
    EXPECT_LT(r.At(0), -0.2f) << "it faced the wall on the left";
}

TEST(Powers, TheHeroClimbsABuildingAndJumpsOffIt) {
    const PowersRun climbing = PowersRun::Start("PowersCourse", 225, "building-wall.json");
    ASSERT_RAN(climbing);
    EXPECT_EQ(climbing.Hero()["animState"], "WallClimb");
    EXPECT_EQ(climbing.Powers()["hasWall"], true);
    EXPECT_EQ(climbing.Powers()["animatorState"], "WallClimb");
    EXPECT_GT(climbing.At(1), 4.f) << "climbed above the jump";
    EXPECT_NEAR(climbing.At(0), 2.7f, 0.15f) << "against the building's face";

    // The same script run on to about 6.7 s. His x must now be under 1.5, while on the wall it was
    // at least 2.55, so he can't pass by sliding straight down the face.
    const PowersRun off = PowersRun::Start("PowersCourse", 400, "building-wall.json");
    ASSERT_RAN(off);
    EXPECT_EQ(off.Hero()["animState"], "Move");
    EXPECT_EQ(off.Hero()["onGround"], true);
    EXPECT_LT(off.At(0), 1.5f) << "away from the building";
    EXPECT_EQ(off.Hero()["active"], true);
    EXPECT_FLOAT_EQ(off.Hero()["health"].get<float>(), 100.f);
}

TEST(Powers, TheRopeCarriesTheHeroToAWallFiftyMetresAwayWhereHeClings) {
    // Caught at about 3.3 s, in mid-flight; this is the only run here that asks for a screenshot.
    const PowersRun flying = PowersRun::Start("PowersCourse", 200, "rope-wall.json", true);
    ASSERT_RAN(flying);
    EXPECT_EQ(flying.Powers()["ropeShown"], true);
    EXPECT_EQ(flying.Powers()["ropeActive"], true);
    EXPECT_EQ(flying.report["camera"]["mode"], "Fly");
    EXPECT_GT(flying.At(2), 5.f);
    // The rope is drawn: its yellow line crosses the picture.
    ASSERT_GT(flying.shot.width, 0);
    int rope = 0;
    for (int y = 0; y < flying.shot.height; ++y)
        for (int x = 0; x < flying.shot.width; ++x) {
            const unsigned char* px = flying.shot.At(x, y);
            // Strong red and green with little blue: (255, 210, 40) counts, while white or light
            // grey fails on blue.
            if (px[0] > 200 && px[1] > 160 && px[2] < 90) ++rope;
        }
    EXPECT_GT(rope, 150) << "no rope in the picture";

    const PowersRun clinging = PowersRun::Start("PowersCourse", 420, "rope-wall.json");
    ASSERT_RAN(clinging);
    EXPECT_EQ(clinging.Hero()["animState"], "WallClimb");
    EXPECT_EQ(clinging.Powers()["ropeShown"], false);
    EXPECT_EQ(clinging.Powers()["ropeActive"], false);
    // The wall's face is at z = 50, so the limits below accept z from 49.45 to 49.75. The lower
    // limit on the gap also catches a hero who sank into the wall.
    const float gap = 50.f - clinging.At(2);
    EXPECT_GE(gap, 0.25f);
    EXPECT_LE(gap, 0.55f) << "half a metre from the wall, pressed to it";
    // A forward z of 1 means he looks along +z, the way he flew.
    EXPECT_NEAR(clinging.Hero()["forward"][2].get<float>(), 1.f, 1e-3f) << "facing it";
    EXPECT_EQ(clinging.report["camera"]["mode"], "ThirdPersonBig");
}

TEST(Powers, TheHeroFliesAHundredMetresAndLands) {
    const PowersRun flying = PowersRun::Start("PowersFlight", 300, "fly-far.json");
    ASSERT_RAN(flying);
    EXPECT_EQ(flying.Powers()["superFlying"], true);
    EXPECT_EQ(flying.Hero()["moveState"], "FlySprint");
    EXPECT_GT(flying.At(1), 2.f) << "off the ground";

    // The flight is seen at 5 s and the landing at about 8.7 s, both from the same script.
    const PowersRun landed = PowersRun::Start("PowersFlight", 520, "fly-far.json");
    ASSERT_RAN(landed);
    EXPECT_EQ(landed.Powers()["superFlying"], false);
    EXPECT_EQ(landed.Hero()["moveState"], "Default");
    EXPECT_EQ(landed.Hero()["onGround"], true);
    EXPECT_GT(landed.At(2), 100.f);
    EXPECT_NEAR(landed.At(1), 0.f, 0.05f);
    EXPECT_EQ(landed.Hero()["active"], true);
    EXPECT_FLOAT_EQ(landed.Hero()["health"].get<float>(), 100.f);
}

} // namespace
