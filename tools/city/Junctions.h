#pragma once
// Where roads meet: the box two carriageways share, the crossing of their centre lines (a node of the
// road graph) and each arm leading away from it, with the zebra and the stop line drivers coming in
// along that arm keep to. The paint, the road graph and the light groups all read these.
#include <vector>

#include "tools/city/CityLayout.h"

namespace City {

enum Direction { kNorth, kEast, kSouth, kWest };
inline constexpr Direction kDirections[] = {kNorth, kEast, kSouth, kWest};

// A zebra lies from 1 to 4 m beyond the box, a stop line 0.3 deep from 4.3 m (or from 1 m on an arm
// without a zebra).
inline constexpr float kZebraFrom = 1.f, kZebraTo = 4.f, kStopAfterZebra = 4.3f, kStopWithoutZebra = 1.f,
                       kStopLineDepth = 0.3f;

struct Arm {
    bool exists = false;
    const Road* road = nullptr;
    float edge = 0;      // from the node to the box's side, along the arm
    float halfWidth = 0; // of the arm's road
    bool zebra = false;
    float stop = 0; // from the node to the stop line's near side
};

struct Junction {
    const Road* alongZ = nullptr;
    const Road* alongX = nullptr;
    Area box;
    Vector3 node;
    Arm arms[4];

    int ArmCount() const;
    const Road& RoadOf(Direction d) const { return d == kNorth || d == kSouth ? *alongZ : *alongX; }
};

Vector3 DirectionVector(Direction d);
// The right hand of a driver heading `heading`.
Vector3 RightOf(const Vector3& heading);

std::vector<Junction> FindJunctions(const CityPlan& plan);

} // namespace City
