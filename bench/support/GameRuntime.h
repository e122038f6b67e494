#pragma once
// The game as the whole-scene benchmarks run it: the log quiet, a scratch profile under the temp folder,
// a runtime with its input, every type registered and the project settings loaded. The scene is left to
// the benchmark, which may change settings first. The profile is cleared and removed after the runtime
// is gone, whichever way the benchmark leaves.
#include <filesystem>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"

namespace Vantage::Bench {

class ScratchProfile {
public:
    explicit ScratchProfile(const std::string& name);
    ~ScratchProfile();
    ScratchProfile(const ScratchProfile&) = delete;
    ScratchProfile& operator=(const ScratchProfile&) = delete;

private:
    std::filesystem::path folder_;
};

class GameRuntime {
public:
    explicit GameRuntime(const std::string& profileName);
    Engine::Runtime& rt() { return runtime_; }

private:
    // Declared in this order so the input goes first and the profile last.
    ScratchProfile profile_;
    Engine::Runtime runtime_;
    Engine::InputSystem input_;
};

} // namespace Vantage::Bench
