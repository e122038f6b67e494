/*
 * Checks how named axes and buttons merge what several feeders write into one value. Each feeder
 * has its own entry under a name: an axis reads the entry of largest magnitude, and a button is
 * held while at least one feeder holds it. Button edges follow that merged hold and last until the
 * next BeginFrame.
 */
#include <gtest/gtest.h>

#include "engine/input/VirtualInput.h"

namespace Engine {
namespace {

TEST(VirtualAxes, FeedersCombineByLargestMagnitude) {
    struct Case {
        float stick, keys, expected;
    } cases[] = {
        {0.f, 0.f, 0.f}, {0.3f, 1.f, 1.f}, {-0.8f, 0.5f, -0.8f}, {0.f, -1.f, -1.f}, {0.2f, 0.f, 0.2f}};
    for (const Case& c : cases) {
        VirtualInput vi;
        auto stick = vi.NewFeeder(), keys = vi.NewFeeder();
        // The winner keeps its sign and nothing is added up: -0.8 against 0.5 reads -0.8, and 0.3
        // with 1 reads 1, not 1.3.
        vi.SetAxis("Horizontal", c.stick, stick);
        vi.SetAxis("Horizontal", c.keys, keys);
        EXPECT_FLOAT_EQ(vi.GetAxis("Horizontal"), c.expected) << c.stick << " " << c.keys;
        EXPECT_FLOAT_EQ(vi.GetAxisRaw("Horizontal"), c.expected);
    }
}

TEST(VirtualAxes, OneFeederDoesNotOverwriteAnother) {
    VirtualInput vi;
    auto stick = vi.NewFeeder(), keys = vi.NewFeeder();
    EXPECT_NE(stick, keys);
    vi.SetAxis("Vertical", 0.7f, stick);
    // If the last write won, this 0 would wipe out the stick.
    vi.SetAxis("Vertical", 0.f, keys); // the keyboard writes 0 every frame nothing is held
    EXPECT_FLOAT_EQ(vi.GetAxis("Vertical"), 0.7f);
}

TEST(VirtualAxes, UnknownNamesReadZeroAndRemovingDropsOnlyThatFeeder) {
    VirtualInput vi;
    EXPECT_EQ(vi.GetAxis("Nothing"), 0.f);
    EXPECT_FALSE(vi.HasAxis("Nothing"));
    auto widget = vi.NewFeeder(), keys = vi.NewFeeder();
    // Registering makes the name known, at 0, before anything is written to it.
    vi.RegisterAxis("Horizontal", widget);
    EXPECT_TRUE(vi.HasAxis("Horizontal"));
    EXPECT_EQ(vi.GetAxis("Horizontal"), 0.f);
    vi.SetAxis("Horizontal", 1.f, widget);
    vi.SetAxis("Horizontal", -0.5f, keys);
    vi.RemoveAxis("Horizontal", widget);
    EXPECT_FLOAT_EQ(vi.GetAxis("Horizontal"), -0.5f);
    // The axis exists until its last feeder is removed.
    vi.RemoveAxis("Horizontal", keys);
    EXPECT_FALSE(vi.HasAxis("Horizontal"));
    // Written without naming a feeder, which SetAxis allows.
    vi.SetAxis("Horizontal", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(vi.GetAxis("Horizontal"), 0.f) << "a NaN from a widget must not reach game code";
}

TEST(VirtualButtons, EdgesLastOneFrameAndHoldIsAnyFeeder) {
    VirtualInput vi;
    auto pad = vi.NewFeeder(), keys = vi.NewFeeder();
    vi.BeginFrame();
    vi.Press("Fire", pad);
    EXPECT_TRUE(vi.GetButton("Fire"));
    EXPECT_TRUE(vi.GetButtonDown("Fire"));
    // Holds are not counted per press: the single Release from pad further down undoes both of its
    // presses.
    vi.Press("Fire", pad); // the same feeder again: no second press
    vi.BeginFrame();
    EXPECT_FALSE(vi.GetButtonDown("Fire"));
    vi.Press("Fire", keys);
    EXPECT_FALSE(vi.GetButtonDown("Fire")) << "already held by another feeder";
    // The keys still hold the button, so there is no up edge until they let go too.
    vi.Release("Fire", pad);
    EXPECT_TRUE(vi.GetButton("Fire"));
    EXPECT_FALSE(vi.GetButtonUp("Fire"));
    vi.BeginFrame();
    vi.Release("Fire", keys);
    EXPECT_FALSE(vi.GetButton("Fire"));
    EXPECT_TRUE(vi.GetButtonUp("Fire"));
    vi.BeginFrame();
    EXPECT_FALSE(vi.GetButtonUp("Fire"));
    EXPECT_FALSE(vi.GetButton("Unknown"));
    EXPECT_FALSE(vi.GetButtonDown("Unknown"));
}

TEST(VirtualButtons, DroppingAFeederReleasesWhatItHeld) {
    VirtualInput vi;
    auto widget = vi.NewFeeder();
    vi.Press("Aim", widget);
    vi.SetAxis("Horizontal", 1.f, widget);
    vi.BeginFrame();
    // Dropping a feeder works as a release, up edge included, and takes its axis values along.
    // Otherwise a widget that goes away in mid-press would leave the button stuck.
    vi.DropFeeder(widget);
    EXPECT_FALSE(vi.GetButton("Aim"));
    EXPECT_TRUE(vi.GetButtonUp("Aim"));
    EXPECT_EQ(vi.GetAxis("Horizontal"), 0.f);
}

} // namespace
} // namespace Engine
