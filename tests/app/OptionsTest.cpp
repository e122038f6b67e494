/*
 * Checks command-line parsing through a helper that builds an argv from strings. Tables pair
 * arguments with the expected result and exact error text, and each test ends by showing that an
 * option left out stays unset rather than taking a default value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace Vantage {
namespace {

bool Parse(std::vector<std::string> args, Options& out, std::string& error) {
    // Stands in for the program name at argv[0]. It goes in before the pointers are taken, as
    // inserting may move the strings.
    args.insert(args.begin(), "vantage");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), out, error);
}

TEST(Options, VsyncAndScreenshotsAreCheckedBeforeTheRun) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        const char* error;
    } cases[] = {
        {{"--vsync", "on"}, true, ""},
        {{"--vsync", "off"}, true, ""},
        {{"--vsync", "yes"}, false, "--vsync takes on or off, got 'yes'"},
        {{"--vsync"}, false, "--vsync needs a value"},
        {{"--headless", "--screenshot", "a.png"}, true, ""},
        {{"--frames", "5", "--screenshot", "a.png"}, true, ""},
        {{"--screenshot", "a.png"}, false, "--screenshot in a window needs --frames N"},
        {{"--headless", "--frames", "0", "--screenshot", "a.png"},
         false,
         "--screenshot needs at least one frame"},
    };
    // Each case gets fresh Options and an empty error, so nothing carries over; accepted input
    // must leave the error empty.
    for (const Case& c : cases) {
        Options o;
        std::string error;
        EXPECT_EQ(Parse(c.args, o, error), c.ok) << c.args.front();
        EXPECT_EQ(error, c.error);
    }
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--vsync", "off"}, o, error));
    EXPECT_EQ(o.vsync, false);
    // The reset happens while the arguments are evaluated, before parsing; without it the "off"
    // from the previous call would remain in o.
    ASSERT_TRUE(Parse({}, o = Options{}, error));
    EXPECT_FALSE(o.vsync.has_value()) << "without the option the remembered setting stands";
}

TEST(Options, APoliceStandingIsANumberWithinTheRelationsRange) {
    struct Case {
        const char* value;
        bool ok;
        float standing;
    } cases[] = {{"-5", true, -5.f}, {"0", true, 0.f}, {"100", true, 100.f}, {"-100.5", false, 0.f},
                 {"nan", false, 0.f}, {"-5x", false, 0.f}, {"", false, 0.f}};
    // Covers both a bound (100 passes) and a value just outside (-100.5). "nan" has no place in a
    // range, and "-5x" has a numeric start only. "-5" must be taken as a value despite its dash.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Options o;
        std::string error;
        EXPECT_EQ(Parse({"--police-standing", c.value}, o, error), c.ok);
        if (c.ok) {
            ASSERT_TRUE(o.policeStanding.has_value());
            EXPECT_FLOAT_EQ(*o.policeStanding, c.standing);
        } else {
            EXPECT_EQ(error, std::string("--police-standing takes a number from -100 to 100, got '") + c.value + "'");
        }
    }
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({}, o, error));
    EXPECT_FALSE(o.policeStanding.has_value()) << "without it the loaded standing stands";
}

} // namespace
} // namespace Vantage
