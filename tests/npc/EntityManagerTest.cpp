// The entity registry: entities join and leave it with their set-up, death and resurrection, kills by
// the hero pay experience unless the victim is a friend, the nearest-entity query, and the clearing of
// NPCs and vehicles around the place of the hero's death.
#include <gtest/gtest.h>

#include "character/body/HitEntity.h"
#include "character/factions/FactionsManager.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "core/Settings.h"
#include "core/pool/PoolManager.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/BaseProfileExecutor.h"
#include "core/profile/ProfileTypes.h"
#include "npc/BaseStatusNPC.h"
#include "npc/EntityManager.h"
#include "progression/LevelManager.h"
#include "progression/PlayerInfoManager.h"
#include "tests/support/Harness.h"
#include "vehicles/VehicleDriverSource.h"

namespace NpcTest {
namespace {

using Engine::Vector3;
using Game::Faction;

// A vehicle's status that names no driver. Being an IVehicleDriverSource is all that sets it apart
// from the plain entities of these tests.
struct TestVehicleStatus : Game::HitEntity, Game::Vehicle::IVehicleDriverSource {
    VANTAGE_COMPONENT("TestVehicleStatus")
public:
    Game::HitEntity* GetVehicleDriver() const override { return nullptr; }
};

// The profile, the settings and the awaken flag are static and outlive a test, so they are reset
// both before a test runs and after it.
void ForgetProfile() {
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
    Game::BaseProfileExecutor::awaken = false;
}

// The registry is one object for the whole process, while the world and the pool are made anew for
// each test.
class Registry : public ::testing::Test {
protected:
    Registry() {
        Game::RegisterProfileTypes();
        ForgetProfile();
        pool = w.Create("Pool")->AddComponent<Game::PoolManager>();
    }
    // The writer has to finish before the profile is reset under it. The scene is cleared here,
    // while the world member still exists, and the profile is forgotten last, so whatever the
    // clearing leaves in it goes too.
    ~Registry() override {
        Game::BaseProfile::WaitForWriter();
        w.scene().Clear();
        ForgetProfile();
    }

    Game::EntityManager& registry = Game::EntityManager::Instance();

    // The position is set before the set-up, and the entity comes back already registered.
    Game::HitEntity* Entity(const char* name, Vector3 at) {
        Engine::SceneObject* o = w.Create(name);
        o->transform().SetPosition(at);
        auto* e = o->AddComponent<Game::HitEntity>();
        e->Initialization(true);
        return e;
    }

    // A pooled NPC at the point, set up by the pool.
    Game::BaseStatusNPC* Npc(Vector3 at) {
        // The template is made on first use and then shared, so all NPCs of one test come from the
        // same template.
        if (!npcTemplate)
            npcTemplate = w.templates().Add("test/Npc", [](Engine::SceneObject& root) {
                root.AddComponent<Game::BaseStatusNPC>();
            });
        return pool->GetFromPool(*npcTemplate, at, Engine::Math::Identity())->GetComponent<Game::BaseStatusNPC>();
    }

    // A pooled vehicle whose status sits on a child object.
    Engine::SceneObject* Vehicle(Vector3 at) {
        if (!vehicleTemplate)
            vehicleTemplate = w.templates().Add("test/Vehicle", [](Engine::SceneObject& root) {
                // The status hangs on a child, so the test can tell whether the registry hands
                // back the whole vehicle or only the object that carries the status.
                root.scene().CreateObject("Status", &root)->AddComponent<TestVehicleStatus>();
            });
        Engine::SceneObject* v = pool->GetFromPool(*vehicleTemplate, at, Engine::Math::Identity());
        // The status is set up by hand here; the search has to go through the children because the
        // root has none.
        v->GetComponentInChildren<TestVehicleStatus>()->Initialization(true);
        return v;
    }

