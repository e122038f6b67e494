/*
 * Gives fuzz targets their process-wide setup and the test for a proper refusal. The first Setup
 * call silences the console and points the profile at a folder named after the process id; later
 * calls do nothing. RequireNamed returns when the exception text contains the file name and aborts
 * otherwise.
 */
#include "tests/fuzz/support/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/persist/Paths.h"
#include "engine/platform/Log.h"

namespace Fuzz {
namespace {

struct TemporaryProfile {
    TemporaryProfile() {
        folder = std::filesystem::temp_directory_path() / ("vantage-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Engine::Paths::SetProfileFolder(folder);
    }
    ~TemporaryProfile() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

} // namespace

void Setup() {
    static const bool done = [] {
        if (!std::getenv("VANTAGE_FUZZ_LOG")) Engine::Log::SetConsoleEnabled(false);
        static TemporaryProfile profile;
        return true;
    }();
    (void)done;
}

void RequireNamed(const std::exception& e, std::string_view file) {
    const std::string message = e.what();
    if (message.find(file) != std::string::npos) {
        if (std::getenv("VANTAGE_FUZZ_LOG")) std::fprintf(stderr, "refused: %s\n", message.c_str());
        return;
    }
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "an error that does not name the file '%.*s': %s\n", static_cast<int>(file.size()),
                 file.data(), message.c_str());
    std::abort();
}

} // namespace Fuzz
