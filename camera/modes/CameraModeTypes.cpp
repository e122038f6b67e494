#include "camera/modes/CameraModeTypes.h"

#include "camera/modes/CameraCollision.h"
#include "camera/modes/FlyCameraMode.h"
#include "camera/modes/IgnoreCollision.h"
#include "camera/modes/ThirdPersonCameraModeBIG.h"
#include "camera/modes/TransparencyManager.h"
#include "camera/modes/TransparentCollision.h"

namespace Game {

void RegisterCameraModeTypes() {
    Engine::ComponentType::Register<ThirdPersonCameraModeBIG>();
    Engine::ComponentType::Register<FlyCameraMode>();
    Engine::ComponentType::Register<CameraCollision>();
    Engine::ComponentType::Register<TransparencyManager>();
    Engine::ComponentType::Register<IgnoreCollision>();
    Engine::ComponentType::Register<TransparentCollision>();
}

} // namespace Game
