// The hero in a tank on the range, from the first frame: W drives it down the range a measured distance
// on its tracks, S brakes, the left mouse button fires the gun at the wall of targets ahead, and the wall's health
// drops only after the shot; the screenshot shows the tank.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

nlohmann::json RangeRun(const std::filesystem::path& profile, int frames) {
    return RunForReport("--scene TankRange --frames " + std::to_string(frames) +
                            " --input input/scripts/tank-drive-fire.json --screenshot '" +
                            (profile / "shot.png").string() + "'",
                        profile);
}

// Pixels of the tank's olive paint in the middle of the picture.
int OlivePixels(const Image& shot) {
    int count = 0;
    for (int y = shot.height / 4; y < shot.height * 3 / 4; y += 2)
        for (int x = shot.width / 4; x < shot.width * 3 / 4; x += 2) {
            const unsigned char* p = shot.At(x, y);
            count += p[1] > p[2] + 20 && p[1] >= p[0] && p[1] > 50 ? 1 : 0;
        }
    return count;
}

} // namespace

TEST(TankRange, TheTankDrivesDownTheRangeAndItsShellHurtsTheTargetWall) {
    // Just before the shot: driven, the wall untouched.
    const auto before = Engine::Testing::MakeTempFolder("vantage-e2e-tank");
    const nlohmann::json driven = RangeRun(before, 320);
    ASSERT_FALSE(driven.is_discarded());
    const nlohmann::json& tank = driven["rides"]["Tank"];
    ASSERT_TRUE(tank.is_object()) << driven.dump(2);
    EXPECT_EQ(tank["kind"], 4);
    EXPECT_TRUE(tank["driven"].get<bool>());
    const float z = tank["position"][2].get<float>();
    EXPECT_GT(z, 15.f) << tank.dump();
    EXPECT_LT(z, 50.f) << "stopped short of the wall";
    EXPECT_GT(tank["forward"][2].get<float>(), 0.98f) << "straight on even tracks";
    const float full = driven["targets"]["TargetWall"]["health"].get<float>();
    EXPECT_FALSE(driven["targets"]["TargetWall"]["dead"].get<bool>());
    const Image shot = LoadPng(before / "shot.png");
    ASSERT_GT(shot.width, 0);
    EXPECT_GT(OlivePixels(shot), 500) << "the tank is in view";
    std::filesystem::remove_all(before);

    // After the shot.
    const auto after = Engine::Testing::MakeTempFolder("vantage-e2e-tank");
    const nlohmann::json fired = RangeRun(after, 420);
    ASSERT_FALSE(fired.is_discarded());
    EXPECT_LT(fired["targets"]["TargetWall"]["health"].get<float>(), full) << fired["targets"].dump(2);
    EXPECT_LT(fired["rides"]["Tank"]["position"][2].get<float>(), 50.f) << "the shell, not the tank, reached the wall";
    std::filesystem::remove_all(after);
}
