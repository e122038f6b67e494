// The traffic of the real Game scene, stepped in-process: the sectors around the hero fill within the
// targets and never right in front of the camera, a car waits at a red light and drives on at green, and
// a long run at the highest maxima never locks a car up nor lets the counts leave their bounds.
#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "core/pool/PoolManager.h"
#include "core/quality/QualityManager.h"
#include "core/sectors/SectorManager.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Layers.h"
#include "npc/BaseNPC.h"
#include "tests/world/CityFixture.h"
#include "vehicles/DrivableVehicle.h"
#include "world/TrafficDriver.h"
#include "world/TrafficManager.h"
#include "world/traffic/TrafficLight.h"

namespace Vantage::Testing {
namespace {

using Engine::Vector3;
using Game::TrafficDriver;
using Game::Traffic::RoadPoint;
using Game::Traffic::TrafficManager;

float Flat(const Vector3& a, const Vector3& b) { return Engine::Math::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z)); }

class CityPopulation : public CityScene {
protected:
    void SetUp() override {
        CityScene::SetUp();
        ASSERT_TRUE(TrafficManager::InstanceExists());
        traffic = &TrafficManager::Instance();
        traffic->SeedRandom(19);
    }
    Vector3 CameraPosition() const {
        return Game::SectorManager::Instance().DynamicWorldCenter();
    }
    // The red lights' boxes that are up now.
    std::vector<const Engine::BoxCollider*> RedBoxes() const {
        std::vector<const Engine::BoxCollider*> out;
        const int layer = Engine::Layers::NameToLayer(Game::Traffic::TrafficLight::TrafficObstaclesLayerName);
        for (Engine::SceneObject* o : Below(world->scene().Find("City/Traffic Lights")))
            if (o->layer() == layer && o->activeInHierarchy())
                if (auto* box = o->GetComponent<Engine::BoxCollider>()) out.push_back(box);
        return out;
    }
    // The vehicles no traffic driver moves: the scene's parked ones (and those respawned in their place), cars
    // left in the lane by a driver thrown out, wrecks. Waiting behind one is not the traffic locking itself.
    std::vector<const Game::Vehicle::DrivableVehicle*> Driverless() const {
        std::vector<const Game::Vehicle::DrivableVehicle*> out;
        for (const auto* v : world->scene().FindObjectsOfType<Game::Vehicle::DrivableVehicle>())
            if (!v->GetComponentInChildren<TrafficDriver>()) out.push_back(v);
        return out;
    }
    // Whether a red light's box, the hero or one of `alsoExcused` stands within `reach` ahead of the car.
    bool ExcusedStop(const Game::Vehicle::DrivableVehicle& car, const std::vector<const Engine::BoxCollider*>& red,
                     float reach, const std::vector<const Game::Vehicle::DrivableVehicle*>& alsoExcused = {}) const {
        const Vector3 p = car.transform().position();
        const Vector3 f = car.transform().forward();
        auto ahead = [&](const Vector3& q) {
            const Vector3 d = q - p;
            const float along = Engine::Math::Dot(d, f);
            return along > 0 && along < reach && Engine::Math::Magnitude(d - f * along) < 4.f;
        };
        for (const Engine::BoxCollider* box : red)
            if (ahead(box->bounds().center)) return true;
        for (const auto* v : alsoExcused)
            if (ahead(v->transform().position())) return true;
        if (Game::PlayerManager* players = Game::PlayerManager::Instance())
            if (Game::Player* hero = players->Player.get(); hero && ahead(hero->transform().position())) return true;
        return false;
    }
    // What the car's look-ahead box meets, as the box's own contacts would, leaving out the car itself.
    std::vector<const Engine::Collider*> InLookAheadBox(const Game::Vehicle::DrivableVehicle& car) const {
        std::vector<const Engine::Collider*> out;
        const TrafficDriver* driver = car.GetComponentInChildren<TrafficDriver>();
        const Engine::BoxCollider* box = driver ? driver->LookAheadBox() : nullptr;
        if (!box) return out;
        const Engine::Transform& t = box->transform();
        const Vector3 scale = t.lossyScale();
        const Vector3 half(box->size.x * scale.x * 0.5f, box->size.y * scale.y * 0.5f, box->size.z * scale.z * 0.5f);
        std::vector<Engine::Collider*> found;
        Engine::Physics::OverlapBox(t.TransformPoint(box->center), half, found, t.rotation(), driver->ObstacleLayers,
                                    Engine::Physics::QTI::Collide);
        for (const Engine::Collider* c : found)
            if (!c->gameObject().transform().IsChildOf(car.transform())) out.push_back(c);
        return out;
    }
    // Whether the car is held up by something in the road that no traffic moves: a prop knocked into the lane,
    // a car nobody drives. Other traffic and passers-by are not such a thing: they are expected to move on.
    bool HeldByAStandingObstacle(const Game::Vehicle::DrivableVehicle& car) const {
        static const int characterLayer = Engine::Layers::NameToLayer("Character");
        for (const Engine::Collider* c : InLookAheadBox(car)) {
            if (c->isTrigger || c->gameObject().layer() == characterLayer) continue;
            const auto* vehicle = c->gameObject().GetComponentInParent<Game::Vehicle::DrivableVehicle>();
            if (vehicle && vehicle->GetComponentInChildren<TrafficDriver>()) continue;
            return true;
        }
        return false;
    }
    // What stands in the few metres ahead of a car, by object name: what a failure message needs to tell.
    std::string WhatIsAhead(const Game::Vehicle::DrivableVehicle& car) const {
        std::vector<Engine::Collider*> found;
        Engine::Physics::OverlapSphere(car.transform().position() + car.transform().forward() * 5.f, 3.f, found);
        std::string names;
        std::vector<const Game::Vehicle::DrivableVehicle*> vehicles;
        for (const Engine::Collider* c : found) {
            if (c->gameObject().transform().IsChildOf(car.transform())) continue;
            names += " " + c->gameObject().name() + "(" + Engine::Layers::LayerToName(c->gameObject().layer()) + ")";
            if (const auto* v = c->gameObject().GetComponentInParent<Game::Vehicle::DrivableVehicle>())
                if (std::find(vehicles.begin(), vehicles.end(), v) == vehicles.end()) vehicles.push_back(v);
        }
        for (const auto* v : vehicles)
            names += "; the car " + v->gameObject().name() +
                     (v->GetComponentInChildren<TrafficDriver>() ? " with a traffic driver" : " with no driver");
        names += "; in its look-ahead box:";
        for (const Engine::Collider* c : InLookAheadBox(car))
            names += " " + c->gameObject().name() + "(" + Engine::Layers::LayerToName(c->gameObject().layer()) +
                     (c->isTrigger ? ", trigger" : "") + ")";
        names += "; its up is " + std::to_string(car.transform().up().y);
        return names;
    }
    TrafficManager* traffic = nullptr;
};

