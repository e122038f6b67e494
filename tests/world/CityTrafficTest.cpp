// The city's road and sidewalk graphs as the Game scene loads them: every point linked both ways, the
// texts exact, every lane on asphalt, a light group on every crossing with a box across every lane that
// comes in, and the navigation mesh under every sidewalk point and respawn point.
#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/navigation/NavigationSystem.h"
#include "engine/persist/Resources.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "tests/world/CityFixture.h"
#include "world/TrafficManager.h"
#include "world/traffic/RoadNetworkText.h"
#include "world/traffic/TrafficLight.h"

namespace Vantage::Testing {
namespace {

using Engine::Vector3;
using Game::Traffic::RoadPoint;
using Game::Traffic::TrafficLight;
using Game::Traffic::TrafficManager;

// Checks the road and sidewalk graphs against the scene around them, reached through the
// TrafficManager that the fixture looks up after loading. Lane tests take the ends of each lane
// from CalcTargetPoint and compare them with collider and renderer bounds in plan, leaving height
// out; a positive grow widens the box on each side and a negative one shrinks it. Points with
// three or more links count as crossings and are matched to light groups by position.
bool InXZ(const Engine::Bounds& b, const Vector3& p, float grow = 0) {
    return p.x >= b.min().x - grow && p.x <= b.max().x + grow && p.z >= b.min().z - grow &&
           p.z <= b.max().z + grow;
}

class CityTraffic : public CityScene {
protected:
    void SetUp() override {
        // The base loads the scene, so it has to run before the manager is looked up. If the
        // manager is missing, the assertion ends set-up and googletest skips the test body, so no
        // test meets a null pointer here.
        CityScene::SetUp();
        ASSERT_TRUE(TrafficManager::InstanceExists());
        traffic = &TrafficManager::Instance();
    }
    // Paving, lawns and the promenade: everything that is not carriageway.
    std::vector<Engine::Bounds> Pavements() const {
        std::vector<Engine::Bounds> out;
        for (const char* group : {"City/Blocks", "City/Promenade"}) {
            Engine::SceneObject* root = world->scene().Find(group);
            for (Engine::SceneObject* o : Below(root))
                if (auto* r = o->GetComponent<Engine::MeshRenderer>()) out.push_back(r->bounds());
        }
        return out;
    }
    // Takes direct children only, so the length of the list is the number of groups and can be
    // compared with the number of crossings.
    std::vector<Engine::SceneObject*> LightGroups() const {
        std::vector<Engine::SceneObject*> out;
        for (Engine::Transform* t : world->scene().Find("City/Traffic Lights")->transform().children())
            out.push_back(&t->gameObject());
        return out;
    }
    TrafficManager* traffic = nullptr;
};

// Treats the points as one closed graph: a link must lead to a different point of the same list,
// be answered by a link back and be no longer than NodesMaxDistance. A failed assertion leaves
// only this function, so the caller still goes on to its next graph.
void ExpectLinkedBothWays(const std::vector<RoadPoint*>& points, const char* graph) {
    const std::unordered_set<const RoadPoint*> all(points.begin(), points.end());
    for (const RoadPoint* p : points) {
        ASSERT_FALSE(p->RoadLinks.empty()) << graph << " point at " << p->Point.x << ", " << p->Point.z;
        for (const auto& link : p->RoadLinks) {
            const RoadPoint* q = link.Link.get();
            // Must come before q is read: a link that is null or leads out of the list is not in
            // the set, and the check stops here.
            ASSERT_TRUE(all.count(q)) << graph;
            EXPECT_NE(q, p);
            EXPECT_GT(std::count_if(q->RoadLinks.begin(), q->RoadLinks.end(),
                                    [p](const auto& back) { return back.Link.get() == p; }),
                      0)
                << graph << ": a one-way link at " << p->Point.x << ", " << p->Point.z;
            EXPECT_LE(Engine::Math::Distance(p->Point, q->Point), TrafficManager::NodesMaxDistance);
        }
        // A road through a point is counted once.
        std::unordered_set<const RoadPoint*> targets;
        // insert returns false in second for a target already seen, so two links from p to the
        // same q fail even if both are answered.
        for (const auto& link : p->RoadLinks)
            EXPECT_TRUE(targets.insert(link.Link.get()).second) << graph << ": a doubled link";
    }
}

TEST_F(CityTraffic, BothGraphsLoadWithEveryPointLinkedBothWaysAndFiledBySector) {
    EXPECT_EQ(world->log.Count(Engine::LogLevel::Error), 0);
    EXPECT_GT(traffic->listRoadPoints().size(), 100u);
    EXPECT_GT(traffic->listPointsSidewalk().size(), 400u);
    ExpectLinkedBothWays(traffic->listRoadPoints(), "road");
    ExpectLinkedBothWays(traffic->listPointsSidewalk(), "sidewalk");
    size_t filed = 0;
    for (const auto& [sector, points] : traffic->sectorToRoadPoints()) {
        EXPECT_GE(sector, 0) << "a road point outside the sector grid";
        filed += points.size();
    }
    // A point left out of the sector lists, or filed twice, would make this sum differ from the
    // flat list.
    EXPECT_EQ(filed, traffic->listRoadPoints().size());
    int twoLane = 0, fourLane = 0;
    for (const RoadPoint* p : traffic->listRoadPoints()) {
        // Exactly two links means a road passing through, which keeps dead ends and crossings out.
        // LineCount is per direction, so 1 stands for a two-lane road and 2 for a four-lane one.
        twoLane += p->RoadLinks.size() == 2 && p->LineCount == 1;
        fourLane += p->RoadLinks.size() == 2 && p->LineCount == 2;
    }
    EXPECT_GT(twoLane, 10);
    EXPECT_GT(fourLane, 10);
}

TEST_F(CityTraffic, TheGraphTextsReadBackToTheSameText) {
    for (const char* asset : {"roads/VehicleMap.json", "roads/PedestrianMap.json"}) {
        SCOPED_TRACE(asset);
        const auto text = Engine::Resources::LoadText(asset);
        ASSERT_TRUE(text.has_value());
        Game::Traffic::RoadGraph graph;
        ASSERT_TRUE(Game::Traffic::RoadNetworkText::Read(*text, asset, graph));
        // Write ends without the newline that closes the asset, so it is added here. Comparing
        // whole texts also catches a changed order or number format, which comparing points might
        // let by.
        EXPECT_EQ(Game::Traffic::RoadNetworkText::Write(graph.points()) + "\n", *text);
    }
}

TEST_F(CityTraffic, EveryLaneLiesOnAsphalt) {
    const auto pavements = Pavements();
    const Engine::Bounds lake =
        world->scene().Find("City/Lake Water")->GetComponent<Engine::BoxCollider>()->bounds();
    const uint32_t ground = 1u << Engine::Layers::NameToLayer("Ground");
    int lanes = 0;
    // Links run both ways, so each road is visited from both its ends and the lanes of both
    // directions are covered. Lines are numbered from 1.
    for (const RoadPoint* p : traffic->listRoadPoints())
        for (const auto& link : p->RoadLinks)
            for (int line = 1; line <= p->LineCount; ++line) {
                Vector3 start, end;
                traffic->CalcTargetPoint(*p, *link.Link, line, start, end);
                ++lanes;
                for (const Vector3& at : {start, end, (start + end) * 0.5f}) {
                    SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.z) + " lane " +
                                 std::to_string(line));
                    EXPECT_NEAR(at.y, TrafficManager::LinePointUpShift, 1e-4f);
                    // The ray starts 5 above the lane point and is 6 long, so it ends 1 below it.
                    // The mask lets only the Ground layer answer, not a prop or car standing
                    // there.
                    EXPECT_TRUE(
                        Engine::Physics::Raycast(at + Vector3(0, 5, 0), Vector3(0, -1, 0), 6.f, ground))
                        << "no street under the lane";
                    EXPECT_FALSE(InXZ(lake, at));
                    // Shrinking by 0.3 forgives a slight overlap at the kerb: across paving from x
                    // 10 to 17, a point at 10.2 passes and one at 10.4 fails.
                    for (const Engine::Bounds& b : pavements)
                        ASSERT_FALSE(InXZ(b, at, -0.3f)) << "on the pavement";
                }
            }
    EXPECT_GT(lanes, 400);
}

