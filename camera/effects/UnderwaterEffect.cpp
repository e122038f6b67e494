#include "camera/effects/UnderwaterEffect.h"

#include "camera/CameraManager.h"
#include "core/quality/QualityManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/Clock.h"

namespace Game {

UnderwaterEffect::~UnderwaterEffect() {
    if (instance_ == this) instance_ = nullptr;
}

UnderwaterEffect* UnderwaterEffect::Instance() {
    if (!instance_)
        if (Engine::Runtime* rt = Engine::Runtime::Current())
            instance_ = rt->scene().FindObjectOfType<UnderwaterEffect>();
    return instance_;
}

void UnderwaterEffect::OnCreate() {
    instance_ = this;
    noramalColor = Engine::RenderSettings::Of(scene()).fogColor;
}

void UnderwaterEffect::OnStart() {
    Camera();
}

void UnderwaterEffect::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

Engine::Camera* UnderwaterEffect::Camera() {
    if (!gameCamera)
        if (CameraManager* rig = CameraManager::Instance()) gameCamera = rig->RigCamera.get();
    return gameCamera.get();
}

void UnderwaterEffect::OnFrame() {
    // Frames shorter than the physics step may have no step at all: they keep the view as it is rather
    // than flicker it off for want of a depth nobody could give.
    const double physicsTime = Engine::Time::fixedTime();
    if (physicsTime == lastPhysicsTime_) return;
    lastPhysicsTime_ = physicsTime;
    Engine::Camera* cam = Camera();
    if (!cam) return;
    if (depth >= cam->transform().position().y + kSurfaceMargin)
        EnableEffect();
    else
        DisableEffect();
    // Used up: the sensor gives it again on every physics step while the hero touches water.
    depth = kNoDepth;
}

void UnderwaterEffect::EnableEffect() {
    if (effectEnabled) return;
    Engine::RenderSettings& look = Engine::RenderSettings::Of(scene());
    look.fog = true;
    look.fogMode = Engine::FogMode::Linear;
    look.fogEndDistance = FogStartDistance;
    look.fogStartDistance = FogStartDistance * kFogStartShare;
    look.fogColor = FogColor;
    if (Engine::Camera* cam = Camera()) {
        savedClear_ = cam->clearFlags;
        savedBackground_ = cam->backgroundColor;
        cam->clearFlags = Engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = FogColor;
    }
    effectEnabled = true;
}

void UnderwaterEffect::DisableEffect() {
    if (!effectEnabled) return;
    Engine::RenderSettings::Of(scene()).fogColor = noramalColor;
    QualityManager::ChangeFog(false);
    // The camera gets back what the scene gave it, a sky or its own colour.
    if (Engine::Camera* cam = Camera()) {
        cam->clearFlags = savedClear_;
        cam->backgroundColor = savedBackground_;
    }
    effectEnabled = false;
}

} // namespace Game
