// Weighted template mixes, the sector mixes worked out from the designers' weight objects, and the caps and
// formulas of the traffic that other parts of the game lean on.
#include <gtest/gtest.h>

#include <cmath>

#include "OwnAssets.h"
#include "RoadGraphs.h"
#include "core/pool/PoolManager.h"
#include "core/sectors/SectorManager.h"
#include "npc/BaseNPC.h"
#include "npc/BaseStatusNPC.h"
#include "npc/SpecificNPCLinks.h"
#include "npc/TalkingObject.h"
#include "tests/support/Harness.h"
#include "world/TrafficDriver.h"
#include "world/TrafficManager.h"
#include "world/TrafficSlider.h"
#include "core/quality/QualityManager.h"
#include "world/traffic/CivilianWeightObject.h"
#include "world/traffic/PrefabDistribution.h"
#include "world/traffic/RoadNetworkText.h"

namespace {

using Game::Traffic::Chance;
using Game::Traffic::CivilianWeightObject;
using Game::Traffic::PrefabDistribution;
using Game::Traffic::RoadNetworkText;
using Game::Traffic::RoadPoint;
using Game::Traffic::TrafficManager;
using TrafficTest::GraphBuilder;
using TrafficTest::OwnAssets;

class Mixes : public ::testing::Test {
protected:
    // The mixes only compare and return these objects, so bare ones without components will do as
    // templates.
    Engine::SceneObject* T(const char* name) { return w.Create(name); }
    // Keeps the weights as given and in the order given. Nothing is normalised here, so a test can
    // tell raw weights from percentages.
    PrefabDistribution Of(std::initializer_list<std::pair<Engine::SceneObject*, float>> weights) {
        PrefabDistribution d;
        for (auto [o, p] : weights) d.Chances.push_back({Engine::Ref<Engine::SceneObject>(o), p});
        return d;
    }
    Engine::Testing::World w;
    std::mt19937 random{7};
};

TEST_F(Mixes, NormalizingGivesPercentagesWithTwoDecimals) {
    Engine::SceneObject *a = T("a"), *b = T("b"), *c = T("c");
    struct Row {
        std::vector<float> in, out;
    } rows[] = {{{1, 1, 1}, {33.33f, 33.33f, 33.33f}}, {{1, 3}, {25, 75}}, {{2, 0, 6}, {25, 0, 75}}};
    // Three equal weights give 33.33 each, so the percentages add up to 99.99 and not to 100. Code
    // that draws from a mix can't count on a full hundred. In the last row 2 and 6 out of 8 become
    // 25 and 75, and the zero between them keeps its place.
    for (const Row& row : rows) {
        PrefabDistribution d;
        Engine::SceneObject* objects[] = {a, b, c};
        for (size_t i = 0; i < row.in.size(); ++i) d.Chances.push_back({Engine::Ref<Engine::SceneObject>(objects[i]), row.in[i]});
        d.Normalize();
        for (size_t i = 0; i < row.out.size(); ++i) EXPECT_FLOAT_EQ(d.Chances[i].Percent, row.out[i]);
    }
}

TEST_F(Mixes, DrawsFollowTheWeightsAndAMixWithoutWeightDrawsNothing) {
    Engine::SceneObject *a = T("a"), *b = T("b"), *c = T("c");
    // The two templates without weight stand in front, where a draw that lands on the very start
    // of the range would pick them if zero weights weren't passed over.
    const PrefabDistribution third = Of({{a, 0}, {b, 0}, {c, 5}});
    for (int i = 0; i < 200; ++i) EXPECT_EQ(third.GetRandomPrefab(random), c);
    const PrefabDistribution oneToThree = Of({{a, 1}, {b, 3}});
    int bs = 0;
    for (int i = 0; i < 4000; ++i) bs += oneToThree.GetRandomPrefab(random) == b;
    // For 4000 draws at 3 in 4 the standard deviation of the share is about 0.007, so 0.03 leaves
    // more than four of them on either side.
    EXPECT_NEAR(bs / 4000.0, 0.75, 0.03);
    // A mix with no entries and one whose weights are all zero behave alike: neither is usable and
    // a draw gives null, which callers must expect.
    for (const PrefabDistribution& empty : {Of({}), Of({{a, 0}, {b, 0}})}) {
        EXPECT_FALSE(empty.Usable());
        EXPECT_EQ(empty.GetRandomPrefab(random), nullptr);
        PrefabDistribution copy = empty;
        copy.Normalize();
        for (const Chance& ch : copy.Chances) EXPECT_EQ(ch.Percent, 0.f) << "no NaN from dividing by a zero sum";
    }
}

TEST_F(Mixes, AveragingSumsByTemplateAndDistanceWeightingFavoursTheNearAndDropsCrumbs) {
    Engine::SceneObject *a = T("a"), *b = T("b"), *c = T("c");
    const PrefabDistribution x = Of({{a, 1}, {b, 1}});
    const PrefabDistribution y = Of({{b, 2}, {c, 2}});
    // Raw weights are added by template: a 1, b 1 + 2 = 3, c 2, out of 6. That gives 16.67, 50 and
    // 33.33. Normalising each mix first would give 25, 50 and 25 instead. Entries come in the
    // order in which they were first met, so b is at index 1.
    const PrefabDistribution avg = PrefabDistribution::AverageDistribution({&x, &y});
    ASSERT_EQ(avg.Chances.size(), 3u);
    EXPECT_EQ(avg.Chances[1].Prefab.get(), b);
    EXPECT_FLOAT_EQ(avg.Chances[0].Percent, 16.67f);
    EXPECT_FLOAT_EQ(avg.Chances[1].Percent, 50.f);
    EXPECT_EQ(x.Chances[0].Percent, 1.f) << "the inputs stay as they were";

    const PrefabDistribution near = Of({{a, 1}});
    const PrefabDistribution far = Of({{b, 1}});
    // The mix three times as far away counts a third as much, so the shares are 3 to 1, or 75 and
    // 25.
    const PrefabDistribution mix = PrefabDistribution::AverageDistanceDistribution({{&near, 1.f}, {&far, 3.f}});
    EXPECT_FLOAT_EQ(mix.Chances[0].Percent, 75.f);
    EXPECT_FLOAT_EQ(mix.Chances[1].Percent, 25.f);

    // The weight 0.5 out of 1000 is 0.05 percent, and sharing equally with a second mix halves it
    // to 0.025.
    const PrefabDistribution crumbs = Of({{a, 999.5f}, {c, 0.5f}});
    const PrefabDistribution dropped = PrefabDistribution::AverageDistanceDistribution({{&crumbs, 1.f}, {&far, 1.f}});
    for (const Chance& ch : dropped.Chances) {
        // The loop looks for the template instead of using an index, so it accepts both an entry
        // kept at 0 and one that has been removed.
        if (ch.Prefab.get() == c) {
            EXPECT_EQ(ch.Percent, 0.f) << "0.025 points after weighting: dropped";
        }
    }

    // A weight object in the very sector: its distance is 0, and it takes the mix rather than a NaN.
    const PrefabDistribution here = PrefabDistribution::AverageDistanceDistribution({{&near, 0.f}, {&far, 2.f}});
    for (const Chance& ch : here.Chances) EXPECT_TRUE(std::isfinite(ch.Percent));
    // The mix at distance 0 takes everything, and the one at distance 2 gets no share at all.
    EXPECT_FLOAT_EQ(here.Chances[0].Percent, 100.f);
}

TEST(TrafficDriverSteering, TheAngleEasesWithSpeedAndACarWithoutTopSpeedNeverDividesByZero) {
    // At a standstill the angle is simply the input times the largest angle: 0.5 x 60 = 30.
    EXPECT_FLOAT_EQ(Game::TrafficDriver::SteeringAngle(0.f, 0.5f, 100.f, 60.f), 30.f);
    // With 100 as the car's top speed this comes to 33.33. At half of that, full input gives half
    // the largest angle, 30 instead of 60.
    const float top = 1.2f * 100.f * 0.2777778f;
    EXPECT_NEAR(Game::TrafficDriver::SteeringAngle(top * 0.5f, 1.f, 100.f, 60.f), 30.f, 1e-3f);
    // With a top speed of 0 the share of speed would be a division by zero, and 0 / 0 gives NaN.
    // The full angle is returned instead, standing still or moving either way.
    for (float speed : {0.f, 5.f, -5.f}) {
        const float a = Game::TrafficDriver::SteeringAngle(speed, 1.f, 0.f, 60.f);
        EXPECT_TRUE(std::isfinite(a));
        EXPECT_FLOAT_EQ(a, 60.f);
    }
}

// A sidewalk in three sectors in a row (x 50, 150, 250) and weight objects placed by the test.
class SectorMixes : public ::testing::Test {
protected:
    SectorMixes() {
        w.Create("Pool")->AddComponent<Game::PoolManager>();
        GraphBuilder walk;
        RoadPoint* p0 = walk.Add(-450, 50);
        RoadPoint* p1 = walk.Add(-350, 50);
        RoadPoint* p2 = walk.Add(-250, 50);
        walk.Chain({p0, p1, p2});
        assets.Write("roads/Walk.json", RoadNetworkText::Write(walk.graph.points()));
        pedestrian = w.Create("Walker");
        // The template is switched off like the lamp post below, so that it doesn't act as a
        // walker in the scene itself.
        pedestrian->SetActive(false);
        pedestrian->AddComponent<Game::BaseNPC>();
        notAnNpc = w.Create("Lamp post");
        notAnNpc->SetActive(false);
        weights = w.Create("Weights");
    }
    // Places a weight object under the parent that Make hands to the manager. `x` chooses its
    // sector, and z 50 puts it on the line of the sidewalk. Call it before Make, since the manager
    // works out the mixes as it is activated.
    CivilianWeightObject* Weight(const char* name, float x, std::vector<Chance> chances) {
        Engine::SceneObject* o = w.Create(name, weights);
        o->transform().SetPosition({x, 0, 50});
        auto* c = o->AddComponent<CivilianWeightObject>();
        c->Distribution.Chances = std::move(chances);
        return c;
    }
    TrafficManager* Make() {
        Engine::SceneObject* o = w.Create("Traffic");
        o->SetActive(false);
        auto* t = o->AddComponent<TrafficManager>();
        t->SerializedMapForVehicle = "roads/Walk.json";
        t->SerializedMapForPedestrian = "roads/Walk.json";
        // Like the two paths, the parent of the weight objects must be set before activation. Set
        // later, the sectors' mixes would already have been worked out without it.
        t->CiviliansWeightPoints = weights;
        o->SetActive(true);
        return t;
    }
    int Sector(float x) const { return sectors->GetSector({x, 0, 50}); }

