#pragma once
// A world with the main-thread queue and a fresh profile and settings store, as the player's values
// find them at start-up.
#include <string>

#include <nlohmann/json.hpp>

#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/BaseProfileExecutor.h"
#include "core/profile/ProfileTypes.h"
#include "core/timing/MainThreadExecuter.h"
#include "progression/PlayerInfoManager.h"
#include "progression/ProgressionTypes.h"
#include "tests/support/Harness.h"
#include "ui/game/GameScreenTypes.h"

namespace ProgressionTest {

inline void ForgetProfile() {
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
    Game::BaseProfileExecutor::awaken = false;
}

class ValuesWorld {
public:
    ValuesWorld() {
        Game::RegisterProfileTypes();
        Game::RegisterProgressionTypes();
        Game::RegisterGameScreenTypes();
        ForgetProfile();
        executer = w.Create("Executer")->AddComponent<Game::MainThreadExecuter>();
    }
    ~ValuesWorld() {
        Game::BaseProfile::WaitForWriter();
        w.scene().Clear();
        ForgetProfile();
    }

    Game::PlayerInfoManager* AddManager() {
        return w.Create("PlayerInfo")->AddComponent<Game::PlayerInfoManager>();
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
        for (int i = 0; i < 1000 && executer->QueuedCount() > 0; ++i) w.Step(1);
    }
    // The number the settings store holds for a value of the player, as text.
    static std::string Stored(Game::PlayerInfoType type) {
        const std::string text =
            Game::Settings().GetString("v1_3_" + Game::PlayerInfoManager::InfoKey(type), "<absent>");
        const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        // Scalars are written tagged with their type: {"$content": 700, "$type": "int"}.
        if (j.is_object() && j.value("$type", "") == "int") return j["$content"].dump();
        return text;
    }

    Engine::Testing::World w;
    Game::MainThreadExecuter* executer = nullptr;
};

} // namespace ProgressionTest
