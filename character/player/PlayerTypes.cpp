#include "character/player/PlayerTypes.h"

#include "camera/effects/CameraEffectTypes.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/interaction/TargetManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerDieManager.h"
#include "combat/Explosion.h"
#include "combat/WeaponController.h"
#include "engine/scene/ComponentType.h"
#include "progression/StatBar.h"
#include "progression/LevelManager.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/hud/DangerIndicator.h"
#include "ui/minimap/MiniMap.h"

namespace Game {

void RegisterPlayerTypes() {
    Engine::ComponentType::Register<Player>();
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
}

} // namespace Game