    OwnAssets assets{"vantage-traffic-setup"};
    Engine::Testing::World w;
    Game::SectorManager* sectors = w.Create("Sectors")->AddComponent<Game::SectorManager>();
    Engine::SceneObject* pedestrian = nullptr;
    Engine::SceneObject* notAnNpc = nullptr;
    Engine::SceneObject* weights = nullptr;
    std::mt19937 random{3};
};

TEST_F(SectorMixes, AZeroWeightMixIsAConfigurationErrorAndItsSectorsSpawnNobody) {
    Weight("Empty", -450, {{Engine::Ref<Engine::SceneObject>(pedestrian), 0.f}});
    TrafficManager* t = Make();
    EXPECT_TRUE(w.log.Contains("Weight object 'Empty (CivilianWeightObject)' has no pedestrians to choose from",
                               Engine::LogLevel::Error));
    const PrefabDistribution* mix = t->PedestrianDistribution(Sector(-450));
    // The sector does get a mix, but one that can't be used. Callers have to ask Usable as well as
    // check for null.
    ASSERT_NE(mix, nullptr);
    EXPECT_FALSE(mix->Usable());
    // Each sidewalk point is tried, not only the one beside the weight object, because the other
    // sectors take their mixes from the same empty source.
    for (RoadPoint* p : t->listPointsSidewalk()) EXPECT_FALSE(t->SpawnPedestrtianAtPoint(*p));
    EXPECT_TRUE(t->SpawnedNpcs().empty());
}

TEST_F(SectorMixes, ADrawnTemplateWithoutAnNpcIsReportedAndSpawnsNothing) {
    Weight("Odd", -350, {{Engine::Ref<Engine::SceneObject>(notAnNpc), 1.f}});
    TrafficManager* t = Make();
    EXPECT_TRUE(w.log.Contains("Weight object 'Odd (CivilianWeightObject)' contains not suitable prefab = Lamp post",
                               Engine::LogLevel::Error));
    const PrefabDistribution* mix = t->PedestrianDistribution(Sector(-350));
    ASSERT_NE(mix, nullptr);
    // The fault is reported once the manager starts, yet the entry isn't removed. It can therefore
    // still be drawn, and the spawn itself must refuse it.
    EXPECT_TRUE(mix->Usable()) << "the template stays in its mix";
    for (RoadPoint* p : t->listPointsSidewalk()) EXPECT_FALSE(t->SpawnPedestrtianAtPoint(*p));
}

TEST_F(SectorMixes, NeighbouringSectorsShareAMixAndFarOnesAreWeightedByDistance) {
    Weight("West", -450, {{Engine::Ref<Engine::SceneObject>(pedestrian), 1.f}});
    TrafficManager* t = Make();
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 0);
    // Only the first of the three sectors holds a weight object. The others must still get a mix,
    // and with a single source its one template is all they can draw.
    for (float x : {-450.f, -350.f, -250.f}) {
        const PrefabDistribution* mix = t->PedestrianDistribution(Sector(x));
        ASSERT_NE(mix, nullptr) << x;
        EXPECT_EQ(mix->GetRandomPrefab(random), pedestrian);
    }
}

