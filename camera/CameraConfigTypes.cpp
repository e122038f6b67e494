/*
 * Passes the camera's component classes to the engine's type registry one at a time, then lets
 * RegisterConfigJsonTypes add its own. No component is created here; the classes are only template
 * arguments, so their full definitions have to be included.
 */
#include "camera/CameraConfigTypes.h"

#include "camera/CameraManager.h"
#include "camera/config/CarConfig.h"
#include "camera/config/CollisionConfig.h"
#include "camera/config/ConfigJson.h"
#include "camera/config/DeadConfig.h"
#include "camera/config/FlyConfig.h"
#include "camera/config/ThirdPersonConfigBIG.h"
#include "camera/input/InputManager.h"
#include "camera/input/ThirdPersonInput.h"

namespace Game {

void RegisterCameraConfigTypes() {
    Engine::ComponentType::Register<CarConfig>();
    Engine::ComponentType::Register<ThirdPersonConfigBIG>();
    Engine::ComponentType::Register<FlyConfig>();
    Engine::ComponentType::Register<CollisionConfig>();
    Engine::ComponentType::Register<DeadConfig>();
    Engine::ComponentType::Register<InputManager>();
    Engine::ComponentType::Register<ThirdPersonInput>();
    Engine::ComponentType::Register<CameraManager>();
    // Defined in CameraManager.h, hence no include of its own.
    Engine::ComponentType::Register<CameraTrigger>();
    RegisterConfigJsonTypes();
}

} // namespace Game