TEST_F(CityPopulation, AfterTwentySecondsTheSectorsHoldTrafficWithinTheTargetsAndNoneWasPutNearTheCamera) {
    std::unordered_map<uint64_t, bool> seen;
    int spawnedCars = 0, spawnedPeople = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        world->Step(1);
        const Vector3 camera = CameraPosition();
        const float near = Game::SectorManager::Instance().DynamicSectorSize();
        for (const auto& ref : traffic->SpawnedVehicles())
            if (const auto* v = ref.get(); v && seen.emplace(v->gameObject().instanceId(), true).second) {
                ++spawnedCars;
                const auto* driver = v->GetComponentInChildren<TrafficDriver>();
                ASSERT_NE(driver, nullptr);
                EXPECT_GT(Flat(driver->InitPoint(), camera), near - 0.5f) << "a car put in front of the camera";
            }
        for (const auto& ref : traffic->SpawnedNpcs())
            if (const auto* n = ref.get(); n && seen.emplace(n->gameObject().instanceId(), true).second) {
                ++spawnedPeople;
                // A frame after it was put on its lane, a metre or so off its road point.
                EXPECT_GT(Flat(n->transform().position(), camera), near - 2.f) << "a pedestrian put in front of the camera";
            }
        ASSERT_LE(traffic->CurrentVehicleCount(), traffic->MaxCountVehicles);
        ASSERT_LE(traffic->CurrentPedestrianCount(), traffic->MaxCountPedestrians);
        ASSERT_GE(traffic->CurrentVehicleCount(), 0);
        ASSERT_GE(traffic->CurrentPedestrianCount(), 0);
    }
    EXPECT_EQ(traffic->CurrentVehicleCount(), static_cast<int>(traffic->SpawnedVehicles().size()));
    EXPECT_GE(traffic->CurrentVehicleCount(), traffic->MaxCountVehicles - 1) << "topped up to the target";
    EXPECT_GE(traffic->CurrentPedestrianCount(), traffic->MaxCountPedestrians - 1);
    EXPECT_GT(spawnedCars, 0);
    EXPECT_GT(spawnedPeople, 0);
    // The cars drive and the pedestrians walk away from where they were put.
    int moving = 0;
    for (const auto& ref : traffic->SpawnedVehicles())
        if (const auto* v = ref.get())
            if (const auto* d = v->GetComponentInChildren<TrafficDriver>())
                moving += Flat(v->transform().position(), d->StartLine()) > 5.f;
    EXPECT_GE(moving, traffic->CurrentVehicleCount() / 2);
    EXPECT_EQ(world->log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(CityPopulation, ACarStopsBeforeARedLightAndDrivesOnAtGreen) {
    traffic->ChangeTrafficDensity(0);
    // The crossing nearest the hero and a way into it long enough to reach cruising speed.
    RoadPoint* crossing = nullptr;
    RoadPoint* from = nullptr;
    for (RoadPoint* p : traffic->listRoadPoints()) {
        if (p->RoadLinks.size() < 3) continue;
        for (const auto& link : p->RoadLinks)
            if (link.Link->RoadLinks.size() == 2 && Engine::Math::Distance(link.Link->Point, p->Point) > 30.f &&
                (!crossing || Engine::Math::Magnitude(p->Point) < Engine::Math::Magnitude(crossing->Point))) {
                crossing = p;
                from = link.Link.get();
            }
    }
    ASSERT_NE(crossing, nullptr);
    // The box the lights raise across this way in.
    Vector3 start, end;
    traffic->CalcTargetPoint(*from, *crossing, 1, start, end);
    const Vector3 d = Engine::Math::Normalized(crossing->Point - from->Point);
    const int obstacles = Engine::Layers::NameToLayer(Game::Traffic::TrafficLight::TrafficObstaclesLayerName);
    Engine::SceneObject* blocker = nullptr;
    for (Engine::SceneObject* o : Below(world->scene().Find("City/Traffic Lights")))
        if (auto* box = o->GetComponent<Engine::BoxCollider>(); box && o->layer() == obstacles)
            for (float t = -15; t <= 3 && !blocker; t += 0.25f) {
                const Engine::Bounds b = box->bounds();
                const Vector3 at = end + d * t;
                if (at.x >= b.min().x && at.x <= b.max().x && at.z >= b.min().z && at.z <= b.max().z) blocker = o;
            }
    ASSERT_NE(blocker, nullptr);
    // Sent off just as its light turns red, it arrives while the light is still red.
    for (int i = 0; i < 120 * 60 && blocker->activeInHierarchy(); ++i) world->Step(1);
    for (int i = 0; i < 120 * 60 && !blocker->activeInHierarchy(); ++i) world->Step(1);
    ASSERT_TRUE(blocker->activeInHierarchy());
    Engine::SceneObject* sedan = world->runtime().templates().Load("vehicles/Sedan");
    ASSERT_NE(sedan, nullptr);
    Game::Vehicle::DrivableVehicle* car = traffic->SpawnVehicle(*sedan, *from, *crossing, 1);
    ASSERT_NE(car, nullptr);
    Engine::Ref<Game::Vehicle::DrivableVehicle> ref(car);
    bool stoppedAtRed = false, passed = false, greenWhenPassed = false;
    float stoppedAt = 0;
    for (int frame = 0; frame < 120 * 60 && ref && !passed; ++frame) {
        world->Step(1);
        const TrafficDriver* driver = car->GetComponentInChildren<TrafficDriver>();
        ASSERT_NE(driver, nullptr) << "the car left the traffic";
        const float toCrossing = Flat(car->transform().position(), crossing->Point);
        if (std::abs(driver->Speed()) < 0.3f && blocker->activeInHierarchy() && toCrossing > 4.f && toCrossing < 25.f) {
            stoppedAtRed = true;
            stoppedAt = toCrossing;
        }
        // Past the box: into the crossing.
        const Vector3 box = blocker->GetComponent<Engine::BoxCollider>()->bounds().center;
        if (Engine::Math::Dot(car->transform().position() - box, d) > 1.f) {
            passed = true;
            greenWhenPassed = !blocker->activeInHierarchy();
        }
    }
    EXPECT_TRUE(stoppedAtRed) << "no stop in front of the red light";
    EXPECT_GT(stoppedAt, 4.f) << "it stopped before the crossing";
    EXPECT_TRUE(passed) << "it never drove on; ahead of it:" << WhatIsAhead(*car) << ", its light "
                        << (blocker->activeInHierarchy() ? "red" : "green");
    EXPECT_TRUE(greenWhenPassed) << "it drove through while its way was closed";
}

// Fifteen minutes of game time at the highest maxima, in steps of a tenth of a second.
TEST_F(CityPopulation, AQuarterHourAtTheMaximaNeverLocksACarNorLeavesTheTargets) {
    Game::QualityManager::SetCountVehicles(Game::QualityManager::MaxCountVehicles);
    Game::QualityManager::SetCountPedestrians(Game::QualityManager::MaxCountPedestrians);
    ASSERT_EQ(traffic->MaxCountVehicles, 10);
    // Robot cars pick fights with the hero, and a fight leaves wrecks, empty cars and bodies in the lanes:
    // this measures whether the traffic locks itself.
    traffic->TransformerVehiclesPrefab.clear();
    std::vector<const Game::Vehicle::DrivableVehicle*> driverless;
    std::unordered_map<uint64_t, float> stopped;
    std::unordered_map<uint64_t, Vector3> lastPosition;
    std::vector<const Game::Vehicle::DrivableVehicle*> standing, excused;
    float longest = 0;
    const float dt = 0.1f;
    for (float t = 0; t < 15 * 60; t += dt) {
        world->Step(1, dt);
        ASSERT_GE(traffic->CurrentVehicleCount(), 0) << t;
        ASSERT_LE(traffic->CurrentVehicleCount(), traffic->MaxCountVehicles) << t;
        ASSERT_GE(traffic->CurrentPedestrianCount(), 0) << t;
        // A driver pulled or thrown out of his car walks on as one more pedestrian, so the count may stand
        // over its target by a driver a car until the street thins out.
        ASSERT_LE(traffic->CurrentPedestrianCount(), traffic->MaxCountPedestrians + traffic->MaxCountVehicles) << t;
        const auto red = RedBoxes();
        driverless = Driverless();
        // A car that stands still counts as held up by the light, the hero, a driverless car or a prop knocked
        // into the road in front of it,
        // directly or through the queue of standing cars between.
        // Standing is judged by where the car is, not by its body's speed: one pressed against the car or the
        // hero in front of it can report a speed it never makes.
        standing.clear();
        excused.clear();
        for (const auto& ref : traffic->SpawnedVehicles())
            if (const Game::Vehicle::DrivableVehicle* car = ref.get())
                if (car->GetComponentInChildren<TrafficDriver>()) {
                    const Vector3 now = car->transform().position();
                    const auto last = lastPosition.find(car->gameObject().instanceId());
                    const bool still = last != lastPosition.end() && Flat(now, last->second) <= 0.5f * dt;
                    lastPosition[car->gameObject().instanceId()] = now;
                    if (!still) continue;
                    standing.push_back(car);
                    if (ExcusedStop(*car, red, 10.f, driverless) || HeldByAStandingObstacle(*car)) excused.push_back(car);
                }
        for (size_t pass = 0; pass < standing.size(); ++pass)
            for (const auto* car : standing)
                if (std::find(excused.begin(), excused.end(), car) == excused.end() &&
                    ExcusedStop(*car, {}, 10.f, excused))
                    excused.push_back(car);
        for (const auto& ref : traffic->SpawnedVehicles()) {
            const Game::Vehicle::DrivableVehicle* car = ref.get();
            const TrafficDriver* d = car ? car->GetComponentInChildren<TrafficDriver>() : nullptr;
            if (!d) continue;
            float& s = stopped[car->gameObject().instanceId()];
            if (std::find(standing.begin(), standing.end(), car) == standing.end() ||
                std::find(excused.begin(), excused.end(), car) != excused.end()) {
                s = 0;
                continue;
            }
            s += dt;
            longest = std::max(longest, s);
            ASSERT_LE(s, 60.f) << "a car stopped for a minute at " << car->transform().position().x << ", "
                               << car->transform().position().z << " with nothing in front, held up: "
                               << d->RoadBlocked() << ", after " << t << " s; ahead:" << WhatIsAhead(*car);
        }
    }
    std::printf("longest stop with no red light or hero in front: %.1f s\n", longest);
    RecordProperty("longestStopSeconds", std::to_string(longest));
}

} // namespace
} // namespace Vantage::Testing