    // Declared before the pointers below, which own nothing: the pool, the templates and all
    // objects belong to this world.
    Engine::Testing::World w;
    Game::PoolManager* pool = nullptr;
    Engine::SceneObject* npcTemplate = nullptr;
    Engine::SceneObject* vehicleTemplate = nullptr;
};

// Being registered and having been killed swap places at each step: alive is registered and not
// killed, dead is the reverse, and resurrection restores the first state.
TEST_F(Registry, EntitiesJoinWhenSetUpLeaveWhenTheyDieAndComeBackWhenRevived) {
    Game::HitEntity* e = Entity("Someone", Vector3(0.f));
    EXPECT_EQ(Game::IEntityRegistry::Instance(), &registry) << "the game's registry serves without set-up";
    EXPECT_TRUE(registry.IsRegistered(*e));
    EXPECT_FALSE(registry.EntityWasKilled(*e));
    e->Die();
    EXPECT_FALSE(registry.IsRegistered(*e));
    EXPECT_TRUE(registry.EntityWasKilled(*e));
    e->Resurrect();
    EXPECT_TRUE(registry.IsRegistered(*e));
    EXPECT_FALSE(registry.EntityWasKilled(*e));
}

// The distances from the origin are 1 for the tagged entity, 2 for the near one and 6 for the far
// one. The tagged one is closest, so the near one can win only if the tag is really skipped.
TEST_F(Registry, FindTakesTheNearestStrictlyWithinTheRadiusSkippingTheTag) {
    Game::HitEntity* near = Entity("Near", Vector3(2, 0, 0));
    Entity("Far", Vector3(6, 0, 0));
    Game::HitEntity* tagged = Entity("Tagged", Vector3(1, 0, 0));
    tagged->gameObject().SetTag("Player");
    EXPECT_EQ(registry.Find(Vector3(0.f), 10.f, "Player"), near);
    EXPECT_EQ(registry.Find(Vector3(0.f), 2.f, "Player"), nullptr) << "at the radius is not within it";
    // No distance is below zero, so an empty radius finds nothing.
    EXPECT_EQ(registry.Find(Vector3(0.f), 0.f, "Player"), nullptr);
    // Nobody carries this tag, so nobody is skipped and the entity at distance 1 wins, although it
    // is tagged itself.
    EXPECT_EQ(registry.Find(Vector3(0.f), 10.f, "Robot"), tagged);
}

// With a radius of 160 the NPCs stand at 10, 160 and 161 and the vehicle at about 30. Unlike Find,
// this call counts an entity exactly at the radius as inside.
TEST_F(Registry, AfterTheHerosDeathNpcsAndVehiclesAroundGoBackToTheirPools) {
    Game::BaseStatusNPC* close = Npc(Vector3(10, 0, 0));
    Game::BaseStatusNPC* edge = Npc(Vector3(0, 0, 160));
    Game::BaseStatusNPC* beyond = Npc(Vector3(0, 0, 161));
    Engine::SceneObject* car = Vehicle(Vector3(-30, 0, 5));
    // At distance 1 it is well inside the radius, so only its type can spare it.
    Game::HitEntity* other = Entity("Hero or simple enemy", Vector3(1, 0, 0));
    ASSERT_TRUE(registry.IsRegistered(*close));

    registry.ReturnToPoolAllEnemiesAroundPoint(Vector3(0.f), 160.f);
    EXPECT_FALSE(close->gameObject().activeSelf());
    EXPECT_FALSE(edge->gameObject().activeSelf()) << "the radius itself is within";
    EXPECT_TRUE(beyond->gameObject().activeSelf());
    EXPECT_FALSE(car->activeSelf()) << "the vehicle goes with its status";
    EXPECT_TRUE(other->gameObject().activeSelf()) << "entities that are no NPC or vehicle stay";
    EXPECT_TRUE(registry.IsRegistered(*close)) << "taken back alive, an NPC stays registered";
    // Four objects were taken from the pool, three NPCs and a vehicle. Two NPCs and the vehicle
    // went back, which leaves the one at 161; the plain entity never came from the pool.
    EXPECT_EQ(pool->ItemInUseCount, 1);
}

// Adds what a paid kill needs: the experience counter, the levels, the factions and a hero with
// his managers.
class HeroKills : public Registry {
protected:
    HeroKills() {
        info = w.Create("PlayerInfo")->AddComponent<Game::PlayerInfoManager>();
        w.Create("Levels")->AddComponent<Game::LevelManager>();
        Engine::SceneObject* f = w.Create("Factions");
        // The object is inactive while the relations are written, so the component first becomes
        // active with them in place.
        f->SetActive(false);
        factions = f->AddComponent<Game::FactionsManager>();
        // A relation of 10 makes the Military the hero's friend. Gang is left out of the table and
        // serves as the faction whose death is paid for.
        factions->PlayerDefaultRelations = {{Faction::Military, 10.f}};
        f->SetActive(true);
        Engine::SceneObject* h = w.Create("Hero");
        hero = h->AddComponent<Game::Player>();
        // The hero stands in the scene with his faction set before the player manager is created,
        // and nothing hands him over later, so keep this order.
        hero->Faction = Faction::Player;
        w.Create("Players")->AddComponent<Game::PlayerManager>();
        w.Create("Interactions")->AddComponent<Game::PlayerInteractionsManager>();
    }

    // A victim of the faction dies by the given hand.
    Game::HitEntity* Killed(Faction faction, Game::HitEntity* killer) {
        Game::HitEntity* victim = Entity("Victim", Vector3(0.f));
        // Faction and reward are set after the set-up but before the hit, because the kill is
        // judged and paid during OnHit.
        victim->Faction = faction;
        // The fraction tells cutting from rounding: 42.9 has to pay 42, not 43.
        victim->ExperienceForAKill = 42.9f;
        victim->OnHit(Game::DamageType::Bullet, killer, 1000.f, Vector3(0.f), Vector3(0.f));
        return victim;
    }

    Game::PlayerInfoManager* info = nullptr;
    Game::FactionsManager* factions = nullptr;
    Game::Player* hero = nullptr;
};

TEST_F(HeroKills, TheHeroEarnsTheKillsExperienceUnlessTheVictimIsAFriend) {
    int kills = 0;
    // The handle is kept for the whole test and is declared after the counter, so it is destroyed
    // before the variable its callback writes to.
    Engine::Subscription counted = registry.PlayerKillEvent.Subscribe([&](Game::HitEntity*) { ++kills; });
    // Experience is static, so the test compares with the value at the start instead of assuming
    // zero.
    const int before = Game::PlayerInfoManager::Experience();

    Killed(Faction::Gang, hero);
    EXPECT_EQ(Game::PlayerInfoManager::Experience(), before + 42) << "cut toward zero";
    EXPECT_EQ(kills, 1);

    Killed(Faction::Military, hero);
    EXPECT_EQ(Game::PlayerInfoManager::Experience(), before + 42) << "no pay for a friend";
    EXPECT_EQ(kills, 2) << "but the kill counts";

    // A killer other than the hero brings neither pay nor the event, yet the victim still counts
    // as killed.
    Game::HitEntity* stranger = Entity("Stranger", Vector3(5, 0, 0));
    Game::HitEntity* victim = Killed(Faction::Gang, stranger);
    EXPECT_EQ(Game::PlayerInfoManager::Experience(), before + 42);
    EXPECT_EQ(kills, 2);
    EXPECT_TRUE(registry.EntityWasKilled(*victim));
}

} // namespace
} // namespace NpcTest
