/*
 * Turns fixed coordinates and one seed into a CityPlan of plain data: rectangles, boxes and
 * points, with no meshes. MakePlan runs in one pass whose order matters. The cross streets give
 * the roads and the rows of blocks, and the finished road list decides which sides of a block get
 * a kerb. The blocks then place the outer buildings, two of the respawn points and the park trees.
 * Whatever varies comes from Hash on whole-number cells, so equal seeds give equal plans.
 */
#include "tools/city/CityLayout.h"

#include <algorithm>
#include <cmath>

#include "tools/city/Canvas.h"

namespace City {

namespace {

constexpr Area kWorld{-100, -100, 100, 260}; // the first district, round the avenue
constexpr Area kCity{-178, -114, 178, 278};  // everything, the outer pavements included
// Distances from a centre line: each avenue carriageway runs from 10 to 17 m off x = 0, so it is 7
// m wide, and a cross street is 10 m wide.
constexpr float kPromenadeHalf = 10, kAvenueHalf = 17, kCrossHalf = 5;
// The perimeter and the outer districts: the avenue and the streets run on to the roads round the city.
constexpr float kSouthZ0 = -110, kNorthZ1 = 274;
constexpr Area kWestStreet{-52, kSouthZ0, -42, kNorthZ1};
// The -3 is the southern edge of the first cross street, 2 - kCrossHalf, so the two have to change
// together.
constexpr Area kEastStreet{43, -3, 53,
                           kNorthZ1}; // starts at the first cross street: the lake lies south of it
constexpr Area kWestBoulevard{-114, kSouthZ0, kWorld.x0, kNorthZ1};
constexpr Area kEastBoulevard{kWorld.x1, kSouthZ0, 114, kNorthZ1};
constexpr Area kFarWestStreet{-174, kSouthZ0, -164, kNorthZ1};
constexpr Area kFarEastStreet{164, kSouthZ0, 174, kNorthZ1};
constexpr Area kSouthStreet{kFarWestStreet.x0, kSouthZ0, kFarEastStreet.x1, kWorld.z0};
constexpr Area kNorthBoulevard{kFarWestStreet.x0, kWorld.z1, kFarEastStreet.x1, kNorthZ1};
// MakePlan cuts four parks from these edges, so the lake has to stay within x 17 to 100 and z -100
// to -3, or one of them gets a negative size.
constexpr Area kLake{29, -41, 61, -9}; // the water with its walls
// With two 3 m lanes each way, a boulevard uses 2 * 0.5 + 4 * 3 = 13 of its 14 m, which leaves
// half a metre at each kerb.
constexpr float kBoulevardSpacer = 0.5f;

// Four columns of seven, one building for each inner block north of the first cross street. Each y
// is half the height, so the boxes stand on the ground. The tower flag is set by hand here and
// does not follow the height, unlike in AddBuildings.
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

// The comparisons are strict, so areas that merely touch do not overlap. A margin widens the test:
// areas closer than that on both axes count as overlapping.
bool Overlaps(const Area& a, const Area& b, float margin = 0) {
    return a.x0 < b.x1 + margin && b.x0 < a.x1 + margin && a.z0 < b.z1 + margin && b.z0 < a.z1 + margin;
}

// Whether anything in `areas` lies just beyond a side of `a`, sampled along the side.
bool Beyond(const Area& a, Side side, const std::vector<Area>& areas) {
    // Three samples are enough to catch a neighbour that covers only part of a side. Lake Park
    // West's east side is tested at z -75.75, -51.5 and -27.25, and only the last has the lake
    // beyond it.
    for (float t : {0.25f, 0.5f, 0.75f}) {
        float x = a.x0 + (a.x1 - a.x0) * t, z = a.z0 + (a.z1 - a.z0) * t;
        // Only the coordinate across the side is replaced, the other keeps its sample. The
        // half-metre step is needed because Contains leaves out the border itself, where
        // neighbouring areas meet.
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
        // Depends on `roads` being complete: a road added after this call gives the block no kerb.
        b.kerb[s] = Beyond(area, s, roads);
        // A road wins over the lake: 3 m of paving by a road, 2 m by the water, none where the
        // block meets other ground, so joined parks run on without a path between them.
        b.inset[s] = b.kerb[s] ? 3.f : Beyond(area, s, {kLake}) ? 2.f : 0.f;
    }
    return b;
}

// Houses and towers of the outer districts: lots along the block's longer side, each with a building of
// a size and height drawn from the seed, clear of the pavement round it.
void AddBuildings(const Block& b, uint32_t seed, std::vector<Building>& out) {
    // The margin keeps buildings 5.5 m inside the block's edge, and the gap is taken from each
    // lot's length to part neighbours on the same block.
    constexpr float kMargin = 5.5f, kGap = 3;
    const Area lot{b.area.x0 + kMargin, b.area.z0 + kMargin, b.area.x1 - kMargin, b.area.z1 - kMargin};
    const bool alongX = lot.width() >= lot.depth();
    const float length = alongX ? lot.width() : lot.depth(), across = alongX ? lot.depth() : lot.width();
    // A 50 by 26 m block leaves a lot of 39 by 15 m, and 39 / 18 gives two buildings of 19.5 m
    // each. The clamp gives a short block one building and stops a long one at four.
    const int lots = std::clamp(static_cast<int>(length / 18.f), 1, 4);
    const float each = length / static_cast<float>(lots);
    const int cx = static_cast<int>(b.area.x0), cz = static_cast<int>(b.area.z0);
    static const float kHeights[] = {8, 12, 16, 24, 32};
    for (int k = 0; k < lots; ++k) {
        // Each salt is a separate draw for the same building, so changing how one property uses
        // its value leaves the others alone. The block's corner and `k` tell the buildings apart.
        const auto pick = [&](int salt) {
            return Hash(cx + k * 7, cz, seed * 31u + static_cast<uint32_t>(salt));
        };
        // Halving, flooring and doubling gives whole even metres. For a 19.5 m lot, 16.5 m is
        // usable and the result lies between 10 and 16 m.
        const float along = std::floor((each - kGap) * (0.7f + 0.3f * pick(1)) * 0.5f) * 2.f;
        const float deep = std::min(across, std::floor(across * (0.6f + 0.4f * pick(2)) * 0.5f) * 2.f);
        // Hash stays below 1, so the index runs from 0 to 4; the min holds it there even if the
        // product rounds up to 5.
        const float height = kHeights[std::min(4, static_cast<int>(pick(3) * 5.f))];
        const float middle = (alongX ? lot.x0 : lot.z0) + each * (static_cast<float>(k) + 0.5f);
        const float side = (alongX ? lot.z0 : lot.x0) + across * 0.5f;
        const Vector3 size = alongX ? Vector3(along, height, deep) : Vector3(deep, height, along);
        const float x = alongX ? middle : side, z = alongX ? side : middle;
        // Centres snap to half metres, which can move a building by up to 0.25 m. Half the height
        // as y puts its base on the ground, and the heights 16, 24 and 32 get tower facades.
        out.push_back(
            {std::round(x * 2.f) * 0.5, height * 0.5, std::round(z * 2.f) * 0.5, size, height >= 16});
    }
}

} // namespace

CityPlan MakePlan(uint32_t layoutSeed) {
    CityPlan plan;
    plan.promenade = {-kPromenadeHalf, kWorld.z0, kPromenadeHalf, kWorld.z1};
    plan.lake = kLake;
    plan.world = kCity;
    plan.avenueHalfWidth = kAvenueHalf;
    // Gives seven streets, at z 2, 38 and so on to 218. Their count also sets the number of block
    // rows, and with it the block names looked up further down.
    for (float z = 2; z < 240; z += 36)
        plan.crossStreets.push_back(z);

    // The avenue's carriageways run on into the roads at either end of the city.
    plan.roads.push_back({"Avenue West Lanes",
                          {-kAvenueHalf, kSouthZ0, -kPromenadeHalf, kNorthZ1},
                          true,
                          RoadKind::AvenueLanes});
    plan.roads.push_back({"Avenue East Lanes",
                          {kPromenadeHalf, kSouthZ0, kAvenueHalf, kNorthZ1},
                          true,
                          RoadKind::AvenueLanes});
    plan.roads.push_back({"West Street", kWestStreet, true, RoadKind::Street});
    plan.roads.push_back({"East Street", kEastStreet, true, RoadKind::Street});
    // Each street is two roads that stop at the avenue's outer edges. They run straight through
    // the boulevards and the other streets, so road areas overlap at junctions.
    for (size_t i = 0; i < plan.crossStreets.size(); ++i) {
        const float z = plan.crossStreets[i];
        const std::string n = std::to_string(i + 1);
        plan.roads.push_back({"Cross Street " + n + " West",
                              {kFarWestStreet.x0, z - kCrossHalf, -kAvenueHalf, z + kCrossHalf},
                              false,
                              RoadKind::Street});
        plan.roads.push_back({"Cross Street " + n + " East",
                              {kAvenueHalf, z - kCrossHalf, kFarEastStreet.x1, z + kCrossHalf},
                              false,
                              RoadKind::Street});
    }
    plan.roads.push_back({"South Street", kSouthStreet, false, RoadKind::Street});
    plan.roads.push_back(
        {"North Boulevard", kNorthBoulevard, false, RoadKind::Boulevard, 2, kBoulevardSpacer});
    plan.roads.push_back({"West Boulevard", kWestBoulevard, true, RoadKind::Boulevard, 2, kBoulevardSpacer});
    plan.roads.push_back({"East Boulevard", kEastBoulevard, true, RoadKind::Boulevard, 2, kBoulevardSpacer});
    plan.roads.push_back({"Far West Street", kFarWestStreet, true, RoadKind::Street});
    plan.roads.push_back({"Far East Street", kFarEastStreet, true, RoadKind::Street});
    // Taken once every road is in the plan, because MakeBlock looks for kerbs in this list.
    std::vector<Area> roadAreas;
    for (const Road& r : plan.roads)
        roadAreas.push_back(r.area);

    // Blocks between the streets; the southern row is parkland, the lake's park cut round the water.
    const Area columns[] = {{kWorld.x0, 0, kWestStreet.x0, 0},
                            {kWestStreet.x1, 0, -kAvenueHalf, 0},
                            {kAvenueHalf, 0, kEastStreet.x0, 0},
                            {kEastStreet.x1, 0, kWorld.x1, 0}};
    // Row 0 runs from the world's southern edge to the first cross street, z -100 to -3. Each
    // later row fills the space between two streets, such as 7 to 33, and the last ends at z 260.
    std::vector<std::pair<float, float>> rows{{kWorld.z0, plan.crossStreets.front() - kCrossHalf}};
    for (size_t i = 0; i + 1 < plan.crossStreets.size(); ++i)
        rows.emplace_back(plan.crossStreets[i] + kCrossHalf, plan.crossStreets[i + 1] - kCrossHalf);
    rows.emplace_back(plan.crossStreets.back() + kCrossHalf, kWorld.z1);
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t col = 0; col < std::size(columns); ++col) {
            // The two eastern columns have no plain block in row 0, since the lake parks fill that
            // ground.
            if (row == 0 && col >= 2) continue;
            const Area a{columns[col].x0, rows[row].first, columns[col].x1, rows[row].second};
            const std::string name = std::string(row == 0 ? "Park " : "Block ") +
                                     static_cast<char>('A' + col) + std::to_string(row);
            plan.blocks.push_back(MakeBlock(name, a, row == 0, roadAreas));
        }
    // The west and east parks take the full depth and the other two only the lake's width, so the
    // four surround the water without overlapping.
    const float south = kWorld.z0, north = rows[0].second;
    plan.lakeParks = {kAvenueHalf, south, kWorld.x1, north};
    plan.blocks.push_back(
        MakeBlock("Lake Park West", {kAvenueHalf, south, kLake.x0, north}, true, roadAreas));
    plan.blocks.push_back(MakeBlock("Lake Park East", {kLake.x1, south, kWorld.x1, north}, true, roadAreas));
    plan.blocks.push_back(
        MakeBlock("Lake Park South", {kLake.x0, south, kLake.x1, kLake.z0}, true, roadAreas));
    plan.blocks.push_back(
        MakeBlock("Lake Park North", {kLake.x0, kLake.z1, kLake.x1, north}, true, roadAreas));

