/*
 * Checks two sensors: one that tells an entity when it drowns and plays or stops the swim effect,
 * and one that asks the hero about drowning while he is in a vehicle. Water reaches the first
 * sensor through physics triggers, and its slow update, about every quarter second, acts on the
 * entity given to Init. Recording doubles for the entity, the hero and the effects let the tests
 * count calls over a known number of steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/body/CharacterWaterSensor.h"
#include "character/body/PlayerSurfaceSensor.h"
#include "character/interaction/PlayerInteractionsService.h"
#include "character/player/Player.h"
#include "combat/VisualEffectsService.h"
#include "tests/character/sensors/SensorScene.h"

namespace {

using Engine::Vector3;

struct DrowningProbe : Game::HitEntity {
    std::vector<std::pair<float, float>> calls;
    void Drowning(float waterHeight, float counter) override { calls.emplace_back(waterHeight, counter); }
};

struct Effects : Game::Weapons::IVisualEffects {
    std::vector<std::string> lines;
    Vector3 lastPosition{0.f};
    Effects() { SetInstance(this); }
    ~Effects() override { ClearInstance(this); }
    void PlayEffect(const std::string& key, Engine::Transform&, const Vector3& p, const Vector3&) override {
        lines.push_back("play " + key);
        lastPosition = p;
    }
    void StopEffect(const std::string& key, Engine::Transform&) override { lines.push_back("stop " + key); }
};

class CharacterWaterSensorTest : public ::testing::Test {
protected:
    Effects effects; // outlives the world
    Engine::Testing::World w;
    Game::CharacterWaterSensor* sensor = nullptr;
    DrowningProbe* entity = nullptr;

    // The entity stands at y = 0 with its sensor in a volume whose surface is at the given height.
    void Build(float surface) {
        // The volume's box is 2 * surface + 20 high and centred on the surface, so its bottom is
        // at -10 whatever the surface: for 3 it spans -10 to 16. The probe at y = 0 is therefore
        // inside.
        SensorScene::Volume(w, "Lake", 0.f, surface);
        entity = w.Create("Npc")->AddComponent<DrowningProbe>();
        entity->IsInWater = true;
        // Init is left to the test, so the sensor has no entity yet.
        sensor = SensorScene::Probe<Game::CharacterWaterSensor>(w, Vector3(0, 0, 0));
    }
};

TEST_F(CharacterWaterSensorTest, DrownsFromDepthAndSwimsFromTheSurfaceDownward) {
    struct Case {
        float surface;
        bool drowns, swims;
    };
    // Each limit is tried on both sides: 1.6 drowns and 1.59 does not, 0.2 swims and 0.19 does
    // not.
    const Case cases[] = {
        {1.6f, true, true}, {1.59f, false, true}, {0.2f, false, true}, {0.19f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "surface " << c.surface);
        Engine::Testing::World local;
        Effects journal;
        SensorScene::Volume(local, "Lake", 0.f, c.surface);
        auto* npc = local.Create("Npc")->AddComponent<DrowningProbe>();
        npc->IsInWater = true;
        auto* s = SensorScene::Probe<Game::CharacterWaterSensor>(local, Vector3(0, 0, 0));
        s->Init(npc);
        local.StepPhysics(2);
        ASSERT_FLOAT_EQ(s->CurrWaterSurfaceHeight(), c.surface);
        npc->calls.clear();
        // Set again because an update in shallower water clears it; the checks below must see what
        // this one update does.
        npc->IsInWater = true;
        journal.lines.clear();
        local.StepPhysics(13); // 0.26 s: one more slow update
        ASSERT_EQ(journal.lines.size(), 1u);
        if (c.drowns) {
            ASSERT_EQ(npc->calls.size(), 1u);
            // Drowning gets the height of the surface above the 1.6 limit, so a surface at exactly
            // 1.6 gives 0.
            EXPECT_NEAR(npc->calls[0].first, c.surface - 1.6f, 1e-6f);
            EXPECT_EQ(npc->calls[0].second, 1.f);
            EXPECT_TRUE(npc->IsInWater);
        } else {
            EXPECT_TRUE(npc->calls.empty());
            EXPECT_FALSE(npc->IsInWater);
        }
        const std::string key = "Object_Based/Character_Based/Water/Swim_Medium";
        EXPECT_EQ(journal.lines[0], (c.swims ? "play " : "stop ") + key);
        if (c.swims) {
            EXPECT_FLOAT_EQ(journal.lastPosition.y, c.surface);
        }
    }
}

TEST_F(CharacterWaterSensorTest, WithoutAnEntityTheSlowUpdateDoesNothing) {
    Build(3.f);
    // 0.6 s is time for at least two slow updates. InWater still holds afterwards, since tracking
    // the triggers needs no entity.
    w.StepPhysics(30);
    EXPECT_TRUE(effects.lines.empty());
    EXPECT_TRUE(entity->IsInWater);
    EXPECT_TRUE(sensor->InWater());
}

TEST_F(CharacterWaterSensorTest, RunsEveryQuarterSecond) {
    Build(3.f);
    sensor->Init(entity);
    w.StepPhysics(2);
    entity->calls.clear();
    w.StepPhysics(50); // 1 s
    // A quarter second is 12.5 steps of 0.02 s, so a window of 50 steps holds four or five updates
    // depending on where it starts; with the surface at 3 each one calls Drowning.
    EXPECT_GE(entity->calls.size(), 4u);
    EXPECT_LE(entity->calls.size(), 5u);
}

struct Hero : Game::Player {
    int drowningChecks = 0;
    bool CheckDrowning() override {
        ++drowningChecks;
        return false;
    }
};

struct Interactions : Game::IPlayerInteractions {
    bool inVehicle = false;
    Interactions() { SetInstance(this); }
    ~Interactions() override { ClearInstance(this); }
    Engine::SceneObject* PlayerObject() const override { return nullptr; }
    bool InVehicle() const override { return inVehicle; }
    bool LastDrivableVehicleHasRadio() const override { return false; }
};

TEST(PlayerSurfaceSensorTest, ChecksTheHerosDrowningOnlyWhileHeSitsInAVehicle) {
    Interactions interactions;
    Engine::Testing::World w;
    auto* hero = w.Create("Hero")->AddComponent<Hero>();
    hero->SetEnabled(false); // as while seated: only the sensor asks
    auto* s = SensorScene::Probe<Game::PlayerSurfaceSensor>(w, Vector3(0, 5, 0));
    s->player = hero;
    w.StepPhysics(5);
    EXPECT_EQ(hero->drowningChecks, 0);
    interactions.inVehicle = true;
    w.StepPhysics(5);
    // One check per physics step, with no quarter-second wait.
    EXPECT_EQ(hero->drowningChecks, 5);
}

} // namespace
