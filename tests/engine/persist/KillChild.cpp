// Started by KillDuringSaveTest: saves a growing counter in a loop and reports each value on
// stdout only after Save() has returned, until it is killed.
//   persist_kill_child FOLDER KEYS_PER_SAVE
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/persist/SettingsStore.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER KEYS_PER_SAVE\n", argv[0]);
        return 2;
    }
    const int keys = std::atoi(argv[2]);
    auto store = Engine::SettingsStore::Open(argv[1]);
    std::vector<std::string> names;
    for (int k = 0; k < keys; ++k)
        names.push_back("k" + std::to_string(k));
    for (int next = store->GetInt("counter", 0) + 1;; ++next) {
        for (const auto& name : names)
            store->SetInt(name, next);
        store->SetFloat("half", static_cast<float>(next) * 0.5f);
        store->SetString("text", "value-" + std::to_string(next));
        store->SetInt("counter", next);
        store->Save();
        char line[32];
        const int n = std::snprintf(line, sizeof line, "%d\n", next);
        if (write(STDOUT_FILENO, line, static_cast<size_t>(n)) != n) return 3;
    }
}
