/*
 * Keeps one debug drawing component registered in a static pointer, found or created on first
 * demand and cleared when that component goes away.
 */
#include "camera/utils/CameraDebugDrawing.h"

#include "camera/modes/CameraInstance.h"

namespace Game {

CameraDebugDrawing::~CameraDebugDrawing() {
    // Only the registered component clears the pointer, so destroying a second one leaves the
    // service in place.
    if (instance_ == this) instance_ = nullptr;
}

CameraDebugDrawing* CameraDebugDrawing::Instance() {
    if (instance_) return instance_;
    if (Engine::Runtime* rt = Engine::Runtime::Current())
        if (auto* found = rt->scene().FindObjectOfType<CameraDebugDrawing>()) return instance_ = found;
    return instance_ = CameraInstance::CreateInstance<CameraDebugDrawing>("DebugDrawing");
}

void CameraDebugDrawing::OnCreate() {
    if (!instance_) instance_ = this;
}

void CameraDebugDrawing::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

} // namespace Game
