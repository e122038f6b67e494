/*
 * Registers the four utility components, including two that hold no data, since scene data may
 * name those as well.
 */
#include "core/utils/UtilityTypes.h"

#include "core/utils/GameManager.h"
#include "core/utils/Namespace.h"
#include "core/utils/TransformTweaker.h"
#include "engine/scene/ComponentType.h"

namespace Game {

void RegisterUtilityTypes() {
    Engine::ComponentType::Register<GameManager>();
    Engine::ComponentType::Register<TransformTweaker>();
    Engine::ComponentType::Register<Namespace>();
    Engine::ComponentType::Register<ActivateOnTriggerStayHack>();
}

} // namespace Game
