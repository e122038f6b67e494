#include "core/quality/QualityManager.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraManager.h"
#include "core/NotInitializedError.h"
#include "core/profile/BaseProfile.h"
#include "core/quality/WaitingPanelController.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Runtime.h"
#include "world/TrafficManager.h"
#include "world/TrafficSlider.h"

namespace Game {

namespace {

Engine::Scene* CurrentScene() {
    Engine::Runtime* rt = Engine::Runtime::Current();
    return rt ? &rt->scene() : nullptr;
}

Engine::Camera* RigCamera() {
    CameraManager* manager = CameraManager::Instance();
    return manager ? manager->RigCamera.get() : nullptr;
}

// The traffic manager may be missing (the menu has none); then only the stored count changes.
template <class Apply> void ApplyToTraffic(Apply apply) {
    try {
        apply(TrafficManager::Instance());
    } catch (const NotInitializedError&) {
    }
}

} // namespace

QualityManager::~QualityManager() {
    if (instance_ == this) instance_ = nullptr;
}

QualityManager& QualityManager::Instance() {
    if (!instance_) throw NotInitializedError("QualityManager");
    return *instance_;
}

void QualityManager::OnCreate() {
    if (!instance_) instance_ = this;
}

void QualityManager::OnStart() {
    SetQuality(QualityLevel(), FarClipPlane(), true);
}

void QualityManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

QualityLvls QualityManager::QualityLvl() {
    switch (QualityLevel()) {
    case MidQualityLevelIndex:
        return QualityLvls::Mid;
    case HighQualityLevelIndex:
        return QualityLvls::High;
    case UltraQualityLevelIndex:
        return QualityLvls::Ultra;
    default:
        return QualityLvls::Low;
    }
}

void QualityManager::ChangeQuality(QualityLvls lvl, bool setNow) {
    switch (lvl) {
    case QualityLvls::Low:
        return ChangeQuality(LowQualityLevelIndex, setNow);
    case QualityLvls::Mid:
        return ChangeQuality(MidQualityLevelIndex, setNow);
    case QualityLvls::High:
        return ChangeQuality(HighQualityLevelIndex, setNow);
    case QualityLvls::Ultra:
        return ChangeQuality(UltraQualityLevelIndex, setNow);
    }
}

int QualityManager::FarClipPlaneOf(int level) {
    switch (level) {
    case MidQualityLevelIndex:
        return MidQualityClipPlane;
    case HighQualityLevelIndex:
        return HighQualityClipPlane;
    case UltraQualityLevelIndex:
        return UltraQualityClipPlane;
    default:
        return LowQualityClipPlane;
    }
}

void QualityManager::ChangeQuality(int level, bool setNow) {
    if (level < MidQualityLevelIndex || level > UltraQualityLevelIndex) level = LowQualityLevelIndex;
    SetQuality(level, FarClipPlaneOf(level), setNow);
}

void QualityManager::SetQuality(int level, int farClip, bool change) {
    if (change) {
        if (WaitingPanelController* panel = WaitingPanelController::Instance()) {
            // The switch hitches: the panel is drawn first, the preset changes two frames later.
            panel->StartWaiting([level, farClip] {
                Engine::QualitySettings::SetQualityLevel(level);
                ChangeFog(false);
                if (Engine::Camera* camera = RigCamera()) camera->farClipPlane = static_cast<float>(farClip);
            });
        } else {
            Engine::QualitySettings::SetQualityLevel(level);
        }
    }
    ChangeTrafficDensity(level);
    SetQualityLevel(level);
    SetFarClipPlane(farClip);
    ApplyShaderLOD();
    updateQuality.Raise();
}

void QualityManager::ChangeTrafficDensity(int qualityLevel) {
    const bool low = qualityLevel == LowQualityLevelIndex;
    SetCountPedestrians(low ? LowQualityTrafficCount : CountPedestrians());
    SetCountVehicles(low ? LowQualityTrafficCount : CountVehicles());
}

void QualityManager::SetCountPedestrians(int value) {
    SetCountPedestriansStored(value);
    TrafficSlider::UpdteValue();
    // The live maximum takes the value as given; only the stored one is kept in range.
    ApplyToTraffic([value](TrafficManager& traffic) { traffic.MaxCountPedestrians = value; });
}

void QualityManager::SetCountVehicles(int value) {
    SetCountVehiclesStored(value);
    TrafficSlider::UpdteValue();
    ApplyToTraffic([value](TrafficManager& traffic) { traffic.MaxCountVehicles = value; });
}

void QualityManager::ChangeFog(bool disable) {
    Engine::Scene* scene = CurrentScene();
    if (!scene) return;
    Engine::RenderSettings& look = Engine::RenderSettings::Of(*scene);
    if (QualityLevel() == LowQualityLevelIndex || disable) {
        look.fog = false;
        return;
    }
    look.fog = true;
    look.fogMode = Engine::FogMode::Linear;
    look.fogStartDistance = 0.f;
    look.fogEndDistance = static_cast<float>(FarClipPlane()) * 0.5f;
}

void QualityManager::ApplyShaderLOD() {
    switch (QualityLevel()) {
    case MidQualityLevelIndex:
        m_ShaderLod = 700;
        break;
    case HighQualityLevelIndex:
        m_ShaderLod = 800;
        break;
    case UltraQualityLevelIndex:
        m_ShaderLod = 900;
        break;
    default:
        m_ShaderLod = 600;
        break;
    }
    Engine::QualitySettings::SetGlobalMaximumShaderLOD(m_ShaderLod);
}

void QualityManager::ChangeCameraCliping(float farClip) {
    Engine::Camera* camera = RigCamera();
    if (!camera) throw NotInitializedError("CameraManager");
    const int clip = static_cast<int>(std::trunc(farClip));
    camera->farClipPlane = static_cast<float>(clip);
    SetFarClipPlane(clip);
    ChangeFog(false);
}

int QualityManager::QualityLevel() {
    return BaseProfile::ResolveValue<int32_t>(QualityLevelKey, 9);
}
void QualityManager::SetQualityLevel(int value) {
    BaseProfile::StoreValue<int32_t>(value, QualityLevelKey);
}
int QualityManager::FarClipPlane() {
    return BaseProfile::ResolveValue<int32_t>(FarClipPlaneKey, 100);
}
void QualityManager::SetFarClipPlane(int value) {
    BaseProfile::StoreValue<int32_t>(value, FarClipPlaneKey);
}
int QualityManager::CountVehicles() {
    return BaseProfile::ResolveValue<int32_t>(CountVehiclesKey, 5);
}
void QualityManager::SetCountVehiclesStored(int value) {
    BaseProfile::StoreValue<int32_t>(std::clamp(value, MinCountVehicles, MaxCountVehicles), CountVehiclesKey);
}
int QualityManager::CountPedestrians() {
    return BaseProfile::ResolveValue<int32_t>(CountPedestriansKey, 5);
}
void QualityManager::SetCountPedestriansStored(int value) {
    BaseProfile::StoreValue<int32_t>(std::clamp(value, MinCountPedestrians, MaxCountPedestrians),
                                     CountPedestriansKey);
}

} // namespace Game
