// Started by StoredTypesTest, a fresh process each time, as the game starts:
//   profile_stored_types_child write FOLDER
//     stores a sample of every stored kind, half flushed in the background and half at once;
//   profile_stored_types_child read FOLDER SEED
//     first touches a few of the kinds (as code that runs before the profile loads might), then lets
//     the profile load, reads every sample in an order of its own with a default unlike the sample,
//     prints "ok INDEX" or "wrong INDEX" for each, and flushes what the reads stored.
// Exits 0 when every value read back intact.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/profile/BaseProfile.h"
#include "core/profile/BaseProfileExecutor.h"
#include "core/timing/MainThreadExecuter.h"
#include "engine/persist/Paths.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/core/profile/StoredSamples.h"

namespace {

using Game::BaseProfile;
using namespace ProfileTest;

struct Game_ {
    Engine::Runtime runtime;
    Game::MainThreadExecuter* executer = nullptr;
    Game_() {
        executer = runtime.scene().CreateObject("executer")->AddComponent<Game::MainThreadExecuter>();
        runtime.scene().CreateObject("profile")->AddComponent<Game::BaseProfileExecutor>(); // loads
    }
    void Drain() {
        BaseProfile::WaitForWriter();
        while (executer->QueuedCount() > 0)
            runtime.Step(1.f / 60);
    }
};

int Write() {
    Game_ game;
    ForEachKind([&]<class T>(int index) {
        BaseProfile::StoreValue(Sample<T>::Make(), KeyOf(index));
        if (index % 2 == 0) BaseProfile::ParallelThreadSerialize();
    });
    game.Drain();
    BaseProfile::MainThreadSerialize();
    std::puts("written");
    return 0;
}

int Read(unsigned seed) {
    std::mt19937 random(seed);
    ForEachKind([&]<class T>(int) {
        if constexpr (!std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_same_v<T, std::string>)
            if (random() % 2) Game::GlobalComponent::TypeOf<T>();
    });
    Game_ game;
    std::vector<std::function<bool()>> reads;
    std::vector<int> indices;
    ForEachKind([&]<class T>(int index) {
        reads.push_back(
            [index] { return BaseProfile::ResolveValue(KeyOf(index), T{}) == Sample<T>::Make(); });
        indices.push_back(index);
    });
    std::vector<size_t> order(reads.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), random);
    bool all = true;
    for (size_t i : order) {
        const bool ok = reads[i]();
        all &= ok;
        std::printf("%s %d\n", ok ? "ok" : "wrong", indices[i]);
    }
    BaseProfile::MainThreadSerialize();
    return all ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc < 3 || (mode != "write" && mode != "read") || (mode == "read" && argc != 4)) {
        std::fprintf(stderr, "usage: %s write FOLDER | read FOLDER SEED\n", argv[0]);
        return 2;
    }
    Engine::Log::SetMinimumConsoleLevel(Engine::LogLevel::Warning);
    Engine::Paths::SetProfileFolder(argv[2]);
    return mode == "write" ? Write() : Read(static_cast<unsigned>(std::stoul(argv[3])));
}
