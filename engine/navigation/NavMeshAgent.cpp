/*
 * Connects a scene object to its agent in a Detour crowd, which the navigation system owns.
 * Enabling enrols the component and tries to place it on the mesh; crowdIndex_ then selects the
 * crowd's record, and the queries here read position, velocity and path from that record. Requests
 * for a destination go through the system, and their path may still be pending when the call
 * returns. Most queries have a fallback for an agent that is not in the crowd, such as
 * lastPosition_, zero or an invalid status.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <array>
#include <limits>

#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Sizes the fixed corner buffers. When a path needs more corners than this, remainingDistance()
// reports infinity and path() reports Partial.
constexpr int kMaxCorners = 64;

Vector3 V(const float* f) {
    return {f[0], f[1], f[2]};
}

// True for the states in which a request was made but has neither produced a path nor failed.
bool Pending(const dtCrowdAgent& ca) {
    return ca.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ca.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ca.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

} // namespace

void NavMeshAgent::OnEnable() {
    NavigationSystem& nav = scene().System<NavigationSystem>();
    nav.Enrol(*this);
    // A destination from before the component was disabled is not resumed.
    hasDestination_ = false;
    arrived_ = false;
    // The warning is limited to scenes that have a mesh; without one, failing to be placed is
    // expected.
    if (!nav.Place(*this, StandPosition()) && nav.hasNavMesh())
        Log::Warning("navigation agent is not close enough to the navigation mesh", gameObject().name());
}

void NavMeshAgent::OnDisable() {
    if (system_) system_->Leave(*this);
    hasDestination_ = false;
    arrived_ = false;
}

// The common gate to the crowd's record: null while the agent has no system, no index or no crowd,
// so callers must test the result.
const dtCrowdAgent* NavMeshAgent::crowdAgent() const {
    if (!system_ || crowdIndex_ < 0 || !system_->crowd()) return nullptr;
    return system_->crowd()->getAgent(crowdIndex_);
}

Vector3 NavMeshAgent::StandPosition() const {
    if (const dtCrowdAgent* ca = crowdAgent()) return V(ca->npos);
    // Inverse of the offset added in Warp: an object at height 3 with baseOffset 1 stands at
    // height 2.
    return transform().position() - Vector3(0, baseOffset, 0);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    // Stored before the mesh test, so destination() returns the latest request even when this call
    // fails. RequestMove is handed only the agent, so the target has to be in place by then.
    destination_ = target;
    if (!isOnNavMesh()) return false;
    hasDestination_ = system_->RequestMove(*this);
    return hasDestination_;
}

// Only the last corner is used; the route there is planned afresh and may differ from p. An empty
// or invalid path also drops the one being followed.
bool NavMeshAgent::SetPath(const NavMeshPath& p) {
    if (p.corners.empty() || p.status == NavMeshPathStatus::Invalid) {
        ResetPath();
        return false;
    }
    return SetDestination(p.corners.back());
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& p) const {
    // Cleared before the mesh test, so an agent off the mesh does not hand back corners from an
    // earlier call.
    p.ClearCorners();
    return isOnNavMesh() && system_->CalculatePath(nextPosition(), target, kNavAllAreas, p);
}

void NavMeshAgent::ResetPath() {
    if (isOnNavMesh()) system_->crowd()->resetMoveTarget(crowdIndex_);
    hasDestination_ = false;
    arrived_ = false;
}

// The caller's buffer must hold maxCorners * 3 floats. Returns 0 with reachesEnd true when there
// is no valid path, so callers that need to tell this from having arrived must check the state
// themselves.
int NavMeshAgent::Corners(float* out, int maxCorners, bool& reachesEnd) const {
    reachesEnd = true;
    const dtCrowdAgent* ca = crowdAgent();
    if (!ca || !hasDestination_ || ca->targetState != DT_CROWDAGENT_TARGET_VALID) return 0;
    std::array<unsigned char, kMaxCorners> flags{};
    std::array<dtPolyRef, kMaxCorners> polys{};
    // findCorners is not a const method, so the const record from crowdAgent() cannot be used for
    // it.
    dtCrowdAgent* editable = system_->crowd()->getEditableAgent(crowdIndex_);
    const int n =
        editable->corridor.findCorners(out, flags.data(), polys.data(), std::min(maxCorners, kMaxCorners),
                                       &system_->queries()->query(), system_->crowd()->getFilter(0));
    // The last corner carries the end flag only if the list reaches the end of the path; otherwise
    // the list stopped short.
    reachesEnd = n == 0 || (flags[static_cast<size_t>(n - 1)] & DT_STRAIGHTPATH_END);
    return n;
}

float NavMeshAgent::remainingDistance() const {
    const dtCrowdAgent* ca = crowdAgent();
    if (!ca || !hasDestination_) return 0.f;
    // Infinity keeps a check such as remainingDistance() <= stoppingDistance from passing before
    // the path is ready. Without a destination the result is 0 instead, so pair such a check with
    // hasPath().
    if (ca->targetState != DT_CROWDAGENT_TARGET_VALID) return std::numeric_limits<float>::infinity();
    std::array<float, kMaxCorners * 3> corners{};
    bool reachesEnd = true;
    const int n = Corners(corners.data(), kMaxCorners, reachesEnd);
    if (!reachesEnd) return std::numeric_limits<float>::infinity();
    // Sums the legs from the agent through its corners: from (0, 0, 0) via (3, 0, 0) to (3, 0, 4)
    // gives 3 + 4 = 7.
    float distance = 0;
    Vector3 from = V(ca->npos);
    for (int i = 0; i < n; ++i) {
        const Vector3 c = V(&corners[static_cast<size_t>(i) * 3]);
        distance += Math::Distance(from, c);
        from = c;
    }
    return distance;
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* ca = crowdAgent();
    return ca && hasDestination_ && Pending(*ca);
}

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* ca = crowdAgent();
    return ca && hasDestination_ && ca->targetState == DT_CROWDAGENT_TARGET_VALID;
}

// A pending request is not Invalid: the result then depends on the partial flag alone, so consult
// pathPending() first.
NavMeshPathStatus NavMeshAgent::pathStatus() const {
    const dtCrowdAgent* ca = crowdAgent();
    if (!ca || !hasDestination_ || ca->targetState == DT_CROWDAGENT_TARGET_FAILED)
        return NavMeshPathStatus::Invalid;
    return ca->partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

Vector3 NavMeshAgent::steeringTarget() const {
    const dtCrowdAgent* ca = crowdAgent();
    if (!ca) return lastPosition_;
    // Falls back from the nearest corner to the end of the corridor, then to the agent's own
    // position, which means there is nowhere to steer.
    if (ca->ncorners > 0) return V(ca->cornerVerts);
    if (hasPath()) return V(ca->corridor.getTarget());
    return V(ca->npos);
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath p;
    if (!hasPath()) return p;
    std::array<float, kMaxCorners * 3> corners{};
    bool reachesEnd = true;
    const int n = Corners(corners.data(), kMaxCorners, reachesEnd);
    // The agent's position comes first, so a valid path has at least one corner even on arrival.
    p.corners.push_back(nextPosition());
    for (int i = 0; i < n; ++i)
        p.corners.push_back(V(&corners[static_cast<size_t>(i) * 3]));
    p.status = reachesEnd ? pathStatus() : NavMeshPathStatus::Partial;
    return p;
}

Vector3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* ca = crowdAgent();
    return ca ? V(ca->vel) : Vector3(0);
}

Vector3 NavMeshAgent::desiredVelocity() const {
    const dtCrowdAgent* ca = crowdAgent();
    return ca ? V(ca->dvel) : Vector3(0);
}

Vector3 NavMeshAgent::nextPosition() const {
    const dtCrowdAgent* ca = crowdAgent();
    return ca ? V(ca->npos) : lastPosition_;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!system_) return false;
    // The old placement is given up before the new one is tried. If placing fails, the path is
    // gone and the object's transform is left as it was.
    system_->Unplace(*this);
    hasDestination_ = false;
    arrived_ = false;
    if (!system_->Place(*this, position)) return false;
    // Reads the position back from the crowd, since the point on the mesh can differ from the one
    // requested.
    if (updatePosition) transform().SetPosition(nextPosition() + Vector3(0, baseOffset, 0));
    return true;
}

} // namespace Engine
