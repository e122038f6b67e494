// Started by KillDuringFlushTest: stores a growing counter in many profile keys and flushes them,
// alternating background and immediate flushes, reporting each value on stdout only once its flush
// has been committed, until it is killed.
//   profile_kill_child FOLDER
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/profile/BaseProfile.h"
#include "core/profile/BaseProfileExecutor.h"
#include "core/profile/ProfileTypes.h"
#include "core/timing/MainThreadExecuter.h"
#include "engine/persist/Paths.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    Engine::Log::SetConsoleEnabled(false);
    Engine::Paths::SetProfileFolder(argv[1]);
    Game::RegisterProfileTypes();
    Engine::Runtime runtime;
    auto* executer = runtime.scene().CreateObject("executer")->AddComponent<Game::MainThreadExecuter>();
    runtime.scene().CreateObject("profile")->AddComponent<Game::BaseProfileExecutor>();

    using Game::BaseProfile;
    for (int next = BaseProfile::ResolveValue<int32_t>("counter", 0) + 1;; ++next) {
        for (int k = 0; k < 50; ++k)
            BaseProfile::StoreValue(next, "k" + std::to_string(k));
        BaseProfile::StoreValue("value-" + std::to_string(next) + " \xE4\xB8\xAD", "text");
        BaseProfile::StoreArray(std::vector<int32_t>(static_cast<size_t>(next % 4 + 1), next), "arr");
        BaseProfile::StoreValue(next, "counter");
        if (next % 3 == 0) {
            BaseProfile::MainThreadSerialize();
        } else {
            BaseProfile::ParallelThreadSerialize();
            BaseProfile::WaitForWriter();
            while (executer->QueuedCount() > 0)
                runtime.Step(1.f / 60);
        }
        char line[32];
        const int n = std::snprintf(line, sizeof line, "%d\n", next);
        if (write(STDOUT_FILENO, line, static_cast<size_t>(n)) != n) return 3;
    }
}
