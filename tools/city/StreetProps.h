#pragma once
// The street furniture that comes loose when hit: lamp posts down the promenade, benches with a bin beside
// each, and street signs at the block corners. Each stands with its origin on the ground.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "tools/city/CityLayout.h"

namespace City {

enum class PropKind { LampPost, Bench, Bin, Sign };

struct PropSpot {
    PropKind kind;
    Vector3 position; // its foot on the ground
    float yaw;        // degrees
};

// How a kind stands, how heavy it is as a free body and how hard a hit it takes to knock it loose.
struct PropLook {
    const char* name;
    const char* layer;
    Vector3 colliderCentre, colliderSize;
    int bodyMass;
    float stayImpulse;
};

const PropLook& LookOf(PropKind kind);
// Clear of the roads, the walks' middles, the crossings and the ground round where the hero starts.
std::vector<PropSpot> PlaceStreetProps(const CityPlan& plan);
std::shared_ptr<Engine::Mesh> BuildProp(PropKind kind);

} // namespace City
