/*
 * Works out each folder anew on every call from the environment, the running executable and
 * fallbacks, without creating anything. The one piece of kept state is the profile folder, which
 * SetProfileFolder and ProfileFolder share under a mutex.
 */
#include "engine/persist/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::mutex& ProfileMutex() {
    static std::mutex mutex;
    return mutex;
}
fs::path& ProfileOverride() {
    static fs::path folder;
    return folder;
}

// A variable set to nothing counts as unset.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

fs::path Paths::ApplicationFolder() {
    std::error_code ec;
    // Reads the process's own link, so the result does not depend on the working directory, which
    // is only the fallback.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    return fs::current_path(ec);
}

fs::path Paths::AssetsFolder() {
    if (const char* env = NonEmptyEnv("VANTAGE_ASSETS")) return fs::path(env);
#ifdef VANTAGE_ASSETS_DIR
    {
        std::error_code ec;
        const fs::path built(VANTAGE_ASSETS_DIR);
        if (fs::is_directory(built, ec)) return built;
    }
#endif
    // An executable in /opt/game/bin gives /opt/game/assets.
    return (ApplicationFolder().parent_path() / "assets").lexically_normal();
}

fs::path Paths::UserDataFolder() {
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "vantage";
    fs::path home;
    if (const char* env = NonEmptyEnv("HOME")) {
        home = env;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    } else {
        std::error_code ec;
        home = fs::temp_directory_path(ec);
    }
    return home / ".local" / "share" / "vantage";
}

void Paths::SetProfileFolder(const fs::path& folder) {
    std::lock_guard lock(ProfileMutex());
    ProfileOverride() = folder;
}

fs::path Paths::ProfileFolder() {
    {
        // The lock also covers copying the returned path; an empty folder means no override.
        std::lock_guard lock(ProfileMutex());
        if (!ProfileOverride().empty()) return ProfileOverride();
    }
    return UserDataFolder();
}

} // namespace Engine