    // The outer districts, a column each side between the boulevard and the far street; one block of
    // the western one is a park.
    const size_t firstOuter = plan.blocks.size();
    // Both columns are 50 m wide and reuse the inner rows, so the cross streets line up across the
    // whole city.
    const struct {
        char letter;
        float x0, x1;
    } outer[] = {{'W', kFarWestStreet.x1, kWestBoulevard.x0}, {'E', kEastBoulevard.x1, kFarEastStreet.x0}};
    for (const auto& column : outer)
        for (size_t row = 0; row < rows.size(); ++row) {
            // The name changes with the flag: this block is "Park W4", so a lookup for "Block W4"
            // finds nothing.
            const bool park = column.letter == 'W' && row == 4;
            const std::string name =
                std::string(park ? "Park " : "Block ") + column.letter + std::to_string(row);
            plan.blocks.push_back(
                MakeBlock(name, {column.x0, rows[row].first, column.x1, rows[row].second}, park, roadAreas));
        }
    // The pavement round the outside of the city.
    plan.blocks.push_back(
        MakeBlock("Edge West", {kCity.x0, kCity.z0, kFarWestStreet.x0, kCity.z1}, false, roadAreas));
    plan.blocks.push_back(
        MakeBlock("Edge East", {kFarEastStreet.x1, kCity.z0, kCity.x1, kCity.z1}, false, roadAreas));
    plan.blocks.push_back(MakeBlock(
        "Edge South", {kFarWestStreet.x0, kCity.z0, kFarEastStreet.x1, kSouthStreet.z0}, false, roadAreas));
    plan.blocks.push_back(MakeBlock("Edge North",
                                    {kFarWestStreet.x0, kNorthBoulevard.z1, kFarEastStreet.x1, kCity.z1},
                                    false, roadAreas));

