#pragma once
// How far the camera may stay behind its look-at point, and how much of the line from the target's
// head to that point is free. Asked by the camera modes every physics step.
#include <memory>
#include <optional>
#include <string>

#include "camera/config/CollisionConfig.h"
#include "camera/modes/ViewCollision.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Collider;
}

namespace Game {

class TargetCollision;
class SimpleCollision;
class SphericalCollision;
class VolumetricCollision;

class CameraCollision : public Engine::Component {
    VANTAGE_COMPONENT("CameraCollision")
public:
    static constexpr float DistanceToSwitchNearClipPlanes = 2.0f;
    static constexpr float LowDistanceNearClipPlanes = 0.07f;

    Engine::Ref<Engine::Camera> rigCamera;
    Engine::Ref<CollisionConfig> config;
    std::unique_ptr<TargetCollision> targetCollision;
    std::unique_ptr<SimpleCollision> simpleCollision;
    std::unique_ptr<VolumetricCollision> volumetricCollision;
    std::unique_ptr<SphericalCollision> sphericalCollision;
    bool Enabled = true;
    float standartNeapClipPlane = 0.f;
    float cameraNearClipPlanes = 0.f;

    CameraCollision();
    ~CameraCollision() override;

    // The last created service; when there is none, one is made on "CameraCollision" under the
    // "GameCamera" root, with its configuration beside it.
    static CameraCollision* Instance();

    void ProcessCollision(const Engine::Vector3& cameraTarget, const Engine::Vector3& targetHead,
                          const Engine::Vector3& dir, float distance, float& collisionTarget,
                          float& collisionDistance);
    void Enable(bool status) { Enabled = status; }
    void SetCollisionConfig(const std::string& modeName);
    ViewCollision* GetCollisionAlgorithm(const std::string& name) const;

    float GetRaycastTolerance() const;
    float GetClipSpeed() const;
    float GetTargetClipSpeed() const;
    float GetReturnSpeed() const;
    float GetReturnTargetSpeed() const;
    float GetHeadOffset() const;
    ViewCollision::CollisionClass GetCollisionClass(const Engine::Collider& collider) const;
    void ControllCameraNearClipPlanes(float collisionDistance);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    template <class B> static void Describe(B&) {}

private:
    Engine::Camera* RigCameraNow();

    std::optional<std::string> reportedAlgorithm_; // a missing algorithm is reported once, not every step
    static inline CameraCollision* instance_ = nullptr;
};

} // namespace Game
