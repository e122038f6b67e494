// The traffic manager reading its two graphs from text assets and filing their points by sector; a
// missing or broken asset is named and leaves only that graph empty.
#include <gtest/gtest.h>

#include <algorithm>

#include "OwnAssets.h"
#include "RoadGraphs.h"
#include "core/sectors/SectorManager.h"
#include "tests/support/Harness.h"
#include "world/TrafficManager.h"
#include "world/traffic/RoadNetworkText.h"

namespace {

using Game::Traffic::RoadNetworkText;
using Game::Traffic::RoadPoint;
using Game::Traffic::TrafficManager;
using TrafficTest::GraphBuilder;
using TrafficTest::OwnAssets;

class TrafficLoad : public ::testing::Test {
protected:
    TrafficManager* Make(const std::string& vehicle, const std::string& pedestrian) {
        Engine::SceneObject* o = w.Create("Traffic");
        // The paths are set while the object is inactive, because the manager loads both graphs on
        // activation. Set afterwards, they would come too late and both would be reported as
        // missing.
        o->SetActive(false);
        auto* t = o->AddComponent<TrafficManager>();
        t->SerializedMapForVehicle = vehicle;
        t->SerializedMapForPedestrian = pedestrian;
        o->SetActive(true);
        return t;
    }
    OwnAssets assets{"vantage-roads"};
    Engine::Testing::World w;
    // The members are built in this order: the sector manager is created in `w`, so `w` has to be
    // declared before it. It also has to exist before Make runs, since points are filed by sector
    // while loading.
    Game::SectorManager* sectors = w.Create("Sectors")->AddComponent<Game::SectorManager>();
};

TEST_F(TrafficLoad, WithoutItsAssetsTheManagerSaysWhichIsMissingAndRunsWithEmptyGraphs) {
    TrafficManager* t = Make("", "");
    EXPECT_TRUE(w.log.Contains("Missing SerializedMapForVehicle", Engine::LogLevel::Error));
    EXPECT_TRUE(w.log.Contains("Missing SerializedMapForPedestrian", Engine::LogLevel::Error));
    EXPECT_TRUE(t->listRoadPoints().empty());
    EXPECT_TRUE(t->listPointsSidewalk().empty());
    // The manager registers itself even when neither graph could be loaded, so other code still
    // reaches it and gets empty lists or null.
    EXPECT_EQ(&TrafficManager::Instance(), t);
    EXPECT_EQ(t->FindClosestPedestrianPoint({0, 0, 0}), nullptr);
}

TEST_F(TrafficLoad, PointsAreFiledUnderTheirSectorInArrayOrderAndABrokenGraphStaysEmpty) {
    GraphBuilder road;
    RoadPoint* a = road.Add(-40, 50);
    RoadPoint* b = road.Add(1, 50);
    RoadPoint* c = road.Add(1, 150);
    road.Chain({a, b, c});
    assets.Write("roads/Vehicle.json", RoadNetworkText::Write(road.graph.points()));
    // This is valid JSON of a known type, but not a list of road points. The road graph beside it
    // must still load in full.
    assets.Write("roads/Pedestrian.json", "{\"$content\":[],\"$type\":\"list<int>\"}");
    TrafficManager* t = Make("roads/Vehicle.json", "roads/Pedestrian.json");

    EXPECT_TRUE(
        w.log.Contains("roads/Pedestrian.json: not an array of road points", Engine::LogLevel::Error));
    EXPECT_TRUE(t->listPointsSidewalk().empty());
    ASSERT_EQ(t->listRoadPoints().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(t->listRoadPoints()[i]->Point, road.graph.points()[i]->Point);
    for (const RoadPoint* p : t->listRoadPoints()) {
        // The sector is worked out again from the position read, so a point filed under any other
        // key would be missing from this list.
        const auto* filed = t->sectorToRoadPoints().Find(sectors->GetSector(p->Point));
        ASSERT_NE(filed, nullptr);
        EXPECT_NE(std::find(filed->begin(), filed->end(), p), filed->end());
    }
    // The points differ in x from `a` to `b` and in z from `b` to `c`, which puts each into a
    // sector of its own.
    EXPECT_EQ(t->sectorToRoadPoints().size(), 3u) << "x -40 and 1 lie either side of a sector border";
}

TEST_F(TrafficLoad, TheClosestSidewalkPointIsLookedForInTheOwnSectorOnly) {
    GraphBuilder walk;
    RoadPoint* far = walk.Add(-40, 50);
    RoadPoint* nearer = walk.Add(-10, 50);
    RoadPoint* acrossTheBorder = walk.Add(1, 50);
    walk.Chain({far, nearer, acrossTheBorder});
    assets.Write("roads/Walk.json", RoadNetworkText::Write(walk.graph.points()));
    TrafficManager* t = Make("roads/Walk.json", "roads/Walk.json");
    // Within the sector of x -1 the candidates are -10, at a distance of 9, and -40, at 39. The
    // farther one comes first in the array, so taking the first point found would fail.
    const RoadPoint* found = t->FindClosestPedestrianPoint({-1, 0, 50});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Point, Engine::Vector3(-10, 0, 50)) << "the point a metre away lies in the next sector";
    // No point lies in this sector. The search doesn't widen to others, so the answer is null.
    EXPECT_EQ(t->FindClosestPedestrianPoint({-250, 0, 50}), nullptr);
}

TEST_F(TrafficLoad, AnAssetPathThatLeavesTheAssetsOrNamesNothingIsAnError) {
    // The two paths fail in different ways, one by leading out of the asset folder and one by
    // naming no file, and each gets its own error.
    TrafficManager* t = Make("../outside.json", "roads/None.json");
    EXPECT_TRUE(w.log.Contains("SerializedMapForVehicle", Engine::LogLevel::Error));
    EXPECT_TRUE(w.log.Contains("roads/None.json cannot be read", Engine::LogLevel::Error));
    EXPECT_TRUE(t->listRoadPoints().empty());
}

} // namespace
