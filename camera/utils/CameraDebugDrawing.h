#pragma once
// The camera rig's debug drawing service: while Enabled (the modes switch it on when they start) and the
// engine's debug drawing is on, the current mode draws its debug lines each frame once the camera is placed.
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class CameraDebugDrawing : public Engine::Component {
    VANTAGE_COMPONENT("CameraDebugDrawing")
public:
    bool Enabled = false;

    ~CameraDebugDrawing() override;
    // The registered service, else the first in the scene, else a new one under the rig's root.
    static CameraDebugDrawing* Instance();
    // The registered service or none; never makes one.
    static CameraDebugDrawing* Current() { return instance_; }

    void OnCreate() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) { t.Field("Enabled", &CameraDebugDrawing::Enabled); }

private:
    static inline CameraDebugDrawing* instance_ = nullptr;
};

} // namespace Game
