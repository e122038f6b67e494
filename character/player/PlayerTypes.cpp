/*
 * One call makes the hero, the managers and HUD parts around him and his weapons known to the
 * engine's registries, and hands the profile its step for clearing the player's faction relations.
 */
#include "character/player/PlayerTypes.h"

#include "camera/effects/EffectManager.h"
#include "character/factions/FactionsManager.h"
#include "character/interaction/ShootingAssistant.h"
#include "camera/effects/CameraEffectTypes.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/interaction/TargetManager.h"
#include "character/player/CheatManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerDieManager.h"
#include "combat/Explosion.h"
#include "combat/Weapon.h"
#include "combat/WeaponController.h"
#include "core/profile/BaseProfile.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/scene/ComponentType.h"
#include "progression/StatBar.h"
#include "progression/LevelManager.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/hud/DangerIndicator.h"
#include "ui/minimap/MiniMap.h"

namespace Game {

// Has to run before scene data naming these types is loaded. The camera effect types come from a
// registrar of their own.
void RegisterPlayerTypes() {
    Engine::ComponentType::Register<Player>();
    Engine::ComponentType::Register<CheatManager>();
    Engine::ComponentType::Register<LevelManager>();
    Engine::ComponentType::Register<StatBar>();
    RegisterCameraEffectTypes();
    Engine::ComponentType::Register<Weapons::Explosion>();
    Engine::ComponentType::Register<DangerIndicator>();
    Engine::ComponentType::Register<MiniMap>();
    Engine::ComponentType::Register<ControlsPanelManager>();
    Engine::ComponentType::Register<TargetManager>();
    Engine::ComponentType::Register<PlayerInteractionsManager>();
    Engine::ComponentType::Register<WeaponController>();
    Engine::ComponentType::Register<PlayerDieManager>();
    Engine::ComponentType::Register<FactionsManager>();
    Engine::ComponentType::Register<Weapons::Weapon>();
    Engine::ComponentType::Register<Weapons::RangedWeapon>();
    // An animator state behaviour is not a component, so it goes into a separate registry, under
    // its TypeName.
    Engine::StateBehaviourRegistry::Register<ShootingAssistant>(ShootingAssistant::TypeName);
    // Nothing is cleared here: only the function is handed over, filed under the PlayerRelations
    // step.
    BaseProfile::SetClearStep(BaseProfile::ClearStep::PlayerRelations, &FactionsManager::ClearPlayerRelations);
}

} // namespace Game
