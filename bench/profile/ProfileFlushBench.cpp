// The main thread's share of a profile flush of 1,000 changed keys: the copy taken when the flush
// starts, and each frame's run of queued writes (5 per frame, the last frame also commits).
// Target: every one of them under 2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/ProfileTypes.h"
#include "core/timing/MainThreadExecuter.h"
#include "engine/persist/Paths.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

namespace {

namespace fs = std::filesystem;
using Game::BaseProfile;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 1000;

struct Setup {
    fs::path folder = fs::temp_directory_path() / ("vantage-bench-profile-" + std::to_string(getpid()));
    Engine::Runtime runtime;
    Game::MainThreadExecuter* executer = nullptr;
    std::vector<std::string> keys;
    int round = 0;

    Setup() {
        Engine::Log::SetConsoleEnabled(false);
        fs::remove_all(folder);
        fs::create_directories(folder);
        Engine::Paths::SetProfileFolder(folder);
        Game::RegisterProfileTypes();
        BaseProfile::ResetState();
        Game::ResetSettings();
        BaseProfile::Load();
        executer = runtime.scene().CreateObject("executer")->AddComponent<Game::MainThreadExecuter>();
        for (int i = 0; i < kKeys; ++i)
            keys.push_back("group" + std::to_string(i % 37) + ".key" + std::to_string(i));
        Change();
        BaseProfile::MainThreadSerialize(); // every key already in the directory and the file
    }
    ~Setup() {
        BaseProfile::ResetState();
        Game::ResetSettings();
        Engine::Paths::SetProfileFolder({});
        fs::remove_all(folder);
    }
    // Mixed kinds, as the game's values are.
    void Change() {
        ++round;
        for (size_t i = 0; i < keys.size(); ++i) {
            switch (i % 4) {
            case 0:
                BaseProfile::StoreValue(round + static_cast<int>(i), keys[i]);
                break;
            case 1:
                BaseProfile::StoreValue(static_cast<float>(round) * 0.25f, keys[i]);
                break;
            case 2:
                BaseProfile::StoreValue("value-" + std::to_string(round), keys[i]);
                break;
            default:
                BaseProfile::StoreValue(std::vector<int32_t>{round, 1, 2, 3}, keys[i]);
                break;
            }
        }
    }
};

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double ThreadCpuMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The copy the main thread takes when a background flush starts.
void BM_FlushStartCopy(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        state.PauseTiming();
        s.Change();
        state.ResumeTiming();
        BaseProfile::ParallelThreadSerialize();
        state.PauseTiming();
        BaseProfile::WaitForWriter();
        s.executer->RunAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FlushStartCopy)->Unit(benchmark::kMillisecond);

// One flush's queued work as the frames run it: per-frame times (mean, 99th percentile, slowest) and
// the slowest frame that ran a commit.
void BM_FlushQueuedWritesPerFrame(benchmark::State& state) {
    Setup s;
    double commit = 0, total = 0;
    std::vector<double> times, cpuTimes;
    for (auto _ : state) {
        state.PauseTiming();
        s.Change();
        BaseProfile::ParallelThreadSerialize();
        BaseProfile::WaitForWriter();
        state.ResumeTiming();
        while (s.executer->QueuedCount() > 0) {
            const size_t pendingBefore = Game::Settings().PendingChanges();
            const double cpuStart = ThreadCpuMillis();
            const auto start = Clock::now();
            s.executer->OnFrame();
            const double ms = Millis(Clock::now() - start);
            cpuTimes.push_back(ThreadCpuMillis() - cpuStart);
            if (pendingBefore > 0 && Game::Settings().PendingChanges() == 0) commit = std::max(commit, ms);
            total += ms;
            times.push_back(ms);
        }
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    state.counters["p99_frame_cpu_ms"] = cpuTimes[cpuTimes.size() * 99 / 100];
    state.counters["slowest_frame_cpu_ms"] = cpuTimes.back();
    state.counters["frames_per_flush"] =
        static_cast<double>(times.size()) / static_cast<double>(state.iterations());
    state.counters["mean_frame_ms"] = total / static_cast<double>(times.size());
    state.counters["p99_frame_ms"] = times[times.size() * 99 / 100];
    state.counters["slowest_frame_ms"] = times.back();
    state.counters["slowest_commit_frame_ms"] = commit;
}
BENCHMARK(BM_FlushQueuedWritesPerFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// Off the main thread, for scale: encoding the 1,000 values.
void BM_EncodeThousandValues(benchmark::State& state) {
    Setup s;
    std::vector<BaseProfile::Value> values;
    for (const auto& k : s.keys)
        values.push_back(BaseProfile::GetValue<BaseProfile::Value>(k));
    for (auto _ : state)
        for (const auto& v : values)
            benchmark::DoNotOptimize(Game::GlobalComponent::ZarvoSerializier::JSONSerialize(v));
}
BENCHMARK(BM_EncodeThousandValues)->Unit(benchmark::kMillisecond);

} // namespace

namespace {
// For scale: one commit of N changed text entries of the settings store.
void BM_StoreCommit(benchmark::State& state) {
    Setup s;
    auto& store = Game::Settings();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i = 0; i < state.range(0); ++i)
            store.SetString("v1_3_" + s.keys[static_cast<size_t>(i)],
                            "{\"$content\":" + std::to_string(round) + "}");
        state.ResumeTiming();
        store.Save();
    }
}
BENCHMARK(BM_StoreCommit)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