    plan.buildings.assign(std::begin(kBuildings), std::end(kBuildings));
    // Starts at the first outer block because the inner ones already have theirs from kBuildings.
    // The prefix test leaves out the "Edge" pavements, which are not parks but are only 4 m wide.
    for (size_t i = firstOuter; i < plan.blocks.size(); ++i)
        if (!plan.blocks[i].park && plan.blocks[i].name.rfind("Block ", 0) == 0)
            AddBuildings(plan.blocks[i], layoutSeed, plan.buildings);

    // Where the hero gets back on his feet: the hospital's and the police station's doors, and the
    // landing stages round the lake.
    const auto centreZ = [&](const char* block) {
        for (const Block& b : plan.blocks)
            if (b.name == block) return (b.area.z0 + b.area.z1) * 0.5f;
        // An unknown name gives z = 0 without any error, so renaming or renumbering a block means
        // changing the lookups below too.
        return 0.f;
    };
    // Block E3 spans z 79 to 105, which puts this point at z 92, on the pavement 1.5 m from the
    // boulevard.
    plan.points.push_back({"HospitalPoint", {kEastBoulevard.x1 + 1.5f, 0, centreZ("Block E3")}, 270});
    plan.points.push_back({"PolicePoint", {kWestBoulevard.x0 - 1.5f, 0, centreZ("Block W2")}, 90});
    const float lakeX = (kLake.x0 + kLake.x1) * 0.5f, lakeZ = (kLake.z0 + kLake.z1) * 0.5f;
    // The yaw follows the side of the lake the stage lies on: 0 north, 90 east, 180 south, 270
    // west.
    plan.points.push_back({"Port1", {lakeX, 0, kLake.z1 + 1.5f}, 0});
    plan.points.push_back({"Port2", {kLake.x0 - 1.5f, 0, lakeZ}, 270});
    plan.points.push_back({"Port3", {kLake.x1 + 1.5f, 0, lakeZ}, 90});
    plan.points.push_back({"Port4", {lakeX, 0, kLake.z0 - 1.5f}, 180});

