#pragma once
// Where everything in the city stands: the avenue with its promenade, the side and cross streets, the
// blocks and parks between them, the lake, the buildings and the trees. Positions are metres on the
// ground plane (x east, z north), ground level at y = 0.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "tools/city/CityMeshes.h"

namespace City {

struct Area {
    float x0, z0, x1, z1;
    float width() const { return x1 - x0; }
    float depth() const { return z1 - z0; }
    bool Contains(float x, float z) const { return x > x0 && x < x1 && z > z0 && z < z1; }
};

enum class RoadKind {
    AvenueLanes, // one of the avenue's two one-way carriageways beside the promenade
    Street,      // two-way, one lane each way
};

struct Road {
    std::string name;
    Area area;
    bool alongZ;
    RoadKind kind;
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

struct CityPlan {
    std::vector<Road> roads;
    std::vector<Block> blocks;
    Area promenade;
    Area lake; // the water and its walls: no paving over it
    float avenueHalfWidth;
    std::vector<float> crossStreets; // z of each cross street's centre line
    std::vector<Building> buildings;
    std::vector<TreeSpot> trees; // the first four are the promenade's original trees
};

CityPlan MakePlan();

} // namespace City
