// The NPC root: one pooled controller at a time, switched on demand and on alarms by temperament, and
// the trip back to the pool outside the active sectors.
#include "core/sectors/SectorManager.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "npc/controllers/WaitingHumanoidController.h"
#include "tests/npc/NpcWorld.h"

namespace NpcTest {
namespace {

using Game::NPCControllerType;

// The controller is an object of its own, hung under the NPC and pointing back at it. The return
// to the pool has to undo both the type and the pointer, or the next user would start with a stale
// controller.
TEST(NpcRoot, TakenFromThePoolItRunsItsQuietControllerParentedUnderIt) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(0.f));
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->CurrentControllerType(), NPCControllerType::Pedestrian);
    ASSERT_NE(npc->CurrentController(), nullptr);
    EXPECT_EQ(npc->CurrentController()->transform().parent(), &npc->transform());
    EXPECT_EQ(npc->CurrentController()->ControlledNpc(), npc);

    n.pool->ReturnToPool(&npc->gameObject());
    EXPECT_EQ(npc->CurrentControllerType(), NPCControllerType::None);
    EXPECT_EQ(npc->CurrentController(), nullptr);
}

// ChangeController returns the controller that runs after the call, so a request that changes
// nothing gives back the same pointer. Comparing pointers shows that the controller was not even
// restarted from the pool.
TEST(NpcRoot, AskingForTheRunningTypeOrWhileBlockedKeepsTheRunningController) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/GangPistol", Vector3(0.f));
    Game::BaseControllerNPC* simple = npc->CurrentController();
    EXPECT_EQ(npc->ChangeController(NPCControllerType::Simple), simple);
    EXPECT_TRUE(simple->IsInited());

    // The block refuses the change without an error: the caller gets the old controller and the
    // type stays Simple.
    npc->BlockChangeController = true;
    EXPECT_EQ(npc->ChangeController(NPCControllerType::Runner), simple);
    EXPECT_EQ(npc->CurrentControllerType(), NPCControllerType::Simple);

    npc->BlockChangeController = false;
    Game::BaseControllerNPC* runner = npc->ChangeController(NPCControllerType::Runner);
    EXPECT_NE(runner, simple);
    EXPECT_FALSE(simple->IsInited()) << "the old controller went back first";
    EXPECT_FALSE(simple->gameObject().activeSelf());
}

TEST(NpcRoot, AMissingControllerIsAnErrorNamingTheTypeAndTheNpc) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(0.f));
    // Takes the runner out of this NPC's own list, so that fleeing asks for a type it does not
    // have.
    std::erase_if(npc->Controllers, [](const auto& l) { return l.ControllerType == NPCControllerType::Runner; });
    // A fixed seed makes the draws the same on each run.
    npc->SeedRandom(1);
    Game::Player* hero = n.Hero(Vector3(5, 0, 0));
    // A coward draws until it runs.
    for (int i = 0; i < 20 && npc->CurrentControllerType() != NPCControllerType::None; ++i) {
        // Back to the quiet controller before each alarm, so each draw starts from the same state.
        // The loop ends once the failed change has left the type at None; with five chances in
        // seven per alarm, twenty tries are ample.
        npc->ChangeController(NPCControllerType::Pedestrian);
        npc->OnAlarm(hero);
    }
    EXPECT_TRUE(n.w.log.Contains("Controller type 'Runner' for NPC '" + npc->gameObject().name() + "' not assigned!",
                                 Engine::LogLevel::Error));
    EXPECT_EQ(npc->CurrentController(), nullptr) << "left without a controller";
}

// The smart controller is already running, so the alarm must leave it in place and only note who
// caused it.
TEST(NpcRoot, AnArmedNpcAlreadyFightingOnlyRemembersTheDisturber) {
    NpcWorld n;
    Game::Player* hero = n.Hero(Vector3(10, 0, 0));
    Game::HumanoidNPC* npc = n.Npc("npc/GangPistol", Vector3(0.f));
    Game::BaseControllerNPC* smart = npc->ChangeController(NPCControllerType::Smart);
    npc->OnAlarm(hero);
    EXPECT_EQ(npc->LastDesturber.get(), hero);
    EXPECT_EQ(npc->CurrentController(), smart);
}

