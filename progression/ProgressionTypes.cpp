#include "progression/ProgressionTypes.h"

#include "core/profile/BaseProfile.h"
#include "engine/scene/ComponentType.h"
#include "progression/PlayerInfoManager.h"

namespace Game {

void RegisterProgressionTypes() {
    Engine::ComponentType::Register<PlayerInfoManager>();
    BaseProfile::SetClearStep(BaseProfile::ClearStep::PlayerInfo, &PlayerInfoManager::ClearPlayerInfo);
}

} // namespace Game
