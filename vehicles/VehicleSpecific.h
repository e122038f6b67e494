/*
 * Carries per-model values for other code to read; its only logic is the choice of a skeleton for
 * the player. Authored members pass through the field description, while three working members
 * stay out of it and start from their defaults. The player's own skeletons are optional and give
 * way to the shared ones when unset.
 */
#pragma once
// A model's own data: its identifier, the driver skeletons and seat placements, its size, its radio and
// the forces the traffic drives it with. The body names one template of it; while the player drives, a
// pooled copy of it hangs under the controller.
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/VehicleList.h"

namespace Game::Vehicle {

class VehicleSpecific : public Engine::Component {
    VANTAGE_COMPONENT("VehicleSpecific")
public:
    static constexpr float kDefaultMaxHeight = 2.f;

    VehicleList Name = VehicleList::None;
    Engine::Ref<Engine::SceneObject> Skeleton;
    Engine::Ref<Engine::SceneObject> SkeletonDead;
    Engine::Vector3 DriverStatusPosition{0.f};
    Engine::Vector3 DriverStatusRotation{0.f};
    Engine::Ref<Engine::SceneObject> PlayerOnlySkeleton;
    Engine::Ref<Engine::SceneObject> PlayerOnlyDeadSkeleton;
    // Unlike the skeletons, the player's seat placement has no fallback here: left unset it reads
    // as zero, not as DriverStatusPosition.
    Engine::Vector3 PlayerDriverStatusPosition{0.f};
    Engine::Vector3 PlayerDriverStatusRotation{0.f};
    bool ShowDriverStatusesPoint = false;
    // This ref and the next two members are not described below, so they hold working state and
    // not authored data.
    Engine::Ref<Engine::SceneObject> playerSkeletonInHierarchy;
    Engine::Ref<Engine::SceneObject> skeletonInHierarchy;
    bool skeletonsFound = false;
    float MaxLength = 3.f;
    float MaxHeight = kDefaultMaxHeight;
    float MaxWidth = 2.5f;
    bool HasRadio = true;
    int PullForce = 300000;
    int EngineTorque = 10000;
    int RotateForce = 10000;
    float BrakeTorque = 50.f;
    int SteerMaxAngle = 60;
    Engine::Vector3 ArrowPosOffset{0.f};

    // The player's own skeleton if one is set, else the shared one; null when neither is set.
    Engine::SceneObject* PlayerSkeleton() const {
        return PlayerOnlySkeleton ? PlayerOnlySkeleton.get() : Skeleton.get();
    }
    // Chosen separately from the living skeleton, so a model may override just one of the two.
    Engine::SceneObject* PlayerDeadSkeleton() const {
        return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton.get() : SkeletonDead.get();
    }

    // Only forwards, which leaves the full list callable under a name of its own.
    template <class B> static void Describe(B& t) { DescribeSpecific(t); }
    template <class B> static void DescribeSpecific(B& t) {
        // Each string is the name its member is described under; a new authored member needs a
        // line here as well as its declaration.
        t.Field("Name", &VehicleSpecific::Name);
        t.Field("Skeleton", &VehicleSpecific::Skeleton);
        t.Field("SkeletonDead", &VehicleSpecific::SkeletonDead);
        t.Field("DriverStatusPosition", &VehicleSpecific::DriverStatusPosition);
        t.Field("DriverStatusRotation", &VehicleSpecific::DriverStatusRotation);
        t.Field("PlayerOnlySkeleton", &VehicleSpecific::PlayerOnlySkeleton);
        t.Field("PlayerOnlyDeadSkeleton", &VehicleSpecific::PlayerOnlyDeadSkeleton);
        t.Field("PlayerDriverStatusPosition", &VehicleSpecific::PlayerDriverStatusPosition);
        t.Field("PlayerDriverStatusRotation", &VehicleSpecific::PlayerDriverStatusRotation);
        t.Field("ShowDriverStatusesPoint", &VehicleSpecific::ShowDriverStatusesPoint);
        t.Field("MaxLength", &VehicleSpecific::MaxLength);
        t.Field("MaxHeight", &VehicleSpecific::MaxHeight);
        t.Field("MaxWidth", &VehicleSpecific::MaxWidth);
        t.Field("HasRadio", &VehicleSpecific::HasRadio);
        t.Field("PullForce", &VehicleSpecific::PullForce);
        t.Field("EngineTorque", &VehicleSpecific::EngineTorque);
        t.Field("RotateForce", &VehicleSpecific::RotateForce);
        t.Field("BrakeTorque", &VehicleSpecific::BrakeTorque);
        t.Field("SteerMaxAngle", &VehicleSpecific::SteerMaxAngle);
        t.Field("ArrowPosOffset", &VehicleSpecific::ArrowPosOffset);
    }
};

} // namespace Game::Vehicle
