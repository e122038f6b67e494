/*
 * Registers the progression components, the BlinkFade state behaviour under its own type name, and
 * the player values' step of the profile clear.
 */
#include "progression/ProgressionTypes.h"

#include "core/profile/BaseProfile.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/scene/ComponentType.h"
#include "progression/BlinkFade.h"
#include "progression/PlayerInfoGrant.h"
#include "progression/PlayerInfoManager.h"
#include "progression/StatBar.h"
#include "progression/StatText.h"
#include "progression/UpgradeManager.h"

namespace Game {

void RegisterProgressionTypes() {
    Engine::ComponentType::Register<PlayerInfoManager>();
    Engine::ComponentType::Register<PlayerInfoGrant>();
    Engine::ComponentType::Register<StatBar>();
    Engine::ComponentType::Register<StatText>();
    Engine::ComponentType::Register<UpgradeManager>();
    Engine::StateBehaviourRegistry::Register<BlinkFade>(BlinkFade::TypeName);
    // Only the function's address is handed over, so nothing is cleared here. ClearPlayerInfo is
    // static and checks for a live manager itself, which lets the step run without one.
    BaseProfile::SetClearStep(BaseProfile::ClearStep::PlayerInfo, &PlayerInfoManager::ClearPlayerInfo);
}

} // namespace Game
