#pragma once
// Where everything in the city stands: the avenue with its promenade, the streets and boulevards of the
// grid round it, the blocks and parks between them, the lake, the buildings, the trees and the points
// play respawns at. Positions are metres on the ground plane (x east, z north), ground level at y = 0.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "tools/city/CityMeshes.h"

namespace City {

// The width of a lane as traffic keeps to it, painted as the road graph's lanes are laid.
inline constexpr float kLaneWidth = 3.f;

struct Area {
    float x0, z0, x1, z1;
    float width() const { return x1 - x0; }
    float depth() const { return z1 - z0; }
    bool Contains(float x, float z) const { return x > x0 && x < x1 && z > z0 && z < z1; }
};

enum class RoadKind {
    AvenueLanes, // one of the avenue's two carriageways beside the promenade, a lane each way
    Street,      // two-way, one lane each way
    Boulevard,   // two-way, two lanes each way either side of a painted median
};

struct Road {
    std::string name;
    Area area;
    bool alongZ;
    RoadKind kind;
    int lanes = 1;    // each way
    float spacer = 0; // half the median: from the centre line to the first lane
    float centre() const { return alongZ ? (area.x0 + area.x1) * 0.5f : (area.z0 + area.z1) * 0.5f; }
    float halfWidth() const { return (alongZ ? area.width() : area.depth()) * 0.5f; }
    float start() const { return alongZ ? area.z0 : area.x0; }
    float end() const { return alongZ ? area.z1 : area.x1; }
};

// Sides of an area, in the order kerbs and insets are kept.
enum Side { West, East, South, North };

struct Block {
    std::string name;
    Area area;
    bool park;
    bool kerb[4];   // sides along a road
    float inset[4]; // a park's paved border on each side
};

struct Building {
    double x, y, z; // centre of the box, kept to the digit it was first placed at
    Vector3 size;
    bool tower; // drawn with the facades of towers rather than of houses
};

struct TreeSpot {
    Vector3 position; // centre of its collider
    TreeKind kind;
    uint32_t seed;
};

// A place play looks up by name: where the hero is put back on his feet.
struct NamedPoint {
    std::string name;
    Vector3 position;
    float yaw; // degrees, the way one standing there faces
};

struct CityPlan {
    std::vector<Road> roads;
    std::vector<Block> blocks;
    Area promenade;
    Area lake;      // the water and its walls: no paving over it
    Area lakeParks; // the parkland round the lake, one walk round its outside
    Area world;     // everything, the outer pavements included
    float avenueHalfWidth;
    std::vector<float> crossStreets; // z of each cross street's centre line
    std::vector<Building> buildings;
    std::vector<TreeSpot> trees; // the first four are the promenade's original trees
    std::vector<NamedPoint> points;
};

// The outer districts' buildings are drawn from `layoutSeed`; the rest stands where it always has.
CityPlan MakePlan(uint32_t layoutSeed);

} // namespace City