    // The promenade's trees alternate sides every 16 m; the first four are the ones the camera tests
    // look through, the rest carry the row on north and south (clear of where the hero starts).
    const float treeY = kTreeHeight * 0.5f;
    auto promenadeTree = [&](float z, uint32_t seed) {
        // z 40 gives 0 and stands east, 56 gives 1 and stands west. South of the start the
        // remainder can be -1, which is still not 0, so the sides go on alternating.
        const bool east = static_cast<int>(std::lround((z - 40.f) / 16.f)) % 2 == 0;
        plan.trees.push_back({{east ? 4.f : -4.f, treeY, z}, east ? TreeKind::Round : TreeKind::Tall, seed});
    };
    // One counter runs through all the trees: promenade trees take 1 to 19 and the parks go on
    // from 20. Adding a tree early on changes the shape of those after it.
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
        // The grass starts 2 m inside the paved border. A park too narrow for that gets a far edge
        // before its near one, and the loops then plant nothing: Lake Park North would run from z
        // -5 to -8.
        const Area grass{b.area.x0 + b.inset[West] + 2, b.area.z0 + b.inset[South] + 2,
                         b.area.x1 - b.inset[East] - 2, b.area.z1 - b.inset[North] - 2};
        for (float z = grass.z0 + 4; z < grass.z1; z += 11)
            for (float x = grass.x0 + 4; x < grass.x1; x += 11) {
                const int cx = static_cast<int>(x), cz = static_cast<int>(z);
                // Drops a little under half the cells. The seeds 90 to 93 keep thinning, the two
                // shifts and the kind independent of each other, and as layoutSeed is not used,
                // the parks are the same for every layout.
                if (Hash(cx, cz, 90) < 0.45f) continue;
                // The shift is at most 2.5 m either way. The first cell is 4 m in, so only the far
                // edge needs a limit.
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
