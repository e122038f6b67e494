// Five minutes of game time on the Game scene with seeded random play, run by the real game: no error
// line, memory sampled throughout, and resident memory flat after warm-up (the game's own verdict,
// which logs an error when it grew).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Harness.h"

namespace {

// At 30 frames a second: the frame time is fixed and the frames are half as many as at 60, so the run
// fits the suite's time; low quality, since the frames are drawn in software and memory growth shows at
// any quality.
constexpr const char* kArgs = "--headless --quality low --scene Game --frames 9000 --frame-seconds 0.0333333333 "
                              "--soak 20261230 --memory-every 10";

} // namespace

TEST(Soak, FiveMinutesOfPlayLogNoErrorAndResidentMemoryStaysFlat) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-soak");
    const auto log = profile / "soak.log";
    const std::string cmd = std::string(VANTAGE_EXE) + " " + kArgs + " --profile '" + profile.string() +
                            "' > '" + log.string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    const std::string output = text.str();

    std::vector<std::string> errors;
    std::vector<double> samples;
    std::string verdict;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("[error]", 0) == 0 || line.rfind("[exception]", 0) == 0) errors.push_back(line);
        // "[info] soak: 10 s of game time, frame 300, resident 512.3 MB"
        const size_t resident = line.rfind(", resident ");
        if (line.rfind("[info] soak: ", 0) == 0 &&
            line.find(" s of game time, frame ") != std::string::npos && resident != std::string::npos)
            samples.push_back(std::stod(line.substr(resident + 11)));
        if (line.find("soak: resident memory after warm-up") != std::string::npos) verdict = line;
    }
    EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << "see " << log;
    EXPECT_EQ(samples.size(), 30u) << "a memory sample every 10 s of game time";
    EXPECT_NE(verdict.find(": flat"), std::string::npos) << verdict;
    // Headless frames once piled up the software renderer's queued work by gigabytes.
    for (double megabytes : samples)
        EXPECT_LT(megabytes, 1500.0);
    if (!HasFailure()) std::filesystem::remove_all(profile);
}
