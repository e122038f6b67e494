#include "tools/city/CityLayout.h"

#include <cmath>

#include "tools/city/Canvas.h"

namespace City {

namespace {

constexpr Area kWorld{-100, -100, 100, 260};
constexpr float kPromenadeHalf = 10, kAvenueHalf = 17, kCrossHalf = 5;
constexpr Area kWestStreet{-52, -100, -42, 260};
constexpr Area kEastStreet{43, -3, 53, 260}; // starts at the first cross street: the lake lies south of it
constexpr Area kLake{29, -41, 61, -9};       // the water with its walls

// The blocks as first laid out, which the streets were then drawn between: play, the camera and the
// tests know them where they stand.
const Building kBuildings[] = {
    {-65.09439316176088, 12.0, 20, {14, 24, 10}, true},
    {-66.80586649852448, 4.0, 56, {10, 8, 18}, false},
    {-68.77502604934809, 6.0, 92, {10, 12, 18}, true},
    {-67.55602199923786, 4.0, 128, {14, 8, 14}, false},
    {-64.03888725196776, 4.0, 164, {18, 8, 14}, true},
    {-63.31374634525797, 16.0, 200, {10, 32, 10}, false},
    {-68.70246411966137, 12.0, 236, {18, 24, 18}, true},
    {-27.849189245707922, 16.0, 20, {10, 32, 10}, false},
    {-29.755884686807146, 6.0, 56, {14, 12, 14}, true},
    {-28.10324184527981, 16.0, 92, {18, 32, 14}, false},
    {-29.572773651529246, 16.0, 128, {10, 32, 10}, true},
    {-29.713533205742653, 4.0, 164, {10, 8, 14}, false},
    {-29.285942440958678, 4.0, 200, {10, 8, 18}, true},
    {-30.434446165983584, 16.0, 236, {14, 32, 18}, false},
    {32.54064830183317, 16.0, 20, {14, 32, 14}, true},
    {31.766276889134947, 6.0, 56, {14, 12, 14}, false},
    {30.446542261552025, 4.0, 92, {18, 8, 10}, true},
    {31.376671736635306, 8.0, 128, {18, 16, 14}, false},
    {27.708394669529774, 4.0, 164, {14, 8, 18}, true},
    {27.91190720796303, 8.0, 200, {14, 16, 10}, false},
    {32.77211450047266, 4.0, 236, {14, 8, 14}, true},
    {67.73456502894213, 16.0, 20, {10, 32, 18}, false},
    {66.56621926263011, 8.0, 56, {14, 16, 14}, true},
    {68.03980668307526, 4.0, 92, {18, 8, 14}, false},
    {63.36401656558332, 4.0, 128, {14, 8, 14}, true},
    {68.95857563679981, 16.0, 164, {18, 32, 14}, false},
    {68.32224175342856, 12.0, 200, {14, 24, 14}, true},
    {65.13278465724207, 12.0, 236, {14, 24, 10}, false},
};

bool Overlaps(const Area& a, const Area& b, float margin = 0) {
    return a.x0 < b.x1 + margin && b.x0 < a.x1 + margin && a.z0 < b.z1 + margin && b.z0 < a.z1 + margin;
}

// Whether anything in `areas` lies just beyond a side of `a`, sampled along the side.
bool Beyond(const Area& a, Side side, const std::vector<Area>& areas) {
    for (float t : {0.25f, 0.5f, 0.75f}) {
        float x = a.x0 + (a.x1 - a.x0) * t, z = a.z0 + (a.z1 - a.z0) * t;
        switch (side) {
        case West:
            x = a.x0 - 0.5f;
            break;
        case East:
            x = a.x1 + 0.5f;
            break;
        case South:
            z = a.z0 - 0.5f;
            break;
        case North:
            z = a.z1 + 0.5f;
            break;
        }
        for (const Area& other : areas)
            if (other.Contains(x, z)) return true;
    }
    return false;
}

Block MakeBlock(std::string name, const Area& area, bool park, const std::vector<Area>& roads) {
    Block b{std::move(name), area, park, {}, {}};
    for (Side s : {West, East, South, North}) {
        b.kerb[s] = Beyond(area, s, roads);
        b.inset[s] = b.kerb[s] ? 3.f : Beyond(area, s, {kLake}) ? 2.f : 0.f;
    }
    return b;
}

} // namespace

CityPlan MakePlan() {
    CityPlan plan;
    plan.promenade = {-kPromenadeHalf, kWorld.z0, kPromenadeHalf, kWorld.z1};
    plan.lake = kLake;
    plan.avenueHalfWidth = kAvenueHalf;
    for (float z = 2; z < 240; z += 36)
        plan.crossStreets.push_back(z);

    plan.roads.push_back({"Avenue West Lanes",
                          {-kAvenueHalf, kWorld.z0, -kPromenadeHalf, kWorld.z1},
                          true,
                          RoadKind::AvenueLanes});
    plan.roads.push_back({"Avenue East Lanes",
                          {kPromenadeHalf, kWorld.z0, kAvenueHalf, kWorld.z1},
                          true,
                          RoadKind::AvenueLanes});
    plan.roads.push_back({"West Street", kWestStreet, true, RoadKind::Street});
    plan.roads.push_back({"East Street", kEastStreet, true, RoadKind::Street});
    for (size_t i = 0; i < plan.crossStreets.size(); ++i) {
        const float z = plan.crossStreets[i];
        const std::string n = std::to_string(i + 1);
        plan.roads.push_back({"Cross Street " + n + " West",
                              {kWorld.x0, z - kCrossHalf, -kAvenueHalf, z + kCrossHalf},
                              false,
                              RoadKind::Street});
        plan.roads.push_back({"Cross Street " + n + " East",
                              {kAvenueHalf, z - kCrossHalf, kWorld.x1, z + kCrossHalf},
                              false,
                              RoadKind::Street});
    }
    std::vector<Area> roadAreas;
    for (const Road& r : plan.roads)
        roadAreas.push_back(r.area);

    // Blocks between the streets; the southern row is parkland, the lake's park cut round the water.
    const Area columns[] = {{kWorld.x0, 0, kWestStreet.x0, 0},
                            {kWestStreet.x1, 0, -kAvenueHalf, 0},
                            {kAvenueHalf, 0, kEastStreet.x0, 0},
                            {kEastStreet.x1, 0, kWorld.x1, 0}};
    std::vector<std::pair<float, float>> rows{{kWorld.z0, plan.crossStreets.front() - kCrossHalf}};
    for (size_t i = 0; i + 1 < plan.crossStreets.size(); ++i)
        rows.emplace_back(plan.crossStreets[i] + kCrossHalf, plan.crossStreets[i + 1] - kCrossHalf);
    rows.emplace_back(plan.crossStreets.back() + kCrossHalf, kWorld.z1);
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t col = 0; col < std::size(columns); ++col) {
            if (row == 0 && col >= 2) continue;
            const Area a{columns[col].x0, rows[row].first, columns[col].x1, rows[row].second};
            const std::string name = std::string(row == 0 ? "Park " : "Block ") +
                                     static_cast<char>('A' + col) + std::to_string(row);
            plan.blocks.push_back(MakeBlock(name, a, row == 0, roadAreas));
        }
    const float south = kWorld.z0, north = rows[0].second;
    plan.blocks.push_back(
        MakeBlock("Lake Park West", {kAvenueHalf, south, kLake.x0, north}, true, roadAreas));
    plan.blocks.push_back(MakeBlock("Lake Park East", {kLake.x1, south, kWorld.x1, north}, true, roadAreas));
    plan.blocks.push_back(
        MakeBlock("Lake Park South", {kLake.x0, south, kLake.x1, kLake.z0}, true, roadAreas));
    plan.blocks.push_back(
        MakeBlock("Lake Park North", {kLake.x0, kLake.z1, kLake.x1, north}, true, roadAreas));

