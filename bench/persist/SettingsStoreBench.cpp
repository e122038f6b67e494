// The profile flush: one Save() of 10,000 changed keys (target: under 100 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/persist/SettingsStore.h"
#include "engine/platform/Log.h"

namespace {

namespace fs = std::filesystem;

// Scratch folder that lives as long as the benchmark function. The process id keeps simultaneous
// runs apart, and the constructor clears leftovers of an earlier run with the same id. Declare it
// before the store, so the store is destroyed first and the folder removed after it.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("vantage-bench-persist-" + std::to_string(getpid()));
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

std::vector<std::string> MakeKeys(int count) {
    std::vector<std::string> keys;
    // The running number makes every key unique, while the remainder spreads them over 37 groups:
    // number 40 becomes settings.group3.key40.
    for (int i = 0; i < count; ++i)
        keys.push_back("settings.group" + std::to_string(i % 37) + ".key" + std::to_string(i));
    return keys;
}

// Every key already in the file, every value changed: updates of existing rows, mixed kinds.
void BM_SaveTenThousandChangedKeys(benchmark::State& state) {
    Folder folder;
    const auto keys = MakeKeys(static_cast<int>(state.range(0)));
    auto store = Engine::SettingsStore::Open(folder.path);
    int round = 0;
    // Every value depends on round, so each call changes all keys: key 0 goes from 0 to 1, key 1
    // from 0 to 0.25, key 2 from value-0 to value-1. A key keeps its kind, since that depends on
    // its index alone.
    auto change = [&] {
        for (size_t i = 0; i < keys.size(); ++i) {
            switch (i % 3) {
            case 0:
                store->SetInt(keys[i], round + static_cast<int>(i));
                break;
            case 1:
                store->SetFloat(keys[i], static_cast<float>(round) * 0.25f);
                break;
            default:
                store->SetString(keys[i], "value-" + std::to_string(round));
                break;
            }
        }
        ++round;
    };
    // Puts the rows in the file before timing starts; without this the first timed save would
    // insert instead of update.
    change();
    store->Save();
    for (auto _ : state) {
        // Setting the values is paused out, leaving Save() alone in the measure.
        state.PauseTiming();
        change();
        state.ResumeTiming();
        store->Save();
    }
    // A save that left changes pending or logged an error would give a meaningless time, so the
    // run is marked as failed.
    if (store->PendingChanges() != 0 || Engine::Log::ErrorCount() != 0) state.SkipWithError("save failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Wall-clock time, because waiting for the disk would not show up in CPU time.
BENCHMARK(BM_SaveTenThousandChangedKeys)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A first save into an empty file: all inserts.
void BM_SaveTenThousandNewKeys(benchmark::State& state) {
    Folder folder;
    const auto keys = MakeKeys(static_cast<int>(state.range(0)));
    auto store = Engine::SettingsStore::Open(folder.path);
    for (auto _ : state) {
        state.PauseTiming();
        // The deletion is saved on its own while timing is paused. Otherwise the timed save would
        // also carry the removal of the previous iteration's rows.
        store->DeleteAll();
        store->Save();
        for (size_t i = 0; i < keys.size(); ++i)
            store->SetInt(keys[i], static_cast<int>(i));
        state.ResumeTiming();
        store->Save();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveTenThousandNewKeys)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
