#pragma once
// Marks an object the camera never collides with, in every camera mode or only in the listed ones.
#include <vector>

#include "camera/modes/CameraModeType.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class IgnoreCollision : public Engine::Component {
    VANTAGE_COMPONENT("IgnoreCollision")
public:
    std::vector<CameraModes::Type> NeededCameraMods;

    // No list, or the current camera mode's type is listed.
    bool IsWorkingForCurrentCamera() const;

    template <class B> static void Describe(B& t) {
        t.Field("NeededCameraMods", &IgnoreCollision::NeededCameraMods);
    }
};

} // namespace Game
