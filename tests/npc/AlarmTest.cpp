// The registry's radius alarm: once per disturber every two seconds, only NPCs the hero can see, and
// among them cowards and police for any violence, others for a friend.
#include "npc/controllers/WaitingHumanoidController.h"
#include "tests/npc/NpcWorld.h"

namespace NpcTest {
namespace {

using Game::NPCControllerType;

// A reaction is read as any change away from the calm controller, so the NPC must be on that
// controller beforehand. Calm is Pedestrian for pedestrians and Simple for the others here.
bool Reacted(const Game::BaseNPC& npc, NPCControllerType calm) {
    return npc.CurrentControllerType() != calm;
}

TEST(Alarm, TheSameDisturberAlarmsAgainOnlyAfterTwoSeconds) {
    NpcWorld n;
    n.Hero(Vector3(0.f));
    Game::EntityManager& registry = Game::EntityManager::Instance();
    Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(5, 0, 0));
    registry.OverallAlarm(n.hero, nullptr, Vector3(0.f), 20.f);
    EXPECT_TRUE(Reacted(*officer, NPCControllerType::Simple));

    struct Case {
        int frames;
        bool again;
    };
    // 1.9 s after the first nothing happens; at 2 s the second alarm runs.
    for (const Case& c : {Case{114, false}, Case{6, true}}) {
        // Without going back to Simple, the officer would still count as reacting to the earlier
        // alarm.
        officer->ChangeController(NPCControllerType::Simple);
        // The steps add up: 114 frames are 1.9 s and 6 more make 120, or 2 s. The second case
        // therefore depends on the first, and also shows that the refused alarm did not restart
        // the wait.
        n.w.Step(c.frames);
        registry.OverallAlarm(n.hero, nullptr, Vector3(0.f), 20.f);
        EXPECT_EQ(Reacted(*officer, NPCControllerType::Simple), c.again) << c.frames;
    }
}

TEST(Alarm, AnNpcHiddenFromTheHeroByAWallIsNotAlarmed) {
    NpcWorld n;
    n.Hero(Vector3(0.f));
    // Both officers stand 6 from the hero, well within the radius of 20, and the wall crosses the
    // line to only one of them.
    n.Wall(Vector3(0, 1.5f, 3), Vector3(10, 3, 0.5f));
    Game::HumanoidNPC* behind = n.Npc("npc/Police", Vector3(0, 0, 6));
    Game::HumanoidNPC* seen = n.Npc("npc/Police", Vector3(0, 0, -6));
    Game::EntityManager::Instance().OverallAlarm(n.hero, nullptr, Vector3(0.f), 20.f);
    EXPECT_FALSE(Reacted(*behind, NPCControllerType::Simple));
    EXPECT_TRUE(Reacted(*seen, NPCControllerType::Simple));
}

TEST(Alarm, PoliceReactToAnyViolenceArmedGangsOnlyForAFriend) {
    NpcWorld n;
    n.Hero(Vector3(0.f));
    Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(4, 0, 0));
    Game::HumanoidNPC* gang = n.Npc("npc/GangPistol", Vector3(-4, 0, 0));
    Game::HumanoidNPC* pedestrian = n.Npc("npc/Pedestrian", Vector3(0, 0, 4));
    Game::HumanoidNPC* gangFriend = n.Npc("npc/GangMelee", Vector3(0, 0, -4));
    Game::EntityManager& registry = Game::EntityManager::Instance();

    registry.OverallAlarm(n.hero, &NpcWorld::Status(*pedestrian), Vector3(0.f), 20.f);
    EXPECT_TRUE(Reacted(*officer, NPCControllerType::Simple));
    EXPECT_FALSE(Reacted(*gang, NPCControllerType::Simple)) << "a civilian is no friend of the gang";
    EXPECT_TRUE(Reacted(*pedestrian, NPCControllerType::Pedestrian)) << "cowards always react";

    // Another disturber, a gang member as the victim.
    Game::HitEntity& stranger = NpcWorld::Status(*n.Npc("npc/Police", Vector3(30, 0, 30)));
    // The stranger stands about 42 away, outside the radius, and serves only as disturber. Using
    // the hero again would run into his two-second wait, as no time has passed.
    registry.OverallAlarm(&stranger, &NpcWorld::Status(*gangFriend), Vector3(0.f), 20.f);
    EXPECT_TRUE(Reacted(*gang, NPCControllerType::Simple));
    EXPECT_EQ(gang->LastDesturber.get(), &stranger);
}

TEST(Alarm, AHitNpcAlarmsThoseAroundWithItsAttacker) {
    NpcWorld n;
    n.Hero(Vector3(0.f));
    Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(8, 0, 0));
    Game::HumanoidNPC* victim = n.Npc("npc/Pedestrian", Vector3(4, 0, 0));
    // The test never calls OverallAlarm itself: the hit has to raise the alarm and pass the
    // attacker on as disturber.
    NpcWorld::Status(*victim).OnHit(Game::DamageType::Bullet, n.hero, 1.f, Vector3(4, 1, 0), Vector3(1, 0, 0));
    EXPECT_TRUE(Reacted(*officer, NPCControllerType::Simple));
    EXPECT_EQ(officer->LastDesturber.get(), n.hero);
}

TEST(Alarm, ADisturberBackFromThePoolStartsWithAFreshThrottle) {
    NpcWorld n;
    n.Hero(Vector3(0.f));
    Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(4, 0, 0));
    Game::HumanoidNPC* gang = n.Npc("npc/GangPistol", Vector3(-4, 0, 0));
    Game::HitEntity& disturber = NpcWorld::Status(*gang);
    Game::EntityManager& registry = Game::EntityManager::Instance();
    registry.OverallAlarm(&disturber, nullptr, Vector3(0.f), 20.f);
    ASSERT_TRUE(Reacted(*officer, NPCControllerType::Simple));
    // The officer must be calm again before the second alarm, or the last check would pass on the
    // first reaction.
    officer->ChangeController(NPCControllerType::Simple);
    n.pool->ReturnToPool(&gang->gameObject());
    Game::HumanoidNPC* again = n.Npc("npc/GangPistol", Vector3(-4, 0, 0));
    // The reference to the disturber was taken before the return to the pool, so the rest only
    // means something if the pool hands out the same object.
    ASSERT_EQ(again, gang) << "the same object back";
    // No frame is stepped between the two alarms, so a wait kept from the first would still block
    // this one.
    registry.OverallAlarm(&disturber, nullptr, Vector3(0.f), 20.f);
    EXPECT_TRUE(Reacted(*officer, NPCControllerType::Simple));
}

} // namespace
} // namespace NpcTest
