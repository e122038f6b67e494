// The hero and a car in the real game, on a straight course with a wall at its end: E brings him to the
// door and into the seat with the driving camera behind the car, W drives it down the course until it
// crashes into the wall, E takes him out again. Leaving at speed throws him out as a ragdoll; a death in
// the seat leaves one dead hero under the dead camera.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

struct Drive {
    int exitCode = -1;
    nlohmann::json report;
    std::filesystem::path profile;
};

// The course's car stands at z = 5 facing +z; its left door is at x = 1.55.
constexpr float kCarStartZ = 5.f;
constexpr float kFullHealth = 800.f;

Drive RunCourse(const std::string& script, int frames, const std::string& screenshot = "") {
    Drive d;
    d.profile = Engine::Testing::MakeTempFolder("vantage-e2e-drive");
    const auto report = d.profile / "report.json";
    std::string args = "--scene DriveCourse --frames " + std::to_string(frames) + " --input input/scripts/" + script +
                       " --report '" + report.string() + "'";
    if (!screenshot.empty()) args += " --screenshot '" + (d.profile / screenshot).string() + "'";
    d.exitCode = RunHeadless(args, d.profile).exitCode;
    d.report = ReadJson(report);
    return d;
}

void Done(const Drive& d) {
    if (d.exitCode == 0 && !testing::Test::HasFailure()) std::filesystem::remove_all(d.profile);
}

float At(const nlohmann::json& v, int i) { return v[i].get<float>(); }

TEST(Drive, EWalksTheHeroToTheDoorAndSeatsHimWithTheDrivingCameraBehindTheCar) {
    // Half a second after the key the hero is on his way to the door, not yet seated.
    Drive walking = RunCourse("drive-sedan.json", 66);
    ASSERT_EQ(walking.exitCode, 0) << "see " << walking.profile / "out.log";
    const nlohmann::json& w = walking.report["vehicle"];
    EXPECT_EQ(w["walking"], true);
    EXPECT_EQ(w["inVehicle"], false);
    EXPECT_EQ(w["getInShown"], true) << "the car next to him is offered";
    Done(walking);

    Drive seated = RunCourse("drive-sedan.json", 170, "seated.png");
    ASSERT_EQ(seated.exitCode, 0) << "see " << seated.profile / "out.log";
    const nlohmann::json& v = seated.report["vehicle"];
    EXPECT_EQ(v["inVehicle"], true);
    EXPECT_EQ(v["seated"], true);
    EXPECT_EQ(v["walking"], false);
    EXPECT_EQ(v["heroParent"], "Sedan");
    EXPECT_EQ(v["driverSeat"], true);
    EXPECT_EQ(v["getOutShown"], false) << "the get-out button comes 5 s after he sat down";
    EXPECT_EQ(v["last"]["driven"], true);
    const nlohmann::json& cam = seated.report["camera"];
    EXPECT_EQ(cam["mode"], "ThirdPersonVehicle");
    // Behind the car and above it, looking the way it faces.
    EXPECT_LT(At(cam["position"], 2), At(v["last"]["position"], 2) - 3.f);
    EXPECT_GT(At(cam["position"], 1), 1.5f);
    EXPECT_NEAR(cam["heading"].get<float>(), 0.f, 5.f);

    // The picture shows the car's dark windows in its middle.
    const Image img = LoadPng(seated.profile / "seated.png");
    ASSERT_GT(img.width, 0);
    int glass = 0;
    for (int y = img.height / 3; y < img.height * 5 / 6; ++y)
        for (int x = img.width / 3; x < img.width * 2 / 3; ++x) {
            const unsigned char* px = img.At(x, y);
            if (px[0] < 50 && px[1] < 60 && px[2] < 90 && px[2] > px[0]) ++glass;
        }
    EXPECT_GT(glass, 2000) << "the car is not in front of the driving camera";
    Done(seated);
}

