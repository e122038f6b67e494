/*
 * Registers the component types of the player set-up with the engine's type registry, in a single
 * call.
 */
#include "character/player/PlayerSetupTypes.h"

#include "character/interaction/SuperKick.h"
#include "character/player/CloakPositionFixer.h"
#include "character/player/CloakResetter.h"
#include "character/player/Cloth.h"
#include "character/player/PlayerInitializer.h"
#include "character/player/PlayerManager.h"
#include "character/animation/AnimationController.h"
#include "character/body/SurfaceSensor.h"
#include "combat/WeaponController.h"
#include "engine/scene/ComponentType.h"
#include "items/StuffHelper.h"
#include "vehicles/DontGoThroughThings.h"

namespace Game {

// Register is a template over the component class, so adding a type takes its header above as well
// as a line here. The animation controller, surface sensor and weapon controller are included but
// not registered here.
void RegisterPlayerSetupTypes() {
    Engine::ComponentType::Register<PlayerManager>();
    Engine::ComponentType::Register<PlayerInitializer>();
    Engine::ComponentType::Register<CloakPositionFixer>();
    Engine::ComponentType::Register<CloakResetter>();
    Engine::ComponentType::Register<Cloth>();
    Engine::ComponentType::Register<StuffHelper>();
    Engine::ComponentType::Register<SuperKick>();
    Engine::ComponentType::Register<DontGoThroughThings>();
}

} // namespace Game
