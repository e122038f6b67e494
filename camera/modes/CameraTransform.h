#pragma once
// The pose a camera had when its mode changed, and the smoothing state that blends it into the new
// mode's pose. Header-only: the manager that uses it is included by core.
#include <cmath>

#include "camera/utils/SmoothDamp.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Game {

struct CameraTransform {
    static constexpr float kFovSmoothTime = 0.05f;
    static constexpr float kDoneEpsilon = 0.001f;

    Engine::Vector3 pos{0.f};
    Engine::Quaternion rot = Engine::Math::Identity();
    float fov = 60.f;
    Engine::Vector3 posVel{0.f};
    Engine::Vector3 rotVel{0.f}; // degrees per second, one per Euler axis
    float fovVel = 0.f;
    float timeout = 0.f;
    float speedRatio = 1.f;

    CameraTransform() = default;
    explicit CameraTransform(const Engine::Camera& camera)
        : pos(camera.transform().position()), rot(camera.transform().rotation()), fov(camera.fieldOfView) {}

    // Chases the pose the camera holds now and writes the blend back; true while still blending.
    bool Interpolate(Engine::Camera& camera, float speed, float timeMax, float dt) {
        Engine::Transform& t = camera.transform();
        const float smoothTime = speedRatio * speed;
        pos = Smooth::Damp(pos, t.position(), posVel, smoothTime, dt);

        const Engine::Vector3 e = Engine::Math::EulerAngles(rot);
        const Engine::Vector3 c = t.eulerAngles();
        const Engine::Vector3 a{Smooth::DampAngle(e.x, c.x, rotVel.x, smoothTime, dt),
                                Smooth::DampAngle(e.y, c.y, rotVel.y, smoothTime, dt),
                                Smooth::DampAngle(e.z, c.z, rotVel.z, smoothTime, dt)};
        if (!std::isnan(a.x) && !std::isnan(a.y) && !std::isnan(a.z)) rot = Engine::Math::Euler(a);
        // Drop the roll the per-axis blend can introduce.
        rot = Engine::Math::LookRotation(rot * Engine::Math::Forward, Engine::Vector3(0, 1, 0));

        fov = Smooth::Damp(fov, camera.fieldOfView, fovVel, kFovSmoothTime, dt);

        const bool finished = Engine::Math::SqrMagnitude(t.position() - pos) < kDoneEpsilon &&
                              Engine::Math::Angle(t.rotation(), rot) < kDoneEpsilon &&
                              std::fabs(fov - camera.fieldOfView) < kDoneEpsilon;
        timeout += dt;
        speedRatio = 1.f - Engine::Math::Clamp01(timeMax > 0.f ? timeout / timeMax : 1.f);
        t.SetPositionAndRotation(pos, rot);
        camera.fieldOfView = fov;
        return !finished;
    }
};

} // namespace Game
