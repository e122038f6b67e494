#pragma once
// An object agents must go around. With carving on it cuts its shape (grown by the agent radius) out of the
// navigation mesh, optionally only once it has stood still for a moment, so paths route around it.
#include <DetourTileCache.h>
#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavigationSystem;

enum class NavMeshObstacleShape { Capsule, Box };
NLOHMANN_JSON_SERIALIZE_ENUM(NavMeshObstacleShape,
                             {{NavMeshObstacleShape::Capsule, "Capsule"}, {NavMeshObstacleShape::Box, "Box"}})

class NavMeshObstacle : public Component {
    VANTAGE_COMPONENT("NavMeshObstacle")
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vector3 center{0};     // local to the object
    Vector3 size{1, 1, 1}; // box, local
    float radius = 0.5f;   // capsule
    float height = 2.f;    // capsule
    bool carving = false;
    bool carveOnlyStationary = true;
    float carvingMoveThreshold = 0.1f;
    float carvingTimeToStationary = 0.5f;

    template <class B> static void Describe(B& t) {
        t.Field("shape", &NavMeshObstacle::shape);
        t.Field("center", &NavMeshObstacle::center);
        t.Field("size", &NavMeshObstacle::size);
        t.Field("radius", &NavMeshObstacle::radius);
        t.Field("height", &NavMeshObstacle::height);
        t.Field("carving", &NavMeshObstacle::carving);
        t.Field("carveOnlyStationary", &NavMeshObstacle::carveOnlyStationary);
        t.Field("carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold);
        t.Field("carvingTimeToStationary", &NavMeshObstacle::carvingTimeToStationary);
    }

    // Whether the mesh currently has this obstacle cut out of it.
    bool isCarving() const { return carveRef_ != 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    NavigationSystem* system_ = nullptr;
    dtObstacleRef carveRef_ = 0;
    Vector3 carvedPosition_{0};
    float carvedYaw_ = 0;
    Vector3 restPosition_{0};
    float restYaw_ = 0;
    float stillTime_ = 0;
    bool seen_ = false;
};

} // namespace Engine