TEST_F(CityTraffic, EveryCrossingHasAGroupWhoseBoxesStopEveryLaneComingIn) {
    const int obstacles = Engine::Layers::NameToLayer(TrafficLight::TrafficObstaclesLayerName);
    ASSERT_GE(obstacles, 0);
    const auto groups = LightGroups();
    int crossings = 0;
    for (const RoadPoint* x : traffic->listRoadPoints()) {
        if (x->RoadLinks.size() < 3) continue;
        ++crossings;
        SCOPED_TRACE(std::to_string(x->Point.x) + ", " + std::to_string(x->Point.z));
        // The distance includes height, so a group's own origin has to sit on the crossing's
        // point, within a centimetre.
        const auto group = std::find_if(groups.begin(), groups.end(), [&](Engine::SceneObject* g) {
            return Engine::Math::Distance(g->transform().position(), x->Point) < 0.01f;
        });
        ASSERT_NE(group, groups.end()) << "a crossing without lights";
        const auto lights = (*group)->GetComponentsInChildren<TrafficLight>(true);
        ASSERT_EQ(lights.size(), 2u);
        EXPECT_NE(lights[0]->RedFirst, lights[1]->RedFirst) << "the two ways run half a cycle apart";
        std::vector<Engine::Bounds> boxes;
        for (auto* box : (*group)->GetComponentsInChildren<Engine::BoxCollider>(true))
            if (box->gameObject().layer() == obstacles) {
                EXPECT_TRUE(box->isTrigger) << "a box only drivers meet";
                boxes.push_back(box->bounds());
            }
        // A T-crossing has three links and so needs three boxes. Colliders on other layers were
        // skipped above and don't count.
        EXPECT_EQ(boxes.size(), x->RoadLinks.size()) << "a box on every arm";
        for (const auto& in : x->RoadLinks)
            for (int line = 1; line <= in.Link->LineCount && line <= x->LineCount; ++line) {
                Vector3 start, end;
                traffic->CalcTargetPoint(*in.Link, *x, line, start, end);
                const Vector3 d = Engine::Math::Normalized(x->Point - in.Link->Point);
                bool stopped = false;
                // d points into the crossing, so negative t lies back along the arm. The walk goes
                // from 15 before the lane's end to 3 past it in steps of 0.25; a box shallower
                // than a step could fall between two samples.
                for (float t = -15; t <= 3 && !stopped; t += 0.25f)
                    for (const Engine::Bounds& b : boxes)
                        stopped = stopped || InXZ(b, end + d * t);
                EXPECT_TRUE(stopped) << "lane " << line << " from " << in.Link->Point.x << ", "
                                     << in.Link->Point.z;
            }
    }
    // Each crossing has already found a group at its own point, so equal counts leave no group
    // over.
    EXPECT_EQ(static_cast<int>(groups.size()), crossings) << "a group for each crossing and none elsewhere";
    EXPECT_GT(crossings, 50);
}

