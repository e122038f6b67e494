/*
 * Points VANTAGE_ASSETS at a temp folder for the length of each test and puts the earlier state
 * back afterwards. A test that wants a configuration file writes it to ConfigFile's path before it
 * creates the component.
 */
#pragma once
// A world whose assets folder is a fresh temp folder, so configuration files start absent.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "camera/CameraConfigTypes.h"
#include "tests/support/Harness.h"

namespace Game::Testing {

class CameraWorld : public ::testing::Test {
protected:
    void SetUp() override {
        assets = Engine::Testing::MakeTempFolder("vantage-camcfg-assets");
        // The text is copied into oldAssets at once, since the setenv below may invalidate
        // getenv's pointer.
        const char* old = std::getenv("VANTAGE_ASSETS");
        if (old) oldAssets = old, hadAssets = true;
        setenv("VANTAGE_ASSETS", assets.c_str(), 1);
        RegisterCameraConfigTypes();
    }
    void TearDown() override {
        // hadAssets tells a variable that was unset from one that was set to empty text, so each
        // comes back as it was.
        if (hadAssets)
            setenv("VANTAGE_ASSETS", oldAssets.c_str(), 1);
        else
            unsetenv("VANTAGE_ASSETS");
        // With an error_code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(assets, ec);
    }
    std::filesystem::path ConfigFile(const std::string& cls) const {
        return assets / "Config" / (cls + ".json");
    }

    Engine::Testing::World w;
    std::filesystem::path assets;
    std::string oldAssets;
    bool hadAssets = false;
};

} // namespace Game::Testing
