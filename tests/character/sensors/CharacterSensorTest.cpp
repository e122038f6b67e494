/*
 * Drives a CharacterSensor probe into trigger zones in a real physics world and checks which
 * service each kind of zone reaches. The journal registers itself as the vehicle-offer and metro
 * services and turns their calls into text lines, while talkers count their own greetings. A test
 * places a marker, moves the probe onto it, steps the physics and compares the results, clearing
 * old lines before it changes the hero's state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/body/CharacterSensor.h"
#include "character/interaction/PlayerVehicleOffers.h"
#include "character/player/PlayerManager.h"
#include "npc/TalkingObjectService.h"
#include "tests/character/sensors/SensorScene.h"
#include "vehicles/DrivableVehicleMarker.h"
#include "world/MetroService.h"

namespace {

using Engine::Vector3;

struct Journal : Game::IPlayerVehicleOffers, Game::IMetroManager {
    std::vector<std::string> lines;
    Journal() {
        IPlayerVehicleOffers::SetInstance(this);
        IMetroManager::SetInstance(this);
    }
    ~Journal() override {
        IPlayerVehicleOffers::ClearInstance(this);
        IMetroManager::ClearInstance(this);
    }
    void NewNearestVehicle(Game::Vehicle::IDrivableVehicle&) override { lines.push_back("nearest"); }
    void AddObstacle(Game::Vehicle::IDrivableVehicle&) override { lines.push_back("obstacle"); }
    void ShowGetInMetroButton() override { lines.push_back("metro button"); }
    void SetCurrentMetro(Game::IMetroStation*) override { lines.push_back("current metro"); }
};

struct Car : Engine::Component, Game::Vehicle::IDrivableVehicle {
    VANTAGE_COMPONENT("TestCar")
};
struct Station : Engine::Component, Game::IMetroStation {
    VANTAGE_COMPONENT("TestStation")
};
struct Talker : Engine::Component, Game::ITalkingObject {
    VANTAGE_COMPONENT("TestTalker")
public:
    bool available = true;
    int greetings = 0;
    bool IsGreetingAvaible() const override { return available; }
    // The comparison adds 1 for a greeting and 0 for another phrase type, so other phrases leave
    // the count alone.
    void TalkPhraseOfType(Game::PhraseType type) override { greetings += type == Game::PhraseType::Greeting; }
};

class CharacterSensorTest : public ::testing::Test {
protected:
    Journal journal; // outlives the world
    // Members are destroyed in reverse order, so the world and its components go while the journal
    // is still registered.
    Engine::Testing::World w;
    Game::Player* hero = nullptr;
    Game::CharacterSensor* sensor = nullptr;

    void SetUp() override {
        hero = w.Create("Hero")->AddComponent<Game::Player>();
        w.Create("Players")->AddComponent<Game::PlayerManager>()->Player = hero;
        sensor = SensorScene::Probe<Game::CharacterSensor>(w, Vector3(-50, 0, 0));
    }
    // A trigger at x whose parent carries T.
    template <class T> T* Place(float x) {
        Engine::SceneObject* root = w.Create("Thing");
        root->transform().SetPosition(Vector3(x, 0, 0));
        T* marker = root->AddComponent<T>();
        // The collider sits on a child and the marker on its parent, so the sensor has to look
        // above the collider it touched.
        Engine::SceneObject* zone = w.Create("Zone", root);
        auto* box = zone->AddComponent<Engine::BoxCollider>();
        box->size = Vector3(4, 4, 4);
        box->isTrigger = true;
        return marker;
    }
    void StandAt(float x, int steps = 3) {
        sensor->transform().SetPosition(Vector3(x, 0, 0));
        w.StepPhysics(steps);
    }
};

TEST_F(CharacterSensorTest, AVehicleIsACandidateOrAnObstacleOnTheWayToACar) {
    Place<Car>(0.f);
    StandAt(0.f);
    ASSERT_FALSE(journal.lines.empty());
    // An empty journal would pass this loop, hence the assertion before it.
    for (const std::string& line : journal.lines)
        EXPECT_EQ(line, "nearest");
    journal.lines.clear();
    hero->MoveToCar = true;
    w.StepPhysics(2);
    // Two steps give two lines: a vehicle is reported again on each physics step while the probe
    // stays inside.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"obstacle", "obstacle"}));
}

TEST_F(CharacterSensorTest, AMetroStationIsOfferedUnlessTheHeroFlies) {
    Place<Station>(0.f);
    StandAt(0.f);
    ASSERT_GE(journal.lines.size(), 2u);
    EXPECT_EQ(journal.lines[0], "metro button");
    EXPECT_EQ(journal.lines[1], "current metro");
    journal.lines.clear();
    hero->defMoveState = Game::Player::MoveState::Fly; // the hero's step derives its state from it
    hero->state = Game::Player::MoveState::Fly;
    // The probe has not left the zone, so the silence comes from the flying state alone.
    w.StepPhysics(2);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(CharacterSensorTest, TalkingNpcsGreetOnEnteringWhenTheyMay) {
    Talker* willing = Place<Talker>(0.f);
    Talker* busy = Place<Talker>(10.f);
    busy->available = false;
    StandAt(0.f);
    StandAt(10.f);
    // Three steps in the zone still give one greeting: it belongs to entering, not to staying.
    EXPECT_EQ(willing->greetings, 1);
    EXPECT_EQ(busy->greetings, 0);
    EXPECT_TRUE(journal.lines.empty());
}

} // namespace
