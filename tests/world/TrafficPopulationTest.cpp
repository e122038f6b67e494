// The kinds of car the traffic sends into the real Game scene: police for a wanted hero within the cap of
// his stars, never civilians on the points kept for the police, every car with its figure at the wheel, and
// the counters right however a car, its autopilot and its officer go back.
#include <string>
#include <vector>

#include "character/body/HitEntity.h"
#include "character/factions/FactionsManager.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Layers.h"
#include "tests/world/CityFixture.h"
#include "vehicles/Autopilot.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/DummyDriver.h"
#include "vehicles/VehicleStatus.h"
#include "vehicles/transformer/CarTransformer.h"
#include "vehicles/transformer/TransformerAutopilot.h"
#include "world/TrafficDriver.h"
#include "world/TrafficManager.h"
#include "world/traffic/TrafficLight.h"

namespace Vantage::Testing {
namespace {

using Game::Faction;
using Game::Traffic::RoadPoint;
using Game::Traffic::TrafficManager;
using Game::Vehicle::Autopilot;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::DummyDriver;

class TrafficKinds : public CityScene {
protected:
    void SetUp() override {
        CityScene::SetUp();
        ASSERT_TRUE(TrafficManager::InstanceExists());
        traffic = &TrafficManager::Instance();
        traffic->SeedRandom(3);
        pool = &Game::PoolManager::Instance();
        // Room for every car the tests ask for; the population steps are the tests' own.
        traffic->MaxCountVehicles = 12;
        traffic->MaxCountPedestrians = 12;
    }
    // A fresh scene for every row of a table but the first, which the fixture loaded.
    void Restart(bool& first) {
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
    }
    void SetStanding(float standing) {
        Game::FactionsManager& factions = Game::FactionsManager::Instance();
        factions.ChangePlayerRelations(Faction::Police, standing - factions.GetPlayerRelationsValue(Faction::Police));
    }
    // Population steps, a physics frame apart so each car stands in the world before the next looks for room.
    void Populate(int steps) {
        for (int i = 0; i < steps; ++i) {
            traffic->PopulationStep();
            world->Step(1);
        }
    }
    // Civilian cars, or (chasing) police cars; robot cars are neither.
    std::vector<DrivableVehicle*> Cars(bool chasing) const {
        std::vector<DrivableVehicle*> out;
        for (const auto& ref : traffic->SpawnedVehicles())
            if (DrivableVehicle* v = ref.get(); v && (v->GetComponentInChildren<Autopilot>() != nullptr) == chasing &&
                                                !v->GetComponentInChildren<Game::Vehicle::TransformerAutopilot>())
                out.push_back(v);
        return out;
    }
    void ExpectCountsMatchTheList() const {
        EXPECT_EQ(traffic->CurrentVehicleCount(), static_cast<int>(traffic->SpawnedVehicles().size()));
        EXPECT_EQ(traffic->CurrentCopsVehicleCount(), static_cast<int>(Cars(true).size()));
    }
    TrafficManager* traffic = nullptr;
    Game::PoolManager* pool = nullptr;
};

TEST_F(TrafficKinds, AtTheTargetNoCarComesUntilOneGoesBack) {
    traffic->MaxCountVehicles = 5;
    for (int i = 0; i < 60 && traffic->CurrentVehicleCount() < 5; ++i) Populate(1);
    ASSERT_EQ(traffic->CurrentVehicleCount(), 5);
    Populate(6);
    EXPECT_EQ(traffic->CurrentVehicleCount(), 5);
    EXPECT_EQ(traffic->SpawnedVehicles().size(), 5u);
    pool->ReturnToPool(&traffic->SpawnedVehicles().front()->gameObject());
    EXPECT_EQ(traffic->CurrentVehicleCount(), 4);
    for (int i = 0; i < 20 && traffic->CurrentVehicleCount() < 5; ++i) Populate(1);
    EXPECT_EQ(traffic->CurrentVehicleCount(), 5);
    ExpectCountsMatchTheList();
}

// Two stars at -5 with one car per star; at -1.9 the hero is not wanted.
TEST_F(TrafficKinds, AWantedHeroGetsOnePoliceCarPerStarAndTheRestIsCivilian) {
    struct Row {
        float standing;
        int stars;
        size_t police;
    };
    bool first = true;
    for (const Row row : {Row{-5.f, 2, 2}, Row{-1.9f, 0, 0}, Row{-6.f, 3, 3}}) {
        SCOPED_TRACE(row.standing);
        Restart(first);
        SetStanding(row.standing);
        Populate(8);
        EXPECT_EQ(traffic->CurrStarsCount(), row.stars);
        EXPECT_EQ(traffic->MaxCopsVehicle(), row.stars);
        const std::vector<DrivableVehicle*> police = Cars(true);
        EXPECT_EQ(police.size(), row.police);
        EXPECT_GT(Cars(false).size(), 0u) << "civilians come once the police are out";
        for (DrivableVehicle* car : police) {
            EXPECT_EQ(car->gameObject().name().rfind("Police", 0), 0u) << car->gameObject().name();
            const auto* pilot = car->GetComponentInChildren<Autopilot>();
            EXPECT_TRUE(pilot->IsWorking());
            const auto* officer = car->GetComponentInChildren<DummyDriver>();
            ASSERT_NE(officer, nullptr) << "an officer at the wheel";
            EXPECT_TRUE(officer->HaveDriver());
            EXPECT_EQ(car->GetVehicleStatus()->Faction, Faction::Police);
            EXPECT_EQ(car->GetComponentInChildren<Game::TrafficDriver>(), nullptr);
        }
        ExpectCountsMatchTheList();
        EXPECT_EQ(world->log.Count(Engine::LogLevel::Error), 0);
    }
}

TEST_F(TrafficKinds, PointsKeptFromTheTrafficGetPoliceButNeverCiviliansNorPedestrians) {
    for (RoadPoint* p : traffic->listRoadPoints()) p->NotForStandartTraffic = true;
    for (RoadPoint* p : traffic->listPointsSidewalk()) p->NotForStandartTraffic = true;
    const size_t cars = traffic->SpawnedVehicles().size();
    const size_t people = traffic->SpawnedNpcs().size();
    Populate(6);
    EXPECT_EQ(traffic->SpawnedVehicles().size(), cars);
    SetStanding(-5);
    Populate(6);
    EXPECT_EQ(Cars(true).size(), 2u);
    EXPECT_EQ(traffic->SpawnedVehicles().size(), cars + 2) << "no civilian after the police";
    EXPECT_EQ(traffic->SpawnedNpcs().size(), people);
}

TEST_F(TrafficKinds, CalmingDownSendsEveryPoliceCarBackAndLeavesTheCivilians) {
    SetStanding(-6);
    Populate(8);
    std::vector<Engine::Ref<DrivableVehicle>> police;
    std::vector<Engine::Ref<Engine::SceneObject>> crews;
    for (DrivableVehicle* car : Cars(true)) {
        police.emplace_back(car);
        crews.emplace_back(&car->GetComponentInChildren<Autopilot>()->gameObject());
        crews.emplace_back(&car->GetComponentInChildren<DummyDriver>()->gameObject());
    }
    ASSERT_EQ(police.size(), 3u);
    const size_t civilians = Cars(false).size();
    traffic->CalmDownTraffic();
    for (const auto& car : police) EXPECT_FALSE(car->gameObject().activeSelf());
    for (const auto& crew : crews) EXPECT_FALSE(crew->activeSelf()) << crew->name() << " went back with its car";
    EXPECT_TRUE(Cars(true).empty());
    EXPECT_EQ(Cars(false).size(), civilians);
    EXPECT_EQ(traffic->CurrentCopsVehicleCount(), 0);
    ExpectCountsMatchTheList();
}

// However a chase ends, its police slot comes back exactly once: the car and its autopilot going back, the
// officer let out alive and walking off later, the officer shot in his seat, or no officer left to let out.
// (An officer still half-way out of the door goes back with the car and gives the slot back then.)
TEST_F(TrafficKinds, APoliceSlotComesBackOnceHoweverTheChaseEnds) {
    enum class End { CarBack, OfficerOutThenBack, OfficerKilled, NobodyToLetOut };
    bool first = true;
    for (End end : {End::CarBack, End::OfficerOutThenBack, End::OfficerKilled, End::NobodyToLetOut}) {
        SCOPED_TRACE(static_cast<int>(end));
        Restart(first);
        SetStanding(-2);
        Populate(3);
        ASSERT_EQ(Cars(true).size(), 1u);
        DrivableVehicle* car = Cars(true).front();
        Autopilot* pilot = car->GetComponentInChildren<Autopilot>();
        DummyDriver* officer = car->GetComponentInChildren<DummyDriver>();
        ASSERT_EQ(traffic->CurrentCopsVehicleCount(), 1);
        Engine::Ref<Engine::SceneObject> onFoot;
        switch (end) {
        case End::CarBack: break;
        case End::OfficerOutThenBack:
            pilot->DropPassangers();
            ASSERT_NE(pilot->InstanceDriver(), nullptr);
            onFoot = &pilot->InstanceDriver()->gameObject();
            // Out of the door and standing in the street.
            world->Step(4 * 60);
            ASSERT_TRUE(onFoot);
            EXPECT_EQ(onFoot->transform().parent(), nullptr);
            break;
        case End::OfficerKilled: officer->DriverDie(); break;
        case End::NobodyToLetOut:
            pool->ReturnToPool(&officer->gameObject());
            pilot->DropPassangers();
            break;
        }
        const int afterTheEnd = end == End::OfficerOutThenBack ? 1 : end == End::OfficerKilled ? 0 : 1;
        EXPECT_EQ(traffic->CurrentCopsVehicleCount(), afterTheEnd) << "while the chase's end plays out";
        const int cars = traffic->CurrentVehicleCount();
        pool->ReturnToPool(&car->gameObject());
        EXPECT_EQ(traffic->CurrentVehicleCount(), cars - 1);
        EXPECT_FALSE(pilot->gameObject().activeSelf());
        EXPECT_EQ(traffic->CurrentCopsVehicleCount(), end == End::OfficerOutThenBack ? 1 : 0)
            << "an officer on foot still holds his car's slot";
        if (Engine::SceneObject* cop = onFoot.get()) pool->ReturnToPool(cop);
        EXPECT_EQ(traffic->CurrentCopsVehicleCount(), 0);
        // The next chase starts from a true count.
        world->Step(90);
        EXPECT_GE(traffic->CurrentCopsVehicleCount(), 0);
        EXPECT_LE(traffic->CurrentCopsVehicleCount(), 1);
    }
}

TEST_F(TrafficKinds, ACivilianCarHasAFigureAtTheWheelThatGoesBackWithIt) {
    Populate(4);
    ASSERT_FALSE(Cars(false).empty());
    DrivableVehicle* car = Cars(false).front();
    auto* figure = car->GetComponentInChildren<DummyDriver>();
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->HaveDriver());
    EXPECT_EQ(figure->transform().parent(), &car->transform());
    Engine::Ref<Engine::SceneObject> model(figure->InitedDriverModel());
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->activeInHierarchy());
    ASSERT_NE(figure->DriverStatus.get(), nullptr) << "a seat bullets can hit";
    Engine::Ref<Engine::SceneObject> seat(&figure->DriverStatus->gameObject());
    EXPECT_EQ(figure->DriverStatus->Faction, Faction::Civilian);
    EXPECT_EQ(car->GetVehicleStatus()->Faction, Faction::Civilian);
    Engine::Ref<Engine::SceneObject> driver(&car->GetComponentInChildren<Game::TrafficDriver>()->gameObject());
    const int cars = traffic->CurrentVehicleCount();
    pool->ReturnToPool(&car->gameObject());
    EXPECT_FALSE(figure->gameObject().activeSelf());
    EXPECT_FALSE(model->activeSelf());
    EXPECT_FALSE(seat->activeSelf());
    EXPECT_FALSE(driver->activeSelf());
    EXPECT_FALSE(figure->HaveDriver());
    EXPECT_EQ(traffic->CurrentVehicleCount(), cars - 1);
    EXPECT_EQ(car->GetVehicleStatus()->Faction, Faction::NoneFaction);
}

