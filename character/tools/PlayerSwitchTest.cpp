#include "character/tools/PlayerSwitchTest.h"

#include "character/player/PlayerManager.h"
#include "character/tools/PlayerManagerCalls.h"

namespace Game {

void PlayerSwitchTest::StartTest() {
    if (PlayerManager* manager = PlayerManager::Instance())
        Tools::SwitchPlayerOf(*manager, NewPlayerPref.get());
}

void PlayerSwitchTest::StopTest() {
    if (PlayerManager* manager = PlayerManager::Instance()) Tools::ResetPlayerOf(*manager);
}

} // namespace Game
