#pragma once
// Runs the game executable headless with a fresh profile folder and reads what it wrote.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <stb/stb_image.h>

#include "tests/support/Harness.h"

namespace Vantage::Testing {

struct GameRun {
    int exitCode = -1;
    std::filesystem::path profile;
};

// The leak checker of sanitized builds sometimes crashes in its own tracer while the process exits under
// heavy load ("LeakSanitizer has encountered a fatal error"); that says nothing of the game, so such a run
// is made once more. Any other failure stands.
// Runs at the low graphics quality unless `args` asks for another: headless frames are drawn in
// software, and most runs check play rather than looks.
inline GameRun RunHeadless(const std::string& args, const std::filesystem::path& profile) {
    const std::filesystem::path log = profile / "out.log";
    const std::string quality = args.find("--quality") == std::string::npos ? " --quality low" : "";
    std::string cmd = std::string(VANTAGE_EXE) + " --headless --profile '" + profile.string() + "'" + quality +
                      " " + args + " > '" + log.string() + "' 2>&1";
    GameRun run{-1, profile};
    for (int attempt = 0; attempt < 2; ++attempt) {
        int rc = std::system(cmd.c_str());
        run.exitCode = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        if (run.exitCode == 0) break;
        std::ifstream in(log);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("LeakSanitizer has encountered a fatal error") == std::string::npos) break;
    }
    return run;
}

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    const unsigned char* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

inline Image LoadPng(const std::filesystem::path& path) {
    Image img;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &img.width, &img.height, &channels, 4);
    if (!data) return img;
    img.rgba.assign(data, data + static_cast<size_t>(img.width) * img.height * 4);
    stbi_image_free(data);
    return img;
}

} // namespace Vantage::Testing