// Alarmed from its quiet controller, the armed NPC goes to Waiting instead, and the disturber is
// remembered as well.
TEST(NpcRoot, AnArmedNpcAlarmedAimsAtTheDisturberWhileItWaits) {
    NpcWorld n;
    Game::Player* hero = n.Hero(Vector3(10, 0, 0));
    Game::HumanoidNPC* npc = n.Npc("npc/GangPistol", Vector3(0.f));
    npc->OnAlarm(hero);
    EXPECT_EQ(npc->LastDesturber.get(), hero);
    ASSERT_EQ(npc->CurrentControllerType(), NPCControllerType::Waiting);
    auto* waiting = dynamic_cast<Game::WaitingHumanoidController*>(npc->CurrentController());
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->CurrentWaitingType(), Game::WaitingType::FakeAiming);
    // Half a second at 60 steps a second. The NPC starts facing +z and the hero is along +x, so it
    // has to make a quarter turn; a dot product above 0.99 means within about 8 degrees.
    n.w.Step(30);
    EXPECT_GT(Engine::Math::Dot(npc->transform().forward(), Vector3(1, 0, 0)), 0.99f) << "it turns to the hero";
}

// A friend's alarm is dropped before any draw. For anyone else the draw gives either the runner or
// the dance.
TEST(NpcRoot, ACowardIgnoresFriendsAndOtherwiseFleesFiveTimesInSeven) {
    NpcWorld n;
    Game::Player* hero = n.Hero(Vector3(10, 0, 0));
    Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(0.f));
    Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(3, 0, 0));
    npc->OnAlarm(&NpcWorld::Status(*officer));
    EXPECT_EQ(npc->CurrentControllerType(), NPCControllerType::Pedestrian) << "the police are the civilians' friends";

    // The share is random by nature, so the seed is fixed to keep the result repeatable.
    npc->SeedRandom(7);
    int runs = 0, dances = 0;
    for (int i = 0; i < 700; ++i) {
        // Without this reset the next alarm would find the NPC already running or dancing, and the
        // draws would not be alike.
        npc->ChangeController(NPCControllerType::Pedestrian);
        npc->OnAlarm(hero);
        if (auto* runner = dynamic_cast<Game::RunnerHumanoidController*>(npc->CurrentController())) {
            ++runs;
            EXPECT_EQ(runner->Disturber.get(), hero);
        } else if (npc->CurrentControllerType() == NPCControllerType::Waiting) {
            ++dances;
            // Without a gun the waiting kind is always the dance.
            EXPECT_EQ(dynamic_cast<Game::WaitingHumanoidController*>(npc->CurrentController())->CurrentWaitingType(),
                      Game::WaitingType::Funky);
        }
    }
    // Each alarm must have ended in one of the two. About 500 of 700 should be runs, and the
    // tolerance of 0.05 allows roughly 465 to 535.
    EXPECT_EQ(runs + dances, 700);
    EXPECT_NEAR(runs / 700.0, 5.0 / 7.0, 0.05);
    EXPECT_EQ(npc->LastDesturber.get(), nullptr) << "a coward does not remember";
}

// The delay is tested from both sides: after 50 steps the NPC is still there, and after 140 steps,
// about 2.3 s, it has gone.
TEST(NpcRoot, OutsideTheActiveSectorsItStaysASecondThenGoesBackToThePool) {
    NpcWorld n;
    auto* sectors = n.w.Create("Sectors")->AddComponent<Game::SectorManager>();
    (void)sectors;
    Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(5000, 0, 5000));
    // The rest means nothing if the place happens to lie in an active sector, so this is checked
    // first.
    ASSERT_FALSE(Game::SectorManager::Instance().IsInActiveSector(npc->transform().position()));
    n.w.Step(50); // 0.83 s
    EXPECT_TRUE(npc->gameObject().activeSelf());
    n.w.Step(90);
    EXPECT_FALSE(npc->gameObject().activeSelf());
    // The pool no longer counts the object as taken, so it was really returned and not just
    // switched off.
    EXPECT_EQ(n.pool->PrefabOf(&npc->gameObject()), nullptr);
}

} // namespace
} // namespace NpcTest