TEST_F(CityTraffic, TheNavigationMeshLiesUnderEverySidewalkPointAndRespawnPoint) {
    ASSERT_NE(world->scene().FindSystem<Engine::NavigationSystem>(), nullptr);
    ASSERT_TRUE(world->scene().FindSystem<Engine::NavigationSystem>()->hasNavMesh());
    std::vector<Vector3> points;
    for (const RoadPoint* p : traffic->listPointsSidewalk())
        points.push_back(p->Point);
    for (const char* name : {"HospitalPoint", "PolicePoint", "Port1", "Port2", "Port3", "Port4"}) {
        Engine::SceneObject* o = world->scene().Find(std::string("City/") + name);
        ASSERT_NE(o, nullptr) << name;
        points.push_back(o->transform().position());
    }
    int missed = 0;
    for (const Vector3& p : points) {
        Engine::NavMeshHit hit;
        // SamplePosition may answer with mesh up to 1 away in any direction, so the sideways
        // distance is checked again with heights set to 0. A hit 0.5 higher and 0.2 aside passes;
        // one 0.4 aside fails.
        const bool on =
            Engine::NavMesh::SamplePosition(p, hit, 1.f) &&
            Engine::Math::Distance(Vector3(hit.position.x, 0, hit.position.z), Vector3(p.x, 0, p.z)) < 0.3f;
        // Only misses are counted, as && stops at a point that is on the mesh. The first nine are
        // named, and the total is checked below.
        if (!on && ++missed < 10) ADD_FAILURE() << "no walkable mesh at " << p.x << ", " << p.z;
    }
    EXPECT_EQ(missed, 0);
}

TEST_F(CityTraffic, ThePortsLieAtTheWatersEdge) {
    const Engine::Bounds water =
        world->scene().Find("City/Lake Water")->GetComponent<Engine::BoxCollider>()->bounds();
    for (int i = 1; i <= 4; ++i) {
        const Vector3 p = world->scene().Find("City/Port" + std::to_string(i))->transform().position();
        EXPECT_FALSE(InXZ(water, p)) << i;
        // Outside the water but inside it once grown by 3 means on the bank: with water from x 30
        // to 60, a port at x 28 passes and one at 26 fails.
        EXPECT_TRUE(InXZ(water, p, 3.f)) << i;
    }
}

} // namespace
} // namespace Vantage::Testing
