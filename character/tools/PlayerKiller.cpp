/*
 * Watches a key in each frame and also offers the kill as an operation to bind; both end in
 * KillPlayer, and the development flag affects the button alone, not the key.
 */
#include "character/tools/PlayerKiller.h"

#include "character/player/PlayerManager.h"
#include "core/tools/DevelopmentBuild.h"
#include "engine/input/Input.h"

namespace Game {

void PlayerKiller::OnCreate() {
    ShowKillButtonFor(kDevelopmentBuild);
}

void PlayerKiller::OnFrame() {
    if (Engine::Input::GetKeyDown(KillKey)) KillPlayer();
}

void PlayerKiller::ShowKillButtonFor(bool developmentBuild) {
    if (Engine::SceneObject* button = KillButton.get()) button->SetActive(developmentBuild);
}

void PlayerKiller::KillPlayer() {
    PlayerManager* manager = PlayerManager::Instance();
    if (!manager) return;
    // Without a manager or a target nothing happens.
    if (HitEntity* target = manager->PlayerAsTarget()) target->Die();
}

} // namespace Game
