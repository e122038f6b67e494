/*
 * Registers the concrete camera modes together with the collision, transparency and debug drawing
 * components in the engine's component type registry.
 */
#include "camera/modes/CameraModeTypes.h"

#include "camera/modes/CameraCollision.h"
#include "camera/modes/DeadCameraMode.h"
#include "camera/modes/FlyCameraMode.h"
#include "camera/modes/IgnoreCollision.h"
#include "camera/modes/ThirdPersonCameraModeBIG.h"
#include "camera/modes/TransparencyManager.h"
#include "camera/modes/TransparentCollision.h"
#include "camera/modes/VehicleCameraMode.h"
#include "camera/utils/CameraDebugDrawing.h"

namespace Game {

// Run this before loading scene data that names one of these components. Register is instantiated
// per class, so a new entry also needs its header included above for the complete type.
void RegisterCameraModeTypes() {
    Engine::ComponentType::Register<ThirdPersonCameraModeBIG>();
    Engine::ComponentType::Register<DeadCameraMode>();
    Engine::ComponentType::Register<FlyCameraMode>();
    Engine::ComponentType::Register<VehicleCameraMode>();
    Engine::ComponentType::Register<CameraCollision>();
    Engine::ComponentType::Register<TransparencyManager>();
    Engine::ComponentType::Register<IgnoreCollision>();
    Engine::ComponentType::Register<TransparentCollision>();
    Engine::ComponentType::Register<CameraDebugDrawing>();
}

} // namespace Game
