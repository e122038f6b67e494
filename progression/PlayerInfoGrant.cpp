/*
 * Passes the authored type, amount and bonus flag to the live PlayerInfoManager, either at start
 * or on request.
 */
#include "progression/PlayerInfoGrant.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "progression/PlayerInfoManager.h"

namespace Game {

void PlayerInfoGrant::Grant() {
    PlayerInfoManager* values = PlayerInfoManager::Instance();
    // Without a manager the grant is logged and dropped; it isn't kept for a later try.
    if (!values) {
        Engine::Log::Error("PlayerInfoManager is not initialized", gameObject().name());
        return;
    }
    values->ChangeInfoValue(InfoType, Amount, UseVipBonus);
}

void PlayerInfoGrant::OnStart() {
    if (GrantOnStart) Grant();
}

} // namespace Game
