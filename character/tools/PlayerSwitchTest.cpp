/*
 * Forwards the start and stop of a hero swap to the player manager and does nothing when there is
 * none.
 */
#include "character/tools/PlayerSwitchTest.h"

#include "character/player/PlayerManager.h"

namespace Game {

void PlayerSwitchTest::StartTest() {
    if (PlayerManager* manager = PlayerManager::Instance())
        manager->SwitchPlayer(NewPlayerPref.get());
}

void PlayerSwitchTest::StopTest() {
    if (PlayerManager* manager = PlayerManager::Instance()) manager->ResetPlayer();
}

} // namespace Game
