#pragma once
// Assets read from a scratch folder of the test's own for as long as it lives: the runtime finds them
// through VANTAGE_ASSETS, which is given back as it was on the way out.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tests/support/Harness.h"

namespace Engine::Testing {

class ScratchAssetsFolder {
public:
    explicit ScratchAssetsFolder(const std::string& prefix) : folder_(MakeTempFolder(prefix)) {
        if (const char* p = std::getenv("VANTAGE_ASSETS")) previous_ = p;
        setenv("VANTAGE_ASSETS", folder_.c_str(), 1);
    }
    ~ScratchAssetsFolder() {
        if (previous_.empty())
            unsetenv("VANTAGE_ASSETS");
        else
            setenv("VANTAGE_ASSETS", previous_.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    ScratchAssetsFolder(const ScratchAssetsFolder&) = delete;
    ScratchAssetsFolder& operator=(const ScratchAssetsFolder&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // Writes one file below the folder, making the folders on its way.
    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((folder_ / path).parent_path());
        std::ofstream(folder_ / path) << text;
    }
    void WriteScene(const std::string& name, const std::string& json) const {
        Write("scenes/" + name + ".json", json);
    }

private:
    std::filesystem::path folder_;
    std::string previous_;
};

} // namespace Engine::Testing
