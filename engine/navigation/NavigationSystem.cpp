/*
 * Moves a scene's agents over its baked mesh and answers queries on it. Bake builds the mesh, then
 * the queries and the crowd that point into it; they are dropped in reverse order, so a crowd
 * exists only while mesh and queries do. In a frame, obstacles are updated first, then agent
 * settings go into the crowd, the crowd steps, and the results come back as transforms. A
 * crowdIndex_ of -1 marks an agent without a slot, and lastPosition_ carries its place from one
 * crowd to the next.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

NavigationSystem* gCurrent = nullptr;
constexpr float kMaxAgentRadius = 2.f;
constexpr unsigned char kCrowdFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                      DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                                      DT_CROWD_SEPARATION;

} // namespace

NavigationSystem::NavigationSystem(Scene& scene) : scene_(scene) {
    // Takes the place only while it is empty; Bake and MakeCurrent take it over from another
    // system.
    if (!gCurrent) gCurrent = this;
}

// Components can outlive the system, so their pointers and handles into it are cleared. The crowd,
// queries and mesh are then freed in reverse order of declaration, users before the mesh they use.
NavigationSystem::~NavigationSystem() {
    for (NavMeshAgent* a : agents_) {
        a->system_ = nullptr;
        a->crowdIndex_ = -1;
    }
    for (NavMeshObstacle* o : obstacles_) {
        o->system_ = nullptr;
        o->carveRef_ = 0;
    }
    if (gCurrent == this) gCurrent = nullptr;
}

NavigationSystem* NavigationSystem::Current() {
    return gCurrent;
}
void NavigationSystem::MakeCurrent() {
    gCurrent = this;
}

Vector3 NavigationSystem::QueryExtents() const {
    // Agent radius 0.5 gives 2 sideways; radius 0.2 gives 0.8, which is raised to 1.
    const float horizontal = std::max(1.f, settings_.agentRadius * 4.f);
    return {horizontal, std::max(2.f, settings_.agentHeight), horizontal};
}

bool NavigationSystem::Bake(const NavBuildSettings& settings, const NavTriangles& triangles) {
    std::string error;
    // Built aside first, so a failed bake leaves the old mesh and its agents as they were.
    std::unique_ptr<TiledNavMesh> mesh = TiledNavMesh::Build(settings, triangles, error);
    if (!mesh) {
        Log::Error("navigation bake failed: " + error, "NavigationSystem");
        return false;
    }
    // Agents stand where they were on the old mesh; drop every handle into it before it goes.
    for (NavMeshAgent* a : agents_)
        a->lastPosition_ = a->StandPosition();
    for (NavMeshObstacle* o : obstacles_)
        o->carveRef_ = 0;
    crowd_.reset();
    queries_.reset();
    // QueryExtents reads settings_, so this has to come before the queries are made.
    settings_ = settings;
    mesh_ = std::move(mesh);
    queries_ = std::make_unique<NavQueries>(mesh_->mesh(), QueryExtents());
    // The larger count wins: 64 slots and 80 agents give a crowd of 80.
    RebuildCrowd(std::max<int>(crowdCapacity_, static_cast<int>(agents_.size())));
    MakeCurrent();
    UpdateObstacles(0);
    return true;
}

// Agents stay enrolled and keep their last crowd position, so a later bake can place them again.
void NavigationSystem::ClearNavMesh() {
    for (NavMeshAgent* a : agents_)
        if (a->crowdIndex_ >= 0) {
            a->lastPosition_ = a->nextPosition();
            a->crowdIndex_ = -1;
        }
    for (NavMeshObstacle* o : obstacles_)
        o->carveRef_ = 0;
    crowd_.reset();
    queries_.reset();
    mesh_.reset();
}

void NavigationSystem::RebuildCrowd(int capacity) {
    crowdCapacity_ = capacity;
    // Positions have to be read while the old crowd still lives. When Bake has already dropped it,
    // the positions saved there are used instead.
    for (NavMeshAgent* a : agents_)
        if (crowd_ && a->crowdIndex_ >= 0) a->lastPosition_ = a->nextPosition();
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(crowdCapacity_, kMaxAgentRadius, &mesh_->mesh())) {
        crowd_.reset();
        Log::Error("navigation crowd could not start", "NavigationSystem");
        return;
    }
    // Agents are added with avoidance type 0, so changing set 0 reaches all of them. The values
    // not set here keep Detour's defaults.
    dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    crowd_->setObstacleAvoidanceParams(0, &avoid);
    // A new crowd knows no slots or targets, so each agent is placed afresh and its move requested
    // again. One that finds no mesh nearby stays at -1.
    for (NavMeshAgent* a : agents_) {
        a->crowdIndex_ = -1;
        a->applied_ = {};
        if (Place(*a, a->lastPosition_) && a->hasDestination_) RequestMove(*a);
    }
}

void NavigationSystem::Enrol(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
    agent.system_ = this;
}

void NavigationSystem::Leave(NavMeshAgent& agent) {
    Unplace(agent);
    std::erase(agents_, &agent);
    agent.system_ = nullptr;
}

// The agent must be enrolled and hold no slot: RebuildCrowd reaches only the agents in agents_,
// and an index already held would be overwritten. The wanted position is kept even on failure, for
// the next rebuild to try.
bool NavigationSystem::Place(NavMeshAgent& agent, const Vector3& position) {
    agent.lastPosition_ = position;
    if (!crowd_ || !queries_) return false;
    dtPolyRef ref = 0;
    Vector3 nearest;
    const dtQueryFilter& filter = *crowd_->getFilter(0);
    if (!queries_->FindNearest(position, QueryExtents(), filter, ref, nearest)) return false;
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = (agent.stopped_ || agent.arrived_) ? 0.f : agent.speed;
    // Both ranges scale with the agent: radius 0.5 gives 6 units for neighbours and walls and 15
    // for shortcuts along the path.
    params.collisionQueryRange = agent.radius * 12.f;
    params.pathOptimizationRange = agent.radius * 30.f;
    params.separationWeight = 2.f;
    params.updateFlags = kCrowdFlags;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    int index = crowd_->addAgent(&nearest.x, &params);
    // addAgent returns a negative index when no slot is free. The 65th agent on 64 slots doubles
    // the crowd to 128.
    if (index < 0 && static_cast<int>(agents_.size()) > crowdCapacity_ - 1) {
        RebuildCrowd(crowdCapacity_ * 2); // places this agent as well
        return agent.crowdIndex_ >= 0;
    }
    if (index < 0) return false;
    agent.crowdIndex_ = index;
    agent.applied_ = params;
    agent.lastPosition_ = nearest;
    return true;
}

void NavigationSystem::Unplace(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0 && crowd_) {
        agent.lastPosition_ = agent.nextPosition();
        crowd_->removeAgent(agent.crowdIndex_);
    }
    agent.crowdIndex_ = -1;
}

bool NavigationSystem::RequestMove(NavMeshAgent& agent) {
    if (agent.crowdIndex_ < 0 || !crowd_) return false;
    dtPolyRef ref = 0;
    Vector3 nearest;
    // The goal is searched in a box twice the size used for placing agents. A miss leaves the
    // current target and arrived_ as they were.
    if (!queries_->FindNearest(agent.destination_, QueryExtents() * 2.f, *crowd_->getFilter(0), ref, nearest))
        return false;
    agent.arrived_ = false;
    return crowd_->requestMoveTarget(agent.crowdIndex_, ref, &nearest.x);
}

void NavigationSystem::SyncAgentParams(NavMeshAgent& agent) {
    dtCrowdAgentParams p = agent.applied_;
    p.radius = agent.radius;
    p.height = agent.height;
    p.maxAcceleration = agent.acceleration;
    // Arrived or stopped agents brake at their acceleration instead of dropping their path.
    p.maxSpeed = (agent.stopped_ || agent.arrived_) ? 0.f : agent.speed;
    p.collisionQueryRange = agent.radius * 12.f;
    p.pathOptimizationRange = agent.radius * 30.f;
    // Avoidance keeps a radius from mesh edges, so a goal on an edge would never be reached.
    p.updateFlags = agent.nearEnd_ ? (kCrowdFlags & ~DT_CROWD_OBSTACLE_AVOIDANCE) : kCrowdFlags;
    // The two ranges follow from the radius, so they need no test of their own.
    if (p.radius != agent.applied_.radius || p.height != agent.applied_.height ||
        p.maxAcceleration != agent.applied_.maxAcceleration || p.maxSpeed != agent.applied_.maxSpeed ||
        p.updateFlags != agent.applied_.updateFlags) {
        crowd_->updateAgentParameters(agent.crowdIndex_, &p);
        agent.applied_ = p;
    }
}

void NavigationSystem::ApplyAgentPose(NavMeshAgent& agent, float dt) {
    const dtCrowdAgent* ca = crowd_->getAgent(agent.crowdIndex_);
    const Vector3 pos(ca->npos[0], ca->npos[1], ca->npos[2]);
    agent.lastPosition_ = pos;
    agent.nearEnd_ = false;
    if (agent.hasDestination_ && !agent.arrived_ && ca->targetState == DT_CROWDAGENT_TARGET_VALID) {
        // Only the path's last corner can tell arrival; until then the agent is still en route.
        const bool endInSight =
            ca->ncorners == 0 || (ca->cornerFlags[ca->ncorners - 1] & DT_STRAIGHTPATH_END);
        if (endInSight) {
            const float remaining = agent.remainingDistance();
            // The floor of 0.01 lets an agent with stoppingDistance 0 arrive, as it may never hit
            // the goal exactly. RequestMove clears arrived_ for the next trip.
            agent.arrived_ = remaining <= std::max(agent.stoppingDistance, 0.01f);
            agent.nearEnd_ = remaining < agent.radius * 2.f;
        }
    }
    Transform& t = agent.transform();
    if (agent.updatePosition) t.SetPosition(pos + Vector3(0, agent.baseOffset, 0));
    if (agent.updateRotation) {
        const Vector3 v(ca->vel[0], 0, ca->vel[2]);
        // The limit is squared, so it stands for 0.01 units per second. Below that the direction
        // means little and the agent keeps its facing.
        if (Math::SqrMagnitude(v) > 1e-4f) {
            const float currentYaw = Math::YawRadians(t.forward()) * Math::Rad2Deg;
            const float targetYaw = Math::YawRadians(v) * Math::Rad2Deg;
            // An angularSpeed of 120 at dt 0.05 allows a turn of 6 degrees. The new rotation holds
            // yaw only, so pitch and roll go to zero.
            const float yaw = Math::MoveTowardsAngle(currentYaw, targetYaw, agent.angularSpeed * dt);
            t.SetRotation(Math::Euler(0, yaw, 0));
        }
    }
}

void NavigationSystem::FrameUpdate(float dt) {
    if (!mesh_) return;
    UpdateObstacles(dt);
    if (!crowd_) return;
    for (NavMeshAgent* a : agents_)
        if (a->crowdIndex_ >= 0) SyncAgentParams(*a);
    if (dt > 0) crowd_->update(dt, nullptr);
    for (NavMeshAgent* a : agents_)
        if (a->crowdIndex_ >= 0) ApplyAgentPose(*a, dt);
}

bool NavigationSystem::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                                      int areaMask) const {
    // Cleared before the mesh test, so a caller without a mesh gets an empty hit rather than an
    // old one.
    hit = NavMeshHit{};
    return queries_ && queries_->SamplePosition(source, hit, maxDistance, areaMask);
}

bool NavigationSystem::CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                                     NavMeshPath& path) const {
    path.ClearCorners();
    return queries_ && queries_->CalculatePath(from, to, areaMask, path);
}

bool NavigationSystem::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) const {
    hit = NavMeshHit{};
    return queries_ && queries_->Raycast(from, to, hit, areaMask);
}

bool NavigationSystem::FindClosestEdge(const Vector3& point, NavMeshHit& hit, int areaMask) const {
    hit = NavMeshHit{};
    return queries_ && queries_->FindClosestEdge(point, hit, areaMask);
}

// The static calls also clear their output first, so it is empty when no system is current.
bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    hit = NavMeshHit{};
    NavigationSystem* s = NavigationSystem::Current();
    return s && s->SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    NavigationSystem* s = NavigationSystem::Current();
    return s && s->CalculatePath(from, to, areaMask, path);
}

bool NavMesh::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    NavigationSystem* s = NavigationSystem::Current();
    return s && s->Raycast(from, to, hit, areaMask);
}

bool NavMesh::FindClosestEdge(const Vector3& point, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    NavigationSystem* s = NavigationSystem::Current();
    return s && s->FindClosestEdge(point, hit, areaMask);
}

} // namespace Engine
