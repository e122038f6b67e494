#pragma once
// A scene's navigation: the baked mesh, its queries, the crowd that moves the agents and the obstacles
// that carve the mesh. Agents and obstacles enrol themselves while enabled.
#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavMeshTypes.h"
#include "engine/navigation/NavQueries.h"
#include "engine/navigation/TiledNavMesh.h"
#include "engine/scene/Scene.h"

namespace Engine {

class NavMeshAgent;
class NavMeshObstacle;

class NavigationSystem : public SceneSystem {
public:
    explicit NavigationSystem(Scene& scene);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // After gameplay code has set destinations in its frame hooks, before animation reads the poses.
    int Order() const override { return -50; }
    void FrameUpdate(float dt) override;

    // Replaces the mesh; agents keep their places and destinations, obstacles carve the new one.
    bool Bake(const NavBuildSettings& settings, const NavTriangles& triangles);
    // Bakes the scene's static colliders (no rigidbody, not triggers) on the given layers.
    bool BakeFromScene(const NavBuildSettings& settings, int layerMask = ~0);
    NavTriangles CollectStaticGeometry(int layerMask = ~0) const;
    void ClearNavMesh();
    bool hasNavMesh() const { return mesh_ != nullptr; }
    const TiledNavMesh* navMesh() const { return mesh_.get(); }
    const NavBuildSettings& settings() const { return settings_; }

    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) const;
    bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) const;
    bool FindClosestEdge(const Vector3& point, NavMeshHit& hit, int areaMask) const;

    // The system the static NavMesh queries use: the last one made or baked that still lives.
    static NavigationSystem* Current();
    void MakeCurrent();

    Scene& scene() const { return scene_; }
    int agentCount() const { return static_cast<int>(agents_.size()); }

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;

    void Enrol(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    void Enrol(NavMeshObstacle& obstacle);
    void Leave(NavMeshObstacle& obstacle);

    // Puts the agent on the mesh at the point nearest position; false when none is near.
    bool Place(NavMeshAgent& agent, const Vector3& position);
    void Unplace(NavMeshAgent& agent);
    bool RequestMove(NavMeshAgent& agent);
    void RebuildCrowd(int capacity);
    void UpdateObstacles(float dt);
    void SyncAgentParams(NavMeshAgent& agent);
    void ApplyAgentPose(NavMeshAgent& agent, float dt);
    dtCrowd* crowd() const { return crowd_.get(); }
    const NavQueries* queries() const { return queries_.get(); }
    Vector3 QueryExtents() const;

    Scene& scene_;
    NavBuildSettings settings_;
    std::unique_ptr<TiledNavMesh> mesh_;
    std::unique_ptr<NavQueries> queries_;
    NavDetail::CrowdPtr crowd_;
    int crowdCapacity_ = 64;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
};

// Queries over the current scene's navigation; all miss when there is none.
class NavMesh {
public:
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask = kNavAllAreas);
    static bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);
    static bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask = kNavAllAreas);
    static bool FindClosestEdge(const Vector3& point, NavMeshHit& hit, int areaMask = kNavAllAreas);
};

} // namespace Engine
