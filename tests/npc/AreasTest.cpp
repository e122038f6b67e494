// Restricted areas raise their guards against triggering intruders and calm them when none is left;
// fast spawn areas remember the hero for a second.
#include "engine/physics/Colliders.h"
#include "npc/areas/FastSpawnArea.h"
#include "npc/areas/RestrictedArea.h"
#include "npc/controllers/WaitingHumanoidController.h"
#include "tests/npc/NpcWorld.h"
#include "world/ObjectRespawnerNPC.h"

namespace NpcTest {
namespace {

using Game::NPCControllerType;

// A yard owned by the gang with two respawners at x = -3 and x = 3, each keeping one guard. The
// constructor arguments choose what sets the area off.
struct GangYard : NpcWorld {
    Game::RestrictedArea* area = nullptr;
    std::vector<Game::ObjectRespawnerNPC*> respawners;

    explicit GangYard(bool triggerOnHostile = true, std::vector<Game::Faction> specific = {}) {
        for (float x : {-3.f, 3.f}) {
            Engine::SceneObject* r = w.Create("Respawner");
            r->transform().SetPosition(Vector3(x, 0, 0));
            auto* respawner = r->AddComponent<Game::ObjectRespawnerNPC>();
            respawner->ObjectPrefab = w.templates().Load("npc/GangPistol");
            respawners.push_back(respawner);
        }
        Engine::SceneObject* a = w.Create("Yard");
        // The yard stays inactive while it is filled in, so that it is activated with its owner,
        // trigger rules and respawners already in place.
        a->SetActive(false);
        a->AddComponent<Engine::BoxCollider>()->isTrigger = true;
        area = a->AddComponent<Game::RestrictedArea>();
        area->OwnerFaction = Game::Faction::Gang;
        area->TriggerOnHostile = triggerOnHostile;
        area->SpecificTriggerFactions = std::move(specific);
        for (auto* r : respawners) area->LinkedRespawners.emplace_back(r);
        a->SetActive(true);
        w.StepPhysics(2); // the respawners take their guards
    }
    // Takes index 0 or 1 and returns null while the respawner controls no object, as before the
    // steps that end the constructor.
    Game::HumanoidNPC* Guard(int i) const {
        Engine::SceneObject* g = respawners[static_cast<size_t>(i)]->GetControlledObject();
        return g ? g->GetComponent<Game::HumanoidNPC>() : nullptr;
    }
};

TEST(RestrictedArea, AHostileHeroEnteringRaisesEveryGuardANeutralOneDoesNot) {
    struct Case {
        bool triggerOnHostile;
        std::vector<Game::Faction> specific;
        Game::Relations heroRelation;
        bool raised;
    };
    // The first two rows show that relations decide by default. The third shows that a listed
    // faction triggers even when neutral, and the last that a hostile hero is ignored with the
    // switch off and nothing listed.
    const Case cases[] = {
        {true, {}, Game::Relations::Hostile, true},
        {true, {}, Game::Relations::Neutral, false},
        {true, {Game::Faction::Player}, Game::Relations::Neutral, true},
        {false, {}, Game::Relations::Hostile, false},
    };
    for (const Case& c : cases) {
        // Every case builds its own yard, so no alarm or changed relation carries over.
        GangYard y(c.triggerOnHostile, c.specific);
        y.Hero(Vector3(0, 0, 1));
        y.factions->ChangePlayerRelations(Game::Faction::Gang, c.heroRelation);
        ASSERT_NE(y.Guard(0), nullptr);
        ASSERT_EQ(y.factions->GetRelations(Game::Faction::Player, Game::Faction::Gang), c.heroRelation);
        // The trigger callback is called directly, so the result does not hang on the physics
        // noticing the overlap.
        y.area->OnTriggerEnter(*y.hero->GetComponent<Engine::Collider>());
        EXPECT_EQ(y.area->Alarmed(), c.raised);
        for (int i = 0; i < 2; ++i) {
            // Compares two truth values: a raised guard must be on Waiting, and one left alone
            // must not be.
            EXPECT_EQ(y.Guard(i)->CurrentControllerType() == NPCControllerType::Waiting, c.raised) << i;
            if (c.raised) {
                EXPECT_EQ(y.Guard(i)->LastDesturber.get(), y.hero);
            }
        }
        EXPECT_EQ(y.respawners[0]->GuardNpc, c.raised);
    }
}

TEST(RestrictedArea, HittingAGuardFromOutsideCountsAsIntruding) {
    GangYard y;
    y.Hero(Vector3(0, 0, 30));
    // The hero stands at z = 30 and never enters. Guard 1 takes the hit, yet guard 0 must learn of
    // the hero too, so the alarm went through the area.
    NpcWorld::Status(*y.Guard(1)).OnHit(Game::DamageType::Bullet, y.hero, 1.f, Vector3(0.f), Vector3(0.f));
    EXPECT_TRUE(y.area->Alarmed());
    EXPECT_EQ(y.area->IntrudersAlive().size(), 1u);
    EXPECT_EQ(y.Guard(0)->LastDesturber.get(), y.hero);
}

TEST(RestrictedArea, EnteringTwiceListsTwiceLeavingRemovesOneAndTheHuntGoesOn) {
    GangYard y;
    y.Hero(Vector3(0, 0, 1));
    Engine::Collider& body = *y.hero->GetComponent<Engine::Collider>();
    y.area->OnTriggerEnter(body);
    // The same collider is listed once per entry and each exit takes one away, so two exits are
    // needed to empty the list.
    y.area->OnTriggerEnter(body);
    EXPECT_EQ(y.area->IntrudersInArea().size(), 2u);
    y.area->OnTriggerExit(body);
    y.area->OnTriggerExit(body);
    EXPECT_TRUE(y.area->IntrudersInArea().empty());
    // The alarm is checked after a physics step with no intruder listed. Its end does not call the
    // guards off, and a later contact through OnTriggerStay can raise it again.
    y.w.StepPhysics(1);
    EXPECT_FALSE(y.area->Alarmed()) << "ready to alarm again";
    EXPECT_EQ(y.Guard(0)->CurrentControllerType(), NPCControllerType::Waiting) << "still hunting";
    y.area->OnTriggerStay(body);
    EXPECT_TRUE(y.area->Alarmed());
}

TEST(RestrictedArea, AGuardAlreadyFightingOnlyTakesTheNewIntruder) {
    GangYard y;
    y.Hero(Vector3(0, 0, 1));
    // Comparing the controller pointer, not just its type, shows that the alarm did not swap in a
    // new one and only replaced the disturber.
    Game::BaseControllerNPC* smart = y.Guard(0)->ChangeController(NPCControllerType::Smart);
    y.area->PerformAlarm(y.hero);
    EXPECT_EQ(y.Guard(0)->CurrentController(), smart);
    EXPECT_EQ(y.Guard(0)->LastDesturber.get(), y.hero);
}

TEST(FastSpawnArea, TheHeroCountsAsInsideForASecondAfterHisLastContact) {
    NpcWorld n;
    // This time is static and outlives each test's world, so it is cleared before the first check.
    Game::FastSpawnArea::lastTimeTriggerStay = 0.f;
    EXPECT_FALSE(Game::FastSpawnArea::PlayerInArea());
    n.Hero(Vector3(0.f));
    auto* area = n.w.Create("Fast")->AddComponent<Game::FastSpawnArea>();
    n.w.Step(10);
    area->OnTriggerStay(*n.hero->GetComponent<Engine::Collider>());
    EXPECT_TRUE(Game::FastSpawnArea::PlayerInArea());
    // 55 frames are about 0.92 s, still within the second; the 10 after them make 65, about 1.08
    // s, which is past it.
    n.w.Step(55);
    EXPECT_TRUE(Game::FastSpawnArea::PlayerInArea());
    n.w.Step(10);
    EXPECT_FALSE(Game::FastSpawnArea::PlayerInArea());
}

} // namespace
} // namespace NpcTest
