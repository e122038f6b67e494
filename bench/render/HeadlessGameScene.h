#pragma once
// The game scene loaded headless at 1280 x 720 with a throw-away profile, as the render benchmarks draw it,
// and the timed loop they share.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Display.h"
#include "engine/runtime/Runtime.h"

namespace Vantage::Bench {

class HeadlessGameScene {
public:
    explicit HeadlessGameScene(const std::string& profileName);
    ~HeadlessGameScene();
    HeadlessGameScene(const HeadlessGameScene&) = delete;
    HeadlessGameScene& operator=(const HeadlessGameScene&) = delete;

    // Empty when the scene is up; else why not, for SkipWithError.
    const std::string& error() const { return error_; }
    Engine::Runtime& runtime() { return *runtime_; }
    void Step(int frames);
    // Renders, presents and waits for the GPU once per iteration; milliseconds per frame.
    double TimeFrames(benchmark::State& state);

private:
    std::filesystem::path profile_;
    std::unique_ptr<Engine::Display> display_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::string error_;
};

} // namespace Vantage::Bench
