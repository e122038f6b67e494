/*
 * Readies an effect: not playing, with the manager's camera, or none without a manager.
 */
#include "camera/effects/CameraEffect.h"

#include "camera/CameraManager.h"

namespace Game {

void CameraEffect::Init() {
    Playing = false;
    CameraManager* rig = CameraManager::Instance();
    rigCamera = rig ? rig->RigCamera.get() : nullptr;
}

} // namespace Game
