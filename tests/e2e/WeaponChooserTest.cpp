// The hero's weapon switches on the range through the window's own events: the mouse wheel steps through
// the slots, Tab and the on-screen chooser button open the weapon chooser, and a click on a slot's button
// takes that weapon and closes it. Read back through the run's report.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

// The hero's weapon after the given number of frames of assets/input/scripts/weapons-controls.json.
nlohmann::json WeaponAfter(int frames) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-chooser");
    const nlohmann::json report = RunForReport(
        "--scene WeaponsRange --frames " + std::to_string(frames) + " --input input/scripts/weapons-controls.json",
        profile);
    std::filesystem::remove_all(profile);
    if (report.is_discarded() || !report.contains("hero")) return nullptr;
    return report["hero"]["weapon"];
}

} // namespace

TEST(WeaponChooser, TheWheelStepsThroughTheSlotsBothWays) {
    struct Step {
        int frames;
        const char* weapon;
        int slot;
    };
    // Fists in slot 0 at the start; a notch away at 0.5 s and 1.0 s, one back at 1.5 s.
    for (const Step s : {Step{20, "Fists", 0}, Step{40, "Bat", 1}, Step{70, "Pistol", 2}, Step{100, "Bat", 1}}) {
        const nlohmann::json weapon = WeaponAfter(s.frames);
        ASSERT_FALSE(weapon.is_null()) << s.frames;
        EXPECT_EQ(weapon["name"], s.weapon) << "after " << s.frames << " frames";
        EXPECT_EQ(weapon["slot"], s.slot) << "after " << s.frames << " frames";
        EXPECT_FALSE(weapon["chooserOpen"].get<bool>());
    }
}

TEST(WeaponChooser, TabAndTheOnScreenButtonOpenTheChooserAndASlotsButtonTakesItsWeapon) {
    struct Step {
        int frames;
        bool open;
        const char* weapon;
    };
    for (const Step s : {
             Step{125, true, "Bat"},     // Tab at 2.0 s: open, nothing chosen yet
             Step{175, false, "Rifle"},  // a click on the fifth slot's button at 2.5 s
             Step{200, true, "Rifle"},   // a click on the chooser's on-screen button at 3.0 s
             Step{230, false, "Fists"},  // a click on the first slot's button at 3.5 s
         }) {
        const nlohmann::json weapon = WeaponAfter(s.frames);
        ASSERT_FALSE(weapon.is_null()) << s.frames;
        EXPECT_EQ(weapon["chooserOpen"].get<bool>(), s.open) << "after " << s.frames << " frames";
        EXPECT_EQ(weapon["name"], s.weapon) << "after " << s.frames << " frames";
    }
}
