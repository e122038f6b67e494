/*
 * Decides whether the object's exemption from camera collision applies now, by looking up the
 * current camera mode's type in the component's list.
 */
#include "camera/modes/IgnoreCollision.h"

#include <algorithm>

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"

namespace Game {

bool IgnoreCollision::IsWorkingForCurrentCamera() const {
    if (NeededCameraMods.empty()) return true;
    const CameraManager* manager = CameraManager::Instance();
    const CameraMode* mode = manager ? manager->GetCurrentCameraMode() : nullptr;
    // A restricted exemption stays off while no mode is running.
    if (!mode) return false;
    return std::find(NeededCameraMods.begin(), NeededCameraMods.end(), mode->Type()) !=
           NeededCameraMods.end();
}

} // namespace Game