TEST(Drive, WDrivesTheCarAHundredMetresWithTheCameraBackingOff) {
    const Drive d = RunCourse("drive-sedan.json", 600);
    ASSERT_EQ(d.exitCode, 0) << "see " << d.profile / "out.log";
    const nlohmann::json& car = d.report["vehicle"]["last"];
    const float z = At(car["position"], 2);
    EXPECT_GT(z - kCarStartZ, 100.f) << "eight seconds of throttle";
    EXPECT_LT(z, 170.f) << "not yet at the wall";
    EXPECT_NEAR(At(car["position"], 0), 3.f, 0.5f) << "straight down the course";
    EXPECT_GT(car["speed"].get<float>(), 20.f);
    EXPECT_GT(car["gear"].get<int>(), 1);
    EXPECT_FLOAT_EQ(car["health"].get<float>(), kFullHealth);
    EXPECT_EQ(d.report["vehicle"]["inVehicle"], true);
    EXPECT_EQ(d.report["vehicle"]["getOutShown"], true) << "the car panel's get-out button, 5 s after sitting down";
    EXPECT_EQ(d.report["camera"]["mode"], "ThirdPersonVehicle");
    // At speed the camera stands further back than the 5.5 m it keeps from a car at rest.
    const float back = z - At(d.report["camera"]["position"], 2);
    EXPECT_GT(back, 7.f);
    Done(d);
}

TEST(Drive, TheCarCrashesIntoTheWallAndEGetsTheHeroOut) {
    const Drive d = RunCourse("drive-sedan.json", 900);
    ASSERT_EQ(d.exitCode, 0) << "see " << d.profile / "out.log";
    const nlohmann::json& v = d.report["vehicle"];
    const nlohmann::json& car = v["last"];
    EXPECT_LT(car["health"].get<float>(), kFullHealth - 100.f) << "the wall hurt the car";
    EXPECT_GT(At(car["position"], 2), 165.f) << "it stands at the wall";
    EXPECT_LT(car["speed"].get<float>(), 1.f);
    EXPECT_EQ(car["driven"], false);
    EXPECT_EQ(v["inVehicle"], false);
    EXPECT_EQ(v["heroParent"], nullptr);
    EXPECT_EQ(v["driverSeat"], false) << "the seat went back to its pool";
    const nlohmann::json& hero = d.report["hero"];
    EXPECT_EQ(hero["active"], true);
    EXPECT_EQ(hero["dead"], false);
    EXPECT_EQ(hero["animState"], "Move");
    // On his feet beside the car's door.
    const float dx = At(hero["position"], 0) - At(car["position"], 0);
    const float dz = At(hero["position"], 2) - At(car["position"], 2);
    EXPECT_LT(std::sqrt(dx * dx + dz * dz), 3.f);
    EXPECT_NEAR(At(hero["position"], 1), 0.f, 0.1f);
    EXPECT_EQ(d.report["camera"]["mode"], "ThirdPersonBig");
    Done(d);
}

TEST(Drive, LeavingAtSpeedThrowsTheHeroOutAsARagdoll) {
    const Drive d = RunCourse("jump-out-sedan.json", 520);
    ASSERT_EQ(d.exitCode, 0) << "see " << d.profile / "out.log";
    const nlohmann::json& hero = d.report["hero"];
    EXPECT_EQ(d.report["vehicle"]["inVehicle"], false);
    EXPECT_EQ(d.report["vehicle"]["last"]["driven"], false);
    ASSERT_TRUE(hero["ragdoll"].is_object()) << "he jumped out at over 15 m/s";
    EXPECT_EQ(hero["ragdoll"]["state"], "Ragdolled");
    EXPECT_EQ(hero["dead"], false);
    Done(d);
}

TEST(Drive, ADeathInTheSeatLeavesOneDeadHeroUnderTheDeadCamera) {
    const Drive d = RunCourse("die-in-sedan.json", 330);
    ASSERT_EQ(d.exitCode, 0) << "see " << d.profile / "out.log";
    const nlohmann::json& hero = d.report["hero"];
    EXPECT_EQ(hero["dead"], true);
    EXPECT_EQ(hero["active"], false) << "he lies as his ragdoll";
    ASSERT_TRUE(hero["ragdoll"].is_object());
    EXPECT_EQ(d.report["camera"]["mode"], "Dead");
    EXPECT_EQ(d.report["vehicle"]["inVehicle"], false);
    EXPECT_EQ(d.report["vehicle"]["driverSeat"], false);
    EXPECT_EQ(d.report["vehicle"]["last"]["driven"], false);
    // The ragdoll lies beside the car, not under or inside it.
    const float dx = At(hero["ragdoll"]["hips"], 0) - At(d.report["vehicle"]["last"]["position"], 0);
    EXPECT_LT(dx, -0.5f) << "out through the driver's door";
    Done(d);
}

} // namespace
