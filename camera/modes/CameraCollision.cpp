/*
 * Works out how far the camera may stay from its look-at point, using a target check and a
 * distance algorithm that the configuration selects by name. OnCreate builds the algorithms around
 * one shared CollisionConfig, and OnStart then reads the normal near clip plane from it.
 * ProcessCollision finds the free share of the head-to-target line, casts from the point this
 * gives, and lets the resulting distance choose the near clip plane. A static pointer holds the
 * current service, and Instance finds or builds one when it is empty.
 */
#include "camera/modes/CameraCollision.h"

#include "camera/CameraManager.h"
#include "camera/modes/CameraInstance.h"
#include "camera/modes/SimpleCollision.h"
#include "camera/modes/SphericalCollision.h"
#include "camera/modes/TargetCollision.h"
#include "camera/modes/VolumetricCollision.h"
#include "engine/platform/Log.h"

namespace Game {

CameraCollision::CameraCollision() = default;

// Defined here because the header only forward-declares the algorithm classes, and unique_ptr
// needs the complete types to delete them.
CameraCollision::~CameraCollision() {
    // A newer service may have taken over the pointer in its OnCreate; the comparison keeps an
    // older one from clearing it.
    if (instance_ == this) instance_ = nullptr;
}

CameraCollision* CameraCollision::Instance() {
    if (instance_) return instance_;
    if (Engine::Runtime* rt = Engine::Runtime::Current())
        if (auto* found = rt->scene().FindObjectOfType<CameraCollision>()) return instance_ = found;
    Engine::SceneObject* root = CameraInstance::GetCameraRoot();
    if (!root) return nullptr;
    Engine::SceneObject* holder = root->scene().CreateObject("CameraCollision", root);
    // The configuration is added before the service so that OnCreate finds it with GetComponent
    // and need not add its own.
    holder->AddComponent<CollisionConfig>();
    return holder->AddComponent<CameraCollision>();
}

void CameraCollision::OnCreate() {
    instance_ = this;
    Enabled = true;
    if (CameraManager* manager = CameraManager::Instance()) rigCamera = manager->RigCamera;
    CollisionConfig* cfg = GetComponent<CollisionConfig>();
    // Without its configuration the service could answer nothing at all.
    if (!cfg) cfg = gameObject().AddComponent<CollisionConfig>();
    config = cfg;
    targetCollision = std::make_unique<TargetCollision>(cfg);
    simpleCollision = std::make_unique<SimpleCollision>(cfg);
    sphericalCollision = std::make_unique<SphericalCollision>(cfg);
    volumetricCollision = std::make_unique<VolumetricCollision>(cfg);
}

void CameraCollision::OnStart() {
    // Read once at start: a later SetCollisionConfig does not by itself change the plane that
    // ControllCameraNearClipPlanes returns to.
    standartNeapClipPlane = config ? config->GetFloat("NearClipPlane") : 0.f;
    cameraNearClipPlanes = standartNeapClipPlane;
    if (Engine::Camera* cam = RigCameraNow()) cam->nearClipPlane = standartNeapClipPlane;
}

void CameraCollision::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

Engine::Camera* CameraCollision::RigCameraNow() {
    // The service may be made before the rig: take its camera once there is one.
    if (!rigCamera)
        if (CameraManager* manager = CameraManager::Instance()) rigCamera = manager->RigCamera;
    return rigCamera.get();
}

void CameraCollision::SetCollisionConfig(const std::string& modeName) {
    if (CollisionConfig* cfg = config.get()) cfg->SetCameraMode(modeName);
}

// Matches the exact, case-sensitive name. The pointer stays owned by the service, and callers must
// handle null for other names.
ViewCollision* CameraCollision::GetCollisionAlgorithm(const std::string& name) const {
    if (name == "Simple") return simpleCollision.get();
    if (name == "Spherical") return sphericalCollision.get();
    if (name == "Volumetric") return volumetricCollision.get();
    return nullptr;
}

void CameraCollision::ProcessCollision(const Engine::Vector3& cameraTarget, const Engine::Vector3& targetHead,
                                       const Engine::Vector3& dir, float distance, float& collisionTarget,
                                       float& collisionDistance) {
    CollisionConfig* cfg = config.get();
    if (Enabled && cfg) {
        collisionTarget = targetCollision->CalculateTarget(targetHead, cameraTarget);
        const std::string name = cfg->GetSelection("CollisionAlgorithm").value_or("");
        // A share of 1 casts from cameraTarget, 0 from the head. With cameraTarget at height 1,
        // the head at height 2 and a share of 0.25, the cast starts at 1 * 0.25 + 2 * 0.75 = 1.75.
        const Engine::Vector3 origin = cameraTarget * collisionTarget + targetHead * (1.f - collisionTarget);
        if (ViewCollision* algorithm = GetCollisionAlgorithm(name)) {
            distance = algorithm->Process(origin, dir, distance);
        } else if (name != reportedAlgorithm_) {
            // The optional starts without a value, so the first unknown name differs from it and
            // is logged. The requested distance then passes through unshortened.
            reportedAlgorithm_ = name;
            Engine::Log::Error("CameraCollision: no collision algorithm named '" + name + "'",
                               gameObject().name());
        }
    } else {
        // Switched off, the whole line counts as free and the requested distance is returned, but
        // the near clip plane below still follows that distance.
        collisionTarget = 1.f;
    }
    collisionDistance = distance;
    ControllCameraNearClipPlanes(distance);
}

void CameraCollision::ControllCameraNearClipPlanes(float collisionDistance) {
    // A distance of exactly 2 still gets the normal plane, while 1.9 gets 0.07, so that geometry
    // close to the camera is not cut away.
    const float c = collisionDistance >= DistanceToSwitchNearClipPlanes ? standartNeapClipPlane
                                                                        : LowDistanceNearClipPlanes;
    // Exact float comparison works here because both sides are copies of stored values, not
    // results of arithmetic.
    if (c == cameraNearClipPlanes) return;
    if (Engine::Camera* cam = RigCameraNow()) cam->nearClipPlane = c;
    cameraNearClipPlanes = c;
}

// This getter and the ones below return 0 without a configuration, so callers need not check for
// it.
float CameraCollision::GetRaycastTolerance() const {
    return config ? config->GetFloat("RaycastTolerance") : 0.f;
}
float CameraCollision::GetClipSpeed() const {
    return config ? config->GetFloat("ClipSpeed") : 0.f;
}
float CameraCollision::GetTargetClipSpeed() const {
    return config ? config->GetFloat("TargetClipSpeed") : 0.f;
}
float CameraCollision::GetReturnSpeed() const {
    return config ? config->GetFloat("ReturnSpeed") : 0.f;
}
float CameraCollision::GetReturnTargetSpeed() const {
    return config ? config->GetFloat("ReturnTargetSpeed") : 0.f;
}
float CameraCollision::GetHeadOffset() const {
    return config ? config->GetFloat("HeadOffset") : 0.f;
}

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const Engine::Collider& collider) const {
    const CollisionConfig* cfg = config.get();
    const std::string ignore = cfg ? cfg->GetString("IgnoreCollisionTag").value_or("") : "";
    const std::string transparent = cfg ? cfg->GetString("TransparentCollisionTag").value_or("") : "";
    return ViewCollision::GetCollisionClass(collider, ignore, transparent);
}

} // namespace Game
