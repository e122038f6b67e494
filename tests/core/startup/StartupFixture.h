#pragma once
// A world with a fresh profile, the start-up types, a stand-in for the front end's delayed load, and
// a scratch assets folder for scenes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "core/startup/FrontEndLinks.h"
#include "core/startup/StartupTypes.h"
#include "engine/time/Clock.h"
#include "tests/support/Harness.h"
#include "tests/support/ScratchAssets.h"

namespace StartupTest {

class CountingLoad : public Game::DelayedSceneLoad {
    VANTAGE_COMPONENT("CountingLoad")
public:
    int loads = 0;
    double at = -1;
    void Load() override {
        ++loads;
        at = Engine::Time::time();
    }
};

class TestPanels : public Game::MenuPanels {
    VANTAGE_COMPONENT("TestPanels")
};

struct ProfileReset {
    ProfileReset() { Reset(); }
    ~ProfileReset() { Reset(); }
    static void Reset() {
        Game::BaseProfile::ResetState();
        Game::ResetSettings();
    }
};

struct StartupWorld : ::testing::Test {
    ProfileReset profile;
    Engine::Testing::World w;
    StartupWorld() { Game::RegisterStartupTypes(); }
};

// Scenes written to a scratch folder that the runtime reads through VANTAGE_ASSETS.
class ScratchAssets : public Engine::Testing::ScratchAssetsFolder {
public:
    ScratchAssets() : ScratchAssetsFolder("vantage-startup-assets") {
        std::filesystem::create_directories(folder() / "scenes");
    }
};

} // namespace StartupTest
