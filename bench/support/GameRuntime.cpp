/*
 * Points the engine's profile at a temp folder for as long as a ScratchProfile lives, and
 * registers types before loading settings for a GameRuntime.
 */
#include "bench/support/GameRuntime.h"

#include "app/ProjectSettings.h"
#include "engine/persist/Paths.h"
#include "engine/platform/Log.h"

namespace Vantage::Bench {

ScratchProfile::ScratchProfile(const std::string& name)
    : folder_(std::filesystem::temp_directory_path() / name) {
    Engine::Log::SetConsoleEnabled(false);
    std::filesystem::create_directories(folder_);
    Engine::Paths::SetProfileFolder(folder_);
}

ScratchProfile::~ScratchProfile() {
    // Reset first, so the engine's profile path never names a deleted folder.
    Engine::Paths::SetProfileFolder({});
    std::filesystem::remove_all(folder_);
}

GameRuntime::GameRuntime(const std::string& profileName) : profile_(profileName) {
    Vantage::RegisterAllTypes();
    Vantage::LoadProjectSettings();
}

} // namespace Vantage::Bench
