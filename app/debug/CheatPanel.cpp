/*
 * Draws debug buttons that run the cheats and repeat the player's set-up. The panel's callback
 * looks up the managers and the hero anew at each drawing and keeps no pointers in between, so it
 * follows a change of hero and shows a line of text where something is missing.
 */
#include "app/debug/CheatPanel.h"

#include <string>

#include <imgui.h>

#include "character/player/CheatManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "character/player/PlayerSetuper.h"
#include "character/tools/PlayerSetuperHelper.h"
#include "core/tools/DevelopmentBuild.h"
#include "engine/ui/DebugGui.h"

namespace Vantage {

namespace {

void CheatButtons() {
    Game::CheatManager* cheats = Game::CheatManager::Instance();
    if (!cheats) {
        ImGui::TextUnformatted("No cheats in this scene.");
        return;
    }
    int column = 0;
    for (const Engine::OperationInfo& op : cheats->type().operations()) {
        // Four buttons to a row: counts 1 to 3 stay on the line, and 4 starts a new one.
        if (column++ % 4) ImGui::SameLine();
        // Button returns true just for the frame of the click, so one click makes one call.
        if (ImGui::Button(op.name.c_str())) op.call(cheats->type().Self(cheats), {});
    }
}

// The set-up tool on the hero now played: hand him to the managers again, or set the controls up for him.
void SetupButtons() {
    Game::PlayerManager* players = Game::PlayerManager::Instance();
    Game::Player* hero = players ? players->Player.get() : nullptr;
    const Game::PlayerSetuperHelper* record = hero ? hero->GetComponent<Game::PlayerSetuperHelper>() : nullptr;
    if (!record) {
        ImGui::TextUnformatted("No hero with a set-up record.");
        return;
    }
    // A record implies a hero, and a hero implies players, so players needs no test of its own
    // here.
    const Game::PlayerSetuperHelper* defaults = players->GetDefaultHelper();
    ImGui::Text("%s: rope %s, flight %s, kick %s, %zu transformation panel(s)", hero->gameObject().name().c_str(),
                record->Rope ? "on" : "off", record->SuperFly ? "on" : "off", record->SuperKick ? "on" : "off",
                record->TransformationControlsPanels.size());
    if (ImGui::Button("SetUpManagers")) Game::PlayerSetuper::SetUpManagers(*record, nullptr);
    ImGui::SameLine();
    // Without a default record the hero's own stands in for it.
    if (ImGui::Button("SetUpUI")) Game::PlayerSetuper::SetUpUI(*record, defaults ? *defaults : *record, nullptr);
}

} // namespace

void RegisterCheatPanel(Engine::DebugGui& gui) {
    if (!Game::kDevelopmentBuild) return;
    gui.AddPanel(CheatPanelName, [] {
        CheatButtons();
        ImGui::Separator();
        ImGui::TextUnformatted("Player set-up");
        SetupButtons();
    });
}

} // namespace Vantage
