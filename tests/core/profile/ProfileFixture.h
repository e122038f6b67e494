#pragma once
// A world with the main-thread queue, and a fresh profile and settings store for each test.
#include <memory>
#include <string>

#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/BaseProfileExecutor.h"
#include "core/profile/ProfileTypes.h"
#include "core/timing/MainThreadExecuter.h"
#include "tests/support/Harness.h"

namespace ProfileTest {

class ProfileWorld {
public:
    ProfileWorld() {
        Game::RegisterProfileTypes();
        Game::BaseProfile::ResetState();
        Game::ResetSettings();
        Game::BaseProfileExecutor::awaken = false;
        executer = w.Create("executer")->AddComponent<Game::MainThreadExecuter>();
    }
    ~ProfileWorld() {
        Game::BaseProfile::ResetState();
        Game::ResetSettings();
        Game::BaseProfileExecutor::awaken = false;
    }

    // As a new process would find the profile: memory forgotten, the store reopened and loaded.
    void Restart() {
        Game::BaseProfile::ResetState();
        Game::ResetSettings();
        Game::BaseProfile::Load();
    }
    // Until the writer has queued everything and the queue has run it.
    void Drain() {
        Game::BaseProfile::WaitForWriter();
        for (int i = 0; i < 10000 && executer->QueuedCount() > 0; ++i)
            w.Step(1);
    }
    static std::string Stored(const std::string& key) {
        return Game::Settings().GetString("v1_3_" + key, "<absent>");
    }
    static int DirectoryLength() { return Game::Settings().GetInt("v1_3_SomeKeyLength", 0); }
    static std::string DirectoryEntry(int i) {
        return Game::Settings().GetString("v1_3_SomeKey" + std::to_string(i));
    }

    Engine::Testing::World w;
    Game::MainThreadExecuter* executer = nullptr;
};

} // namespace ProfileTest
