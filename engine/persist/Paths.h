#pragma once
// The folders the game reads from and writes to.
#include <filesystem>

namespace Engine {

class Paths {
public:
    // The `assets/` folder: $VANTAGE_ASSETS if set, else the build's VANTAGE_ASSETS_DIR when that
    // folder exists, else `<exe dir>/../assets`.
    static std::filesystem::path AssetsFolder();
    // Per-user data: `$XDG_DATA_HOME/vantage` (an absolute XDG_DATA_HOME only), else
    // `~/.local/share/vantage`. Not created here.
    static std::filesystem::path UserDataFolder();
    // The folder holding the running executable.
    static std::filesystem::path ApplicationFolder();

    // Where the settings store lives: the `--profile DIR` argument sets it; default UserDataFolder().
    // An empty path returns to the default.
    static void SetProfileFolder(const std::filesystem::path& folder);
    static std::filesystem::path ProfileFolder();
};

} // namespace Engine
