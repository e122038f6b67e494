/*
 * Adds the bridge component and the reward node to the engine's component registry.
 */
#include "core/bridge/BridgeTypes.h"

#include "core/bridge/Constant.h"
#include "engine/scene/ComponentType.h"
#include "progression/RewardNode.h"

namespace Game {

void RegisterBridgeTypes() {
    Engine::ComponentType::Register<Constant>();
    Engine::ComponentType::Register<RewardNode>();
}

} // namespace Game