// Once its cooldown has run, a robot car comes in place of a civilian one, as tough as the robot it hides,
// and the cap for the hero's level holds until it goes back.
TEST_F(TrafficKinds, ARobotCarComesAfterItsCooldownUpToTheLevelsCap) {
    world->Step(5);
    ASSERT_EQ(traffic->TransformersMaxCount(), 1) << "a new hero's cap";
    auto robotCars = [&] {
        std::vector<DrivableVehicle*> out;
        for (const auto& ref : traffic->SpawnedVehicles())
            if (DrivableVehicle* v = ref.get(); v && v->GetComponentInChildren<Game::Vehicle::TransformerAutopilot>())
                out.push_back(v);
        return out;
    };
    for (int i = 0; i < 4; ++i) {
        traffic->TransformerSpawnCooldown = 0.f;
        Populate(1);
    }
    const auto cars = robotCars();
    ASSERT_EQ(cars.size(), 1u);
    ExpectCountsMatchTheList();
    EXPECT_EQ(traffic->CurrentTransformersCount(), 1);
    DrivableVehicle* car = cars.front();
    EXPECT_EQ(car->GetComponentInChildren<DummyDriver>(), nullptr) << "the robot drives it, no figure";
    const auto* disguise = car->GetComponent<Game::Vehicle::CarTransformer>();
    ASSERT_NE(disguise, nullptr);
    const Game::HitEntity* robot = disguise->RobotTemplateStatus();
    ASSERT_NE(robot, nullptr);
    const Game::Vehicle::VehicleStatus* status = car->GetVehicleStatus();
    EXPECT_EQ(status->Faction, Faction::Transformer);
    EXPECT_FLOAT_EQ(status->Health.Max, robot->Health.Max);
    EXPECT_FLOAT_EQ(status->Health.Current, robot->Health.Max);
    pool->ReturnToPool(&car->gameObject());
    EXPECT_EQ(traffic->CurrentTransformersCount(), 0);
    EXPECT_TRUE(robotCars().empty());
    ExpectCountsMatchTheList();
}

