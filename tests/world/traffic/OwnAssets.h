#pragma once
// Assets read from a folder of the test's own for as long as it lives, for the traffic tests that load
// their road graphs from text.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tests/support/Harness.h"

namespace TrafficTest {

class OwnAssets {
public:
    explicit OwnAssets(const std::string& prefix) : folder_(Engine::Testing::MakeTempFolder(prefix)) {
        if (const char* p = std::getenv("VANTAGE_ASSETS")) previous_ = p;
        setenv("VANTAGE_ASSETS", folder_.c_str(), 1);
    }
    ~OwnAssets() {
        if (previous_.empty())
            unsetenv("VANTAGE_ASSETS");
        else
            setenv("VANTAGE_ASSETS", previous_.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    OwnAssets(const OwnAssets&) = delete;
    OwnAssets& operator=(const OwnAssets&) = delete;

    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((folder_ / path).parent_path());
        std::ofstream(folder_ / path) << text;
    }

private:
    std::filesystem::path folder_;
    std::string previous_;
};

} // namespace TrafficTest