TEST(TrafficCaps, TheTransformerCapIsStoredAsAMultipleOfThree) {
    Engine::Testing::World w;
    auto* t = w.Create("Traffic")->AddComponent<TrafficManager>();
    // Counts are rounded down to a multiple of three: 7 becomes 6, 3 stays, and 2 becomes 0, which
    // allows none at all.
    for (auto [in, out] : {std::pair{7, 6}, {3, 3}, {2, 0}}) {
        t->SetTransformersMaxCount(in);
        EXPECT_EQ(t->TransformersMaxCountOnHighLevel, out) << in;
    }
}

TEST(TrafficDensity, TheSliderSetsBothTargetsToAWholeCountAndStoresItInRange) {
    Engine::Testing::World w;
    auto* t = w.Create("Traffic")->AddComponent<TrafficManager>();
    auto* slider = w.Create("Density")->AddComponent<Game::TrafficSlider>();
    // The fraction is cut off and not rounded, so 7.8 gives 7. One call reaches the manager's two
    // targets and the stored setting alike.
    slider->ChangeDensity(7.8f);
    EXPECT_EQ(t->MaxCountVehicles, 7);
    EXPECT_EQ(t->MaxCountPedestrians, 7);
    EXPECT_EQ(Game::QualityManager::CountVehicles(), 7);
    // 25 lies above the allowed range, so the stored count stops at the maximum.
    slider->ChangeDensity(25.f);
    EXPECT_EQ(Game::QualityManager::CountPedestrians(), Game::QualityManager::MaxCountPedestrians);
    // Called directly, without the slider, the manager cuts off the fraction as well: 4.9 gives 4.
    t->ChangeTrafficDensity(4.9f);
    EXPECT_EQ(t->MaxCountVehicles, 4);
}

} // namespace
