/*
 * Runs the built game as a separate process and checks its exit code, then calls the option parser
 * directly to check values and error messages.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/Options.h"
#include "tests/support/Harness.h"

namespace {

// Gives the run a temporary profile folder and removes it afterwards, so runs do not share state.
// The result is the exit code, or -1 when the process did not exit normally, which matches none of
// the expected codes.
int RunGame(const std::string& args) {
    auto profile = Engine::Testing::MakeTempFolder("vantage-app");
    std::string cmd = std::string(VANTAGE_EXE) + " --profile " + profile.string() + " " + args + " >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    std::filesystem::remove_all(profile);
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

} // namespace

// 0 is a clean run, 1 a run that hit an error, 2 arguments that could not be parsed.
TEST(App, HeadlessRunExitsCleanOrReportsErrors) {
    EXPECT_EQ(RunGame("--headless --frames 5"), 0);
    EXPECT_EQ(RunGame("--headless --frames 5 --scene DoesNotExist"), 1);
    EXPECT_EQ(RunGame("--frames many"), 2);
}

TEST(App, OptionsParse) {
    const char* argv[] = {"vantage", "--headless", "--frames", "12", "--scene", "Menu", "--frame-seconds", "0.02"};
    Vantage::Options o;
    std::string err;
    ASSERT_TRUE(Vantage::ParseOptions(8, const_cast<char**>(argv), o, err)) << err;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.scene, "Menu");
    EXPECT_FLOAT_EQ(o.frameSeconds, 0.02f);
    const char* bad[] = {"vantage", "--frames", "-3"};
    EXPECT_FALSE(Vantage::ParseOptions(3, const_cast<char**>(bad), o, err));
    EXPECT_NE(err.find("--frames"), std::string::npos);

    // The words map to preset indices 6 to 9. They are case-sensitive, and a bare number is
    // refused too.
    const struct {
        const char* given;
        int level; // 0: refused
    } qualities[] = {{"low", 6}, {"mid", 7}, {"high", 8}, {"ultra", 9}, {"Ultra", 0}, {"7", 0}, {"", 0}};
    for (const auto& q : qualities) {
        SCOPED_TRACE(q.given);
        const char* args[] = {"vantage", "--quality", q.given};
        // Fresh options for each word, so an earlier result cannot pass for this one.
        Vantage::Options parsed;
        err.clear();
        EXPECT_EQ(Vantage::ParseOptions(3, const_cast<char**>(args), parsed, err), q.level != 0);
        if (q.level) {
            EXPECT_EQ(parsed.quality, q.level);
        } else {
            EXPECT_NE(err.find("--quality takes low, mid, high or ultra"), std::string::npos) << err;
        }
    }
}
