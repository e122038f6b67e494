#pragma once
// What the camera manager calls on a mode. Core includes the manager's header but cannot link the
// camera library, so the manager sees the modes only through these pure operations: no mode code
// is then named (nor inlined on a guess) where the header is compiled.
#include <string>

#include "camera/modes/CameraModeType.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class CameraManager;
class CameraMode;

class CameraModeInterface : public Engine::Component {
public:
    virtual CameraModes::Type Type() const = 0;
    virtual void Init() = 0;
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
    virtual void SetCameraTarget(Engine::SceneObject* target) = 0;
    virtual void SetCameraConfigMode(const std::string& modeName) = 0;
    virtual void Reset() = 0;
    virtual void GameUpdate() = 0;
    virtual void FixedStepUpdate() = 0;
    virtual void PostUpdate() = 0;
    // Debug lines of the placed camera, when the rig's debug drawing asks for them.
    virtual void DebugDraw() = 0;

    virtual CameraMode* AsMode() = 0;

private:
    friend class CameraManager;
    // The manager's frame step: the input refill, then the mode's own frame step.
    virtual void FrameStep() = 0;
};

} // namespace Game
