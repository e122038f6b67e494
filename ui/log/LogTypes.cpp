/*
 * Makes the log manager and the timed sender known to the engine's component registry in one call.
 */
#include "ui/log/LogTypes.h"

#include "engine/scene/ComponentType.h"
#include "ui/log/InGameLogManager.h"
#include "ui/log/InGameLogSender.h"

namespace Game {

void RegisterLogTypes() {
    Engine::ComponentType::Register<GlobalComponent::InGameLogManager>();
    Engine::ComponentType::Register<GlobalComponent::InGameLogSender>();
}

} // namespace Game
