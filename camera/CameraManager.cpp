/*
 * Finds modes by type to switch to them or set their default configuration, and handles requests
 * about the rig's camera. A type without a mode ends in an exception, while an absent camera makes
 * the call do nothing or return false.
 */
#include "camera/CameraManager.h"

#include "camera/modes/CameraMode.h"

namespace Game {

CameraMode* CameraManager::SetMode(CameraModes::Type type, bool fastTranslation) {
    return SetMode(&GetCameraModeByType(type), fastTranslation);
}

CameraMode& CameraManager::GetCameraModeByType(CameraModes::Type type) const {
    auto it = cameraModes.find(type);
    // An entry whose reference has gone empty counts as not registered.
    if (it == cameraModes.end() || !it->second)
        throw std::out_of_range(std::string("Camera Manager not contains moode for '") +
                                CameraModes::ToString(type) + "' mode type.");
    return *it->second->AsMode();
}

void CameraManager::SetCameraStatus(bool status) {
    if (Engine::Camera* cam = RigCamera.get()) cam->gameObject().SetActive(status);
}

void CameraManager::SetDefaultConfiguration(CameraModes::Type type, const std::string& configuration) {
    GetCameraModeByType(type).DefaultConfiguration = configuration;
}

bool CameraManager::IsInCameraFrustrum(const Engine::Vector3& point) const {
    const Engine::Camera* cam = RigCamera.get();
    if (!cam) return false;
    const Engine::Vector3 v = cam->WorldToViewportPoint(point);
    // Viewport coordinates run from 0 to 1 across the screen, so (1, 0.5) on the edge fails, as
    // does (0.5, 0.5) with a negative z.
    return v.z > 0.f && v.x > 0.f && v.x < 1.f && v.y > 0.f && v.y < 1.f;
}

} // namespace Game
