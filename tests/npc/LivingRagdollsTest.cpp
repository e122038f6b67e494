// Ragdolls that may still get up are kept by the registry, and the hero's death clears those lying
// around the place: their episode ends as a death a moment later. Ragdolls far away keep lying.
#include "npc/EntityManager.h"
#include "tests/character/ragdoll/RagdollRig.h"

namespace RagdollTest {
namespace {

TEST(LivingRagdolls, TheRegistryKeepsThemWhileTheyMayGetUp) {
    RagdollRig r;
    r.Fall<Game::HumanoidStatusNPC>(true);
    Game::EntityManager& registry = Game::EntityManager::Instance();
    EXPECT_TRUE(registry.IsLivingRagdoll(*r.status));
    r.wakeUper->DeInitRagdoll(true, false, true);
    EXPECT_FALSE(registry.IsLivingRagdoll(*r.status));
}

TEST(LivingRagdolls, ThoseAroundTheHerosDeathDieAFifthOfASecondLater) {
    struct Case {
        Vector3 death;
        bool cleared;
    };
    for (const Case& c : {Case{{10, 0, 10}, true}, Case{{0, 0, 159}, true}, Case{{0, 0, 170}, false}}) {
        RagdollRig r;
        Game::HitEntity* npc = r.Fall<Game::HumanoidStatusNPC>(true);
        Game::EntityManager& registry = Game::EntityManager::Instance();
        registry.ReturnToPoolAllEnemiesAroundPoint(c.death, 160.f);
        r.w.Step(6); // 0.1 s
        EXPECT_FALSE(npc->IsDead()) << "not at once";
        r.w.Step(12);
        EXPECT_EQ(npc->IsDead(), c.cleared) << c.death.z;
        EXPECT_EQ(registry.IsLivingRagdoll(*r.status), !c.cleared) << c.death.z;
    }
}

} // namespace
} // namespace RagdollTest
