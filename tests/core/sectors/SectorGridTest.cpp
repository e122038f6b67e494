// Sector numbering, borders and neighbourhoods, and the manager's queries that rest on them.
#include <gtest/gtest.h>

#include <cmath>

#include "core/NotInitializedError.h"
#include "core/sectors/SectorGrid.h"
#include "tests/core/sectors/SectorFixture.h"

namespace SectorTest {
namespace {

using Engine::LogLevel;
using Engine::Vector3;

// A position, the sector it must give and whether the lookup must log an error; -1 stands for no
// sector.
struct SectorCase {
    Vector3 position;
    int sector;
    bool logs;
};

// The grid spans -500 to 500 on x and z, and y is ignored. The lower border belongs to the grid,
// the upper one does not: -500 gives sector 0, while exactly 500 gives -1 without an error.
// Positions beyond either border give -1 and log.
TEST(SectorGrid, SectorOfPositionAndBorders) {
    Engine::LogCapture log;
    Game::SectorGrid grid(Vector3(0.f), 100.f, 10);
    const SectorCase cases[] = {
        {{-499, 7, -499}, 0, false}, {{499, -3, 499}, 99, false}, {{-500, 0, -500}, 0, false},
        {{50, 0, -50}, 45, false},   {{-1, 0, 0}, 54, false},     {{500, 0, 0}, -1, false},
        {{0, 0, 500}, -1, false},    {{501, 0, 0}, -1, true},     {{0, 0, -501}, -1, true},
        {{-500.5f, 0, 0}, -1, true}, {{0, 0, 500.5f}, -1, true},
    };
    for (const SectorCase& c : cases) {
        // Clearing per case makes the count below apply to one lookup.
        log.Clear();
        EXPECT_EQ(grid.GetSector(c.position), c.sector) << c.position.x << "," << c.position.z;
        EXPECT_EQ(log.Contains("Out of sector net", LogLevel::Error), c.logs)
            << c.position.x << "," << c.position.z;
        EXPECT_EQ(log.Count(LogLevel::Error), c.logs ? 1 : 0);
    }
}

// Four sectors of 50 reach 100 to each side of the centre, so x starts at 900 and z at -100.
// Sector 5 is column 1, row 1, with its centre at 900 + 75 and -100 + 75.
TEST(SectorGrid, OffsetGridCoordsCentresAndDistances) {
    Game::SectorGrid grid(Vector3(1000, 5, 0), 50.f, 4);
    EXPECT_EQ(grid.StartPoint(), Vector3(900, 5, -100));
    EXPECT_EQ(grid.EndPoint(), Vector3(1100, 5, 100));
    EXPECT_EQ(grid.GetSector({901, 0, -99}), 0);
    EXPECT_EQ(grid.GetSector({1099, 0, 99}), 15);
    EXPECT_EQ(grid.GetSectorCenter(5), Vector3(975, 5, -25));
    int x = -1, z = -1;
    grid.GetSectorCoords(14, x, z);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(z, 3);
    EXPECT_EQ(grid.SectorByCoords(3, 3), 15);
    // Column 4 has to be refused: plain arithmetic would give 4, the number of column 0 in row 1.
    EXPECT_EQ(grid.SectorByCoords(4, 0), -1);
    EXPECT_EQ(grid.SectorByCoords(0, -1), -1);
    EXPECT_FLOAT_EQ(grid.DistanceInSectors(0, 15), std::sqrt(18.f));
    EXPECT_FLOAT_EQ(grid.DistanceInSectors(5, 6), 1.f);
}

// Neighbours come column by column with rising x, and with rising z inside a column; the centre
// follows at the end. Sectors off the grid are left out, and an invalid centre gives an empty
// list.
TEST(SectorGrid, NeighbourhoodsPutTheCentreLast) {
    Game::SectorGrid grid(Vector3(0.f), 100.f, 10);
    const std::pair<int, std::vector<int>> cases[] = {
        {55, {44, 54, 64, 45, 65, 46, 56, 66, 55}},
        {2, {1, 11, 12, 3, 13, 2}},
        {0, {10, 1, 11, 0}},
        {9, {8, 18, 19, 9}},
        {90, {80, 81, 91, 90}},
        {99, {88, 98, 89, 99}},
        {19, {8, 18, 28, 9, 29, 19}},
        {-1, {}},
        {100, {}},
    };
    // The leftover entries show that AroundSectors replaces the contents of its output.
    std::vector<int> out{7, 7};
    for (const auto& [center, expected] : cases) {
        grid.AroundSectors(center, out);
        EXPECT_EQ(out, expected) << center;
    }
}

TEST_F(SectorFixture, InstanceIsTheFirstManagerUntilDestroyed) {
    try {
        Game::SectorManager::Instance();
        FAIL() << "no manager yet";
    } catch (const Game::NotInitializedError& e) {
        EXPECT_STREQ(e.what(), "SectorManager is not initialized");
    }
    Make(Center(45));
    auto* second = w.Create("Sectors2")->AddComponent<Game::SectorManager>();
    EXPECT_EQ(&Game::SectorManager::Instance(), sectors);
    // The second manager neither takes over while the first lives nor moves up once it is gone.
    // Destruction takes effect during the step.
    w.scene().Destroy(&sectors->gameObject());
    w.Step();
    EXPECT_FALSE(Game::SectorManager::InstanceExists());
    (void)second;
}

TEST_F(SectorFixture, StartsAroundTheViewerWithoutTellingListeners) {
    Make(Center(45));
    EXPECT_EQ(sectors->ViewerSector(), 45);
    EXPECT_EQ(sectors->ActiveSectors(), (std::vector<int>{34, 44, 54, 35, 55, 36, 46, 56, 45}));
    // The viewer's sector is appended to the active list, so 45 occurs twice.
    EXPECT_EQ(sectors->GetAllActiveSectors(), (std::vector<int>{34, 44, 54, 35, 55, 36, 46, 56, 45, 45}));
    std::vector<int> appended{1};
    // This variant appends: one existing entry plus ten gives eleven, with the old entry still in
    // front.
    sectors->GetAllActiveSectorsNonAlloc(appended);
    EXPECT_EQ(appended.size(), 11u);
    EXPECT_EQ(appended.front(), 1);
    EXPECT_EQ(sectors->GetAroundSectors(0), (std::vector<int>{10, 1, 11, 0}));
    EXPECT_FLOAT_EQ(sectors->SectorCount(), 100.f);
    // Ten steps include the first check, which finds the viewer's sector unchanged and so reports
    // nothing.
    w.StepPhysics(10);
    EXPECT_TRUE(activated.empty());
    EXPECT_TRUE(deactivated.empty());

    for (int s : {34, 45, 56, 36})
        EXPECT_TRUE(sectors->IsInActiveSector(Center(s))) << s;
    // 33, 47 and 65 lie just outside the ring around 45, two columns or rows away.
    for (int s : {33, 47, 65, 0})
        EXPECT_FALSE(sectors->IsInActiveSector(Center(s))) << s;
    EXPECT_FALSE(sectors->IsInActiveSector({900, 0, 0}));
}

} // namespace
} // namespace SectorTest
