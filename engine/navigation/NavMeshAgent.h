#pragma once
// Moves its object along the navigation mesh towards a destination, avoiding other agents.
// The scene's NavigationSystem steps it after the frame hooks; disabled, the object is free to be moved
// by other means, and enabling again starts from wherever the object then stands.
#include <DetourCrowd.h>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavigationSystem;

class NavMeshAgent : public Component {
    VANTAGE_COMPONENT("NavMeshAgent")
public:
    float speed = 3.5f;
    float angularSpeed = 120.f; // degrees per second
    float acceleration = 8.f;
    float stoppingDistance = 0.f;
    float radius = 0.5f;
    float height = 2.f;
    float baseOffset = 0.f; // the object stands this far above the mesh
    bool autoBraking = true;
    bool updatePosition = true;
    bool updateRotation = true;

    template <class B> static void Describe(B& t) {
        t.Field("speed", &NavMeshAgent::speed);
        t.Field("angularSpeed", &NavMeshAgent::angularSpeed);
        t.Field("acceleration", &NavMeshAgent::acceleration);
        t.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
        t.Field("radius", &NavMeshAgent::radius);
        t.Field("height", &NavMeshAgent::height);
        t.Field("baseOffset", &NavMeshAgent::baseOffset);
        t.Field("autoBraking", &NavMeshAgent::autoBraking);
        t.Field("updatePosition", &NavMeshAgent::updatePosition);
        t.Field("updateRotation", &NavMeshAgent::updateRotation);
        t.Operation("Stop", &NavMeshAgent::Stop);
        t.Operation("Resume", &NavMeshAgent::Resume);
        t.Operation("ResetPath", &NavMeshAgent::ResetPath);
    }

    // False when the agent is off the mesh or no mesh point is near the target.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    // Follows the path's end; the path was computed elsewhere (CalculatePath).
    bool SetPath(const NavMeshPath& path);
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
    void ResetPath();

    // Along the current path to its end; infinity while no path is known.
    float remainingDistance() const;
    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    // The next corner the agent heads for.
    Vector3 steeringTarget() const;
    // Corners from the agent to the end of its path.
    NavMeshPath path() const;

    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }
    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }

    Vector3 velocity() const;
    Vector3 desiredVelocity() const;
    // Where the agent stands on the mesh (the object follows when updatePosition is set).
    Vector3 nextPosition() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // Moves the agent onto the mesh at once, dropping its path.
    bool Warp(const Vector3& position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    const dtCrowdAgent* crowdAgent() const;
    // Where the agent stands: on the mesh when placed, else below the object.
    Vector3 StandPosition() const;
    // Corners from the agent towards its path's end into out (x, y, z each); reachesEnd is false when the
    // path goes on beyond them.
    int Corners(float* out, int maxCorners, bool& reachesEnd) const;

    NavigationSystem* system_ = nullptr;
    int crowdIndex_ = -1;
    Vector3 destination_{0};
    Vector3 lastPosition_{0}; // on the mesh, kept while off the crowd
    bool hasDestination_ = false;
    bool arrived_ = false;
    bool stopped_ = false;
    bool nearEnd_ = false;
    dtCrowdAgentParams applied_{};
};

} // namespace Engine
