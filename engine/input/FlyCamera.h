#pragma once
// A free camera for looking around test scenes: the move axes fly it, the look axes turn it,
// Sprint makes it fast. Game cameras have their own rigs; this one is for content checks.
#include "engine/scene/SceneObject.h"

namespace Engine {

class FlyCamera : public Component {
    VANTAGE_COMPONENT("FlyCamera")
public:
    float speed = 10.f;       // metres per second
    float fastFactor = 4.f;   // while Sprint is held
    float lookSpeed = 120.f;  // degrees per second at full axis

    void OnFrame() override;

    template <class B>
    static void Describe(B& t) {
        t.Field("speed", &FlyCamera::speed);
        t.Field("fastFactor", &FlyCamera::fastFactor);
        t.Field("lookSpeed", &FlyCamera::lookSpeed);
    }

private:
    float yaw_ = 0.f;
    float pitch_ = 0.f;
    bool angleRead_ = false;
};

} // namespace Engine
