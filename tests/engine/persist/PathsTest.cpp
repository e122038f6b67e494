/*
 * Checks how environment variables and the profile override decide the folders Paths returns. An
 * EnvVar restores the old value at the end of its scope, so cases do not affect each other, but
 * the profile override has to be reset by hand.
 */
#include <gtest/gtest.h>

#include "engine/persist/Paths.h"
#include "tests/engine/persist/EnvVar.h"

using Engine::Paths;
using PersistTest::EnvVar;
namespace fs = std::filesystem;

TEST(Paths, UserDataFolderFollowsXdg) {
    {
        EnvVar xdg("XDG_DATA_HOME", "/tmp/xdg-data");
        EXPECT_EQ(Paths::UserDataFolder(), fs::path("/tmp/xdg-data/vantage"));
    }
    {
        // XDG_DATA_HOME must be unset, not just left alone, or the value on the machine running
        // the test would decide the result.
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EnvVar home("HOME", "/home/player");
        EXPECT_EQ(Paths::UserDataFolder(), fs::path("/home/player/.local/share/vantage"));
    }
    {
        EnvVar xdg("XDG_DATA_HOME", "relative/ignored"); // XDG says relative paths are to be ignored
        EnvVar home("HOME", "/home/player");
        EXPECT_EQ(Paths::UserDataFolder(), fs::path("/home/player/.local/share/vantage"));
    }
}

TEST(Paths, AssetsFolderFromEnvironmentOrBuild) {
    {
        EnvVar assets("VANTAGE_ASSETS", "/somewhere/assets");
        EXPECT_EQ(Paths::AssetsFolder(), fs::path("/somewhere/assets"));
    }
    EnvVar assets("VANTAGE_ASSETS", nullptr);
    EXPECT_EQ(Paths::AssetsFolder(), fs::path(VANTAGE_ASSETS_DIR));
}

TEST(Paths, ApplicationFolderHoldsTheExecutable) {
    const fs::path folder = Paths::ApplicationFolder();
    EXPECT_TRUE(folder.is_absolute());
    // This ties the test to the executable's name: renaming the persist_tests target means
    // changing it here.
    EXPECT_TRUE(fs::exists(folder / "persist_tests"));
}

TEST(Paths, ProfileFolderDefaultsToUserDataAndCanBeOverridden) {
    EnvVar xdg("XDG_DATA_HOME", "/tmp/xdg-data");
    Paths::SetProfileFolder({});
    EXPECT_EQ(Paths::ProfileFolder(), Paths::UserDataFolder());
    Paths::SetProfileFolder("/tmp/some-profile");
    EXPECT_EQ(Paths::ProfileFolder(), fs::path("/tmp/some-profile"));
    // An empty path removes the override, and it leaves none behind for later tests.
    Paths::SetProfileFolder({});
    EXPECT_EQ(Paths::ProfileFolder(), fs::path("/tmp/xdg-data/vantage"));
}