    plan.buildings.assign(std::begin(kBuildings), std::end(kBuildings));

    // The promenade's trees alternate sides every 16 m; the first four are the ones the camera tests
    // look through, the rest carry the row on north and south (clear of where the hero starts).
    const float treeY = kTreeHeight * 0.5f;
    auto promenadeTree = [&](float z, uint32_t seed) {
        const bool east = static_cast<int>(std::lround((z - 40.f) / 16.f)) % 2 == 0;
        plan.trees.push_back({{east ? 4.f : -4.f, treeY, z}, east ? TreeKind::Round : TreeKind::Tall, seed});
    };
    uint32_t seed = 1;
    for (float z = 40; z <= 88; z += 16)
        promenadeTree(z, seed++);
    for (float z = 104; z <= 248; z += 16)
        promenadeTree(z, seed++);
    for (float z = -24; z >= -88; z -= 16)
        promenadeTree(z, seed++);

    // Parkland: a loose grid, thinned and jittered, kept off the paths, the water and the buildings.
    for (const Block& b : plan.blocks) {
        if (!b.park) continue;
        const Area grass{b.area.x0 + b.inset[West] + 2, b.area.z0 + b.inset[South] + 2,
                         b.area.x1 - b.inset[East] - 2, b.area.z1 - b.inset[North] - 2};
        for (float z = grass.z0 + 4; z < grass.z1; z += 11)
            for (float x = grass.x0 + 4; x < grass.x1; x += 11) {
                const int cx = static_cast<int>(x), cz = static_cast<int>(z);
                if (Hash(cx, cz, 90) < 0.45f) continue;
                const float px = std::min(x + (Hash(cx, cz, 91) - 0.5f) * 5.f, grass.x1);
                const float pz = std::min(z + (Hash(cx, cz, 92) - 0.5f) * 5.f, grass.z1);
                const Area footprint{px - 2, pz - 2, px + 2, pz + 2};
                if (Overlaps(footprint, kLake, 2)) continue;
                const float pick = Hash(cx, cz, 93);
                const TreeKind kind = pick < 0.4f   ? TreeKind::Conifer
                                      : pick < 0.7f ? TreeKind::Round
                                                    : TreeKind::Tall;
                plan.trees.push_back({{px, treeY, pz}, kind, seed++});
            }
    }
    return plan;
}

} // namespace City
