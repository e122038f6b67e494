// Obstacles and how the navigation system carves them into the mesh.
#include "engine/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float kYawThreshold = 1.f; // degrees

// Only the heading is kept; pitch and roll do not affect the carved shape.
float YawOf(const Transform& t) {
    return Math::YawRadians(t.forward()) * Math::Rad2Deg;
}

} // namespace

void NavMeshObstacle::OnEnable() {
    scene().System<NavigationSystem>().Enrol(*this);
}

void NavMeshObstacle::OnDisable() {
    if (system_) system_->Leave(*this);
}

void NavigationSystem::Enrol(NavMeshObstacle& obstacle) {
    // Enrolling twice must not list the obstacle twice, or each update would process it two times
    // and its still time would run fast.
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end())
        obstacles_.push_back(&obstacle);
    obstacle.system_ = this;
    // Makes the next update take the current pose as a fresh start.
    obstacle.seen_ = false;
}

void NavigationSystem::Leave(NavMeshObstacle& obstacle) {
    // The hole goes first, while its reference is known; erasing the pointer then keeps
    // UpdateObstacles from visiting an obstacle that has left.
    if (obstacle.carveRef_ && mesh_) mesh_->Remove(obstacle.carveRef_);
    obstacle.carveRef_ = 0;
    std::erase(obstacles_, &obstacle);
    obstacle.system_ = nullptr;
}

// Keeps two poses per obstacle: the rest pose drives the stillness timer, and the carved pose
// tells whether the existing hole is out of date.
void NavigationSystem::UpdateObstacles(float dt) {
    if (!mesh_) return;
    for (NavMeshObstacle* o : obstacles_) {
        const Transform& t = o->transform();
        const Vector3 position = t.TransformPoint(o->center);
        const float yaw = YawOf(t);
        // DeltaAngle handles the wrap, so yaws of 359 and 0.5 are 1.5 degrees apart.
        const auto movedFrom = [&](const Vector3& p, float y) {
            return Math::Distance(p, position) > o->carvingMoveThreshold ||
                   std::fabs(Math::DeltaAngle(y, yaw)) > kYawThreshold;
        };
        if (!o->seen_) {
            // Something placed in the scene counts as standing still from the start.
            o->seen_ = true;
            o->restPosition_ = position;
            o->restYaw_ = yaw;
            o->stillTime_ = o->carvingTimeToStationary;
        } else if (movedFrom(o->restPosition_, o->restYaw_)) {
            // The rest pose moves only once the threshold is exceeded, so slow drift adds up
            // instead of passing unnoticed.
            o->restPosition_ = position;
            o->restYaw_ = yaw;
            o->stillTime_ = 0;
        } else {
            o->stillTime_ += dt;
        }
        const bool want =
            o->carving && (!o->carveOnlyStationary || o->stillTime_ >= o->carvingTimeToStationary);
        // An obstacle that carves while moving is removed here and added again below in the same
        // pass. One that carves only when stationary loses its hole until the timer has run out.
        if (o->carveRef_ && (!want || movedFrom(o->carvedPosition_, o->carvedYaw_))) {
            mesh_->Remove(o->carveRef_);
            o->carveRef_ = 0;
        }
        if (!o->carveRef_ && want) {
            // The mesh already keeps agentRadius from walls; carved holes must keep the same margin.
            const Vector3 scale = t.lossyScale();
            const float margin = settings_.agentRadius;
            if (o->shape == NavMeshObstacleShape::Box) {
                // Size 2 at scale 3 gives a half extent of 3, and a margin of 0.5 widens it to 3.5
                // horizontally. fabs keeps mirrored scales positive.
                const Vector3 half = Math::Scale(o->size, scale) * 0.5f;
                o->carveRef_ = mesh_->AddBox(
                    position, {std::fabs(half.x) + margin, std::fabs(half.y), std::fabs(half.z) + margin},
                    yaw);
            } else {
                // The larger horizontal scale makes the circle cover an unevenly scaled obstacle.
                const float r = o->radius * std::max(std::fabs(scale.x), std::fabs(scale.z)) + margin;
                const float h = o->height * std::fabs(scale.y);
                o->carveRef_ = mesh_->AddCylinder(position - Vector3(0, h * 0.5f, 0), r, h);
            }
            o->carvedPosition_ = position;
            o->carvedYaw_ = yaw;
        }
    }
    mesh_->Update();
}

} // namespace Engine
