/*
 * Flies and turns its object each frame from the virtual axes and buttons, keeping yaw and pitch
 * itself after reading them once from the transform.
 */
#include "engine/input/FlyCamera.h"

#include "engine/input/Input.h"
#include "engine/time/Clock.h"

namespace Engine {

void FlyCamera::OnFrame() {
    Transform& t = transform();
    if (!angleRead_) {
        Vector3 e = t.eulerAngles();
        // An angle of 350 becomes -10, which the -89..89 clamp below can take.
        pitch_ = e.x > 180.f ? e.x - 360.f : e.x;
        yaw_ = e.y;
        angleRead_ = true;
    }
    float dt = Time::unscaledDeltaTime();
    yaw_ += Input::GetAxis("Mouse X") * lookSpeed * dt;
    pitch_ = Math::Clamp(pitch_ - Input::GetAxis("Mouse Y") * lookSpeed * dt, -89.f, 89.f);
    t.SetRotation(Math::Euler(pitch_, yaw_, 0.f));
    Vector3 move = t.forward() * Input::GetAxis("Vertical") + t.right() * Input::GetAxis("Horizontal");
    if (Input::GetButton("Jump")) move += Math::Up;
    if (Input::GetButton("Crouch")) move -= Math::Up;
    float v = speed * (Input::GetButton("Sprint") ? fastFactor : 1.f);
    // Clamping the length keeps diagonal flight no faster than straight.
    t.SetPosition(t.position() + Math::ClampMagnitude(move, 1.f) * v * dt);
}

} // namespace Engine
