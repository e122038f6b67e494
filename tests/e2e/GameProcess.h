#pragma once
// Runs the game executable headless with a fresh profile folder and reads what it wrote.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stb/stb_image.h>

#include "tests/support/Harness.h"

namespace Vantage::Testing {

struct GameRun {
    int exitCode = -1;
    std::filesystem::path profile;
};

inline GameRun RunHeadless(const std::string& args, const std::filesystem::path& profile) {
    std::string cmd = std::string(VANTAGE_EXE) + " --headless --profile '" + profile.string() + "' " + args +
                      " > '" + (profile / "out.log").string() + "' 2>&1";
    int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, profile};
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
