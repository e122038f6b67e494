// The hero on a bicycle and on a motorcycle in their yards, from the first frame, pedalling and riding by
// the real bindings (W holds the throttle): each goes a measured distance down the yard and stays upright,
// and the screenshot from behind shows the ride.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

nlohmann::json Ride(const std::filesystem::path& profile, const std::string& scene, const std::string& script,
                    int frames) {
    return RunForReport("--scene " + scene + " --frames " + std::to_string(frames) + " --input input/scripts/" +
                            script + " --screenshot '" + (profile / "shot.png").string() + "'",
                        profile);
}

// Pixels of the middle of the lower half that stand out from the ground beside them: the ride in view.
int RidePixels(const Image& shot) {
    const unsigned char* ground = shot.At(shot.width / 10, shot.height * 9 / 10);
    int count = 0;
    for (int y = shot.height / 2; y < shot.height; y += 2)
        for (int x = shot.width * 2 / 5; x < shot.width * 3 / 5; x += 2) {
            const unsigned char* p = shot.At(x, y);
            const int d = std::abs(p[0] - ground[0]) + std::abs(p[1] - ground[1]) + std::abs(p[2] - ground[2]);
            count += d > 60 ? 1 : 0;
        }
    return count;
}

struct Case {
    const char* scene;
    const char* script;
    const char* vehicle;
    int frames;
    int kind;
    float minDistance;
};

} // namespace

TEST(BikeRide, TheBicycleAndTheMotorcycleGoDownTheYardOnTheThrottle) {
    const Case cases[] = {{"BikeYard", "bike-ride.json", "Bicycle", 600, 3, 25.f},
                          {"MotoYard", "moto-ride.json", "Motorcycle", 480, 2, 50.f}};
    for (const Case& c : cases) {
        const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-ride");
        const nlohmann::json report = Ride(profile, c.scene, c.script, c.frames);
        ASSERT_FALSE(report.is_discarded()) << c.scene;
        const nlohmann::json& ride = report["rides"][c.vehicle];
        ASSERT_TRUE(ride.is_object()) << report.dump(2);
        EXPECT_EQ(ride["kind"], c.kind);
        EXPECT_TRUE(ride["driven"].get<bool>()) << c.scene;
        const float z = ride["position"][2].get<float>();
        EXPECT_GT(z, c.minDistance) << c.scene << ": " << ride.dump();
        EXPECT_LT(std::fabs(ride["position"][0].get<float>()), 3.f) << "kept straight";
        EXPECT_GT(ride["up"][1].get<float>(), 0.95f) << "upright";
        EXPECT_GT(ride["speedKmh"].get<float>(), 5.f) << "still rolling";
        const Image shot = LoadPng(profile / "shot.png");
        ASSERT_GT(shot.width, 0) << c.scene;
        EXPECT_GT(RidePixels(shot), 200) << c.scene << ": the ride is in view";
        std::filesystem::remove_all(profile);
    }
}