// Held up, the look-ahead box shrinks to its least length; it must still reach past the bumper, or a car
// waiting at a red light loses the light's box and creeps through it.
TEST_F(TrafficKinds, ACarHeldUpJustAheadOfItsNoseStaysHeldUp) {
    Populate(2);
    ASSERT_FALSE(Cars(false).empty());
    DrivableVehicle* car = Cars(false).front();
    const auto* driver = car->GetComponentInChildren<Game::TrafficDriver>();
    ASSERT_NE(driver, nullptr);
    car->MainRigidbody()->SetVelocity(Engine::Vector3(0.f));
    car->MainRigidbody()->isKinematic = true;
    // A light's box a metre past the nose, as wide as the lane.
    Engine::SceneObject* blocker = world->Create("Blocker");
    blocker->SetLayer(Engine::Layers::NameToLayer(Game::Traffic::TrafficLight::TrafficObstaclesLayerName));
    auto* box = blocker->AddComponent<Engine::BoxCollider>();
    box->isTrigger = true;
    box->size = Engine::Vector3(3.f, 2.f, 0.5f);
    const float nose = car->VehicleSpecificPrefab->MaxLength * 0.5f;
    blocker->transform().SetPosition(car->transform().TransformPoint(Engine::Vector3(0.f, 1.f, nose + 1.f)));
    blocker->transform().SetRotation(car->transform().rotation());
    world->Step(10);
    ASSERT_TRUE(driver->RoadBlocked());
    for (int frame = 0; frame < 180; ++frame) {
        world->Step(1);
        ASSERT_TRUE(driver->RoadBlocked()) << "let go after " << frame << " frames standing";
    }
}

} // namespace
} // namespace Vantage::Testing
