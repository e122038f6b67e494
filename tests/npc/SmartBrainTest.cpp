// The smart controller's decisions: whom it picks, when it flees, what it forgets going back to the
// pool, and when it gives up.
#include "npc/smart/SmartHumanoidController.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "tests/npc/NpcWorld.h"

namespace NpcTest {
namespace {

using Game::NPCControllerType;

// Gives null when the NPC does not end up under a smart controller. The pointer belongs to the
// NPC's controller, so it serves only while that one stays in use.
Game::SmartHumanoidController* Smart(Game::BaseNPC& npc) {
    return dynamic_cast<Game::SmartHumanoidController*>(npc.ChangeController(NPCControllerType::Smart));
}

TEST(SmartBrain, ANeutralNpcFleesAtThirtyPercentAndFightsAbove) {
    // 36 of 120 is exactly 0.30 and still flees; 37 of 120 is about 0.308 and fights. The limit is
    // therefore inclusive.
    for (float health : {36.f, 37.f}) { // of 120
        NpcWorld n;
        n.Hero(Vector3(0, 0, 8));
        Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(0.f));
        Game::SmartHumanoidController* smart = Smart(*officer);
        ASSERT_NE(smart, nullptr);
        NpcWorld::Status(*officer).Health.Setup(health, 120.f);
        // An officer has no quarrel with the hero by itself; the personal target is what gives it
        // someone to fight or flee from.
        smart->AddPersonalTarget(n.hero);
        // The decision is called directly, so the test does not have to wait for its half-second
        // turn.
        smart->SlowUpdate();
        if (health <= 36.f) {
            // Fleeing is not a state of the smart controller but a change to the runner, which has
            // to be told whom to run from.
            EXPECT_EQ(officer->CurrentControllerType(), NPCControllerType::Runner) << health;
            auto* runner = dynamic_cast<Game::RunnerHumanoidController*>(officer->CurrentController());
            EXPECT_EQ(runner->Disturber.get(), n.hero);
        } else {
            EXPECT_EQ(officer->CurrentControllerType(), NPCControllerType::Smart) << health;
            EXPECT_EQ(smart->EnemyTarget(), n.hero);
            EXPECT_EQ(smart->CurrentActionState(), Game::ActionState::Enemy);
        }
    }
}

TEST(SmartBrain, AnEnemyInRangeAndSightIsAttacked) {
    NpcWorld n;
    n.Hero(Vector3(0, 0, 8));
    Game::HumanoidNPC* gang = n.Npc("npc/GangPistol", Vector3(0.f));
    Game::SmartHumanoidController* smart = Smart(*gang);
    smart->AddPersonalTarget(n.hero);
    // AttackEnemy and MoveToDestination report what the last decision found, so a decision has to
    // come before they are read.
    smart->SlowUpdate();
    EXPECT_TRUE(smart->AttackEnemy());
    EXPECT_FALSE(smart->MoveToDestination()) << "without a navigation mesh it stands";

    // The wall stands halfway to the hero and reaches from the ground to a height of 3 m, which
    // cuts the line between the two.
    n.Wall(Vector3(0, 1.5f, 4), Vector3(4, 3, 0.5f));
    // The step brings the new wall into the physics world before the line of sight is tested
    // again; the decision after it is what changes the answer.
    n.w.StepPhysics(1);
    smart->SlowUpdate();
    EXPECT_FALSE(smart->AttackEnemy()) << "no clear line of sight";
}

TEST(SmartBrain, APooledControllerForgetsWhomItWasAngryWith) {
    NpcWorld n;
    n.Hero(Vector3(0, 0, 8));
    Game::HumanoidNPC* first = n.Npc("npc/GangPistol", Vector3(0.f));
    Game::SmartHumanoidController* smart = Smart(*first);
    smart->AddPersonalTarget(n.hero);
    // Makes sure there is something to forget before the controller goes back.
    ASSERT_EQ(smart->PersonalTargets().size(), 1u);
    // Returning the NPC gives back its controller too, as the same pointer turning up under the
    // second NPC shows.
    n.pool->ReturnToPool(&first->gameObject());

    // A different kind of NPC is taken on purpose: the controller is shared between kinds, so a
    // grudge left in it would pass to a stranger.
    Game::HumanoidNPC* second = n.Npc("npc/GangMelee", Vector3(30, 0, 0));
    Game::SmartHumanoidController* reused = Smart(*second);
    ASSERT_EQ(reused, smart) << "the same controller from the pool";
    EXPECT_TRUE(reused->PersonalTargets().empty());
    reused->SlowUpdate();
    EXPECT_EQ(reused->EnemyTarget(), nullptr) << "an NPC never disturbed attacks nobody";
}

TEST(SmartBrain, AnInactiveTargetLeavesTheListsAndIsNotChosenThatVeryDecision) {
    NpcWorld n;
    Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(0.f));
    Game::HumanoidNPC* nearGang = n.Npc("npc/GangMelee", Vector3(0, 0, 3));
    Game::HumanoidNPC* farGang = n.Npc("npc/GangPistol", Vector3(0, 0, 9));
    Game::SmartHumanoidController* smart = Smart(*officer);
    smart->AddPersonalTarget(&NpcWorld::Status(*nearGang));
    smart->AddPersonalTarget(&NpcWorld::Status(*farGang));
    // Nobody tells the lists about this. At 3 m the near one would win over the one at 9 m, so the
    // search itself has to drop inactive entries before it compares distances.
    nearGang->gameObject().SetActive(false);
    float range = 0.f;
    EXPECT_EQ(smart->FindNearesEnemyTarget(range), &NpcWorld::Status(*farGang));
    EXPECT_EQ(smart->PersonalTargets().size(), 1u);
    // No physics step has run, so the sensor has added nobody: a personal target is entered in the
    // sight list as well, and the dead entry has to leave both.
    EXPECT_EQ(smart->TargetsInSight().size(), 1u);
}

TEST(SmartBrain, OfEquallyNearTargetsTheFirstMetIsChosen) {
    NpcWorld n;
    Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(0.f));
    Game::HumanoidNPC* a = n.Npc("npc/GangMelee", Vector3(5, 0, 0));
    Game::HumanoidNPC* b = n.Npc("npc/GangMelee", Vector3(-5, 0, 0));
    Game::SmartHumanoidController* smart = Smart(*officer);
    // Both stand 5 m away, and the one created last is added first. The result thus follows the
    // order of the list and not that of creation; a comparison that also accepted equal distances
    // would pick the other one.
    smart->AddTarget(&NpcWorld::Status(*b), false);
    smart->AddTarget(&NpcWorld::Status(*a), false);
    float range = 0.f;
    EXPECT_EQ(smart->FindNearesEnemyTarget(range), &NpcWorld::Status(*b));
}

TEST(SmartBrain, FriendsItselfAndWhatHangsUnderItNeverEnterTheLists) {
    NpcWorld n;
    Game::HumanoidNPC* officer = n.Npc("npc/Police", Vector3(0.f));
    Game::HumanoidNPC* colleague = n.Npc("npc/Police", Vector3(3, 0, 0));
    Game::HumanoidNPC* gang = n.Npc("npc/GangMelee", Vector3(-3, 0, 0));
    Game::SmartHumanoidController* smart = Smart(*officer);
    smart->AddTarget(&NpcWorld::Status(*colleague), false);
    smart->AddTarget(&NpcWorld::Status(*officer), false);
    // The personal list applies the same refusal of friends as the sight list, even when it is
    // asked directly.
    smart->AddPersonalTarget(&NpcWorld::Status(*colleague));
    smart->AddTarget(&NpcWorld::Status(*gang), false);
    // Added twice on purpose: the count of one below shows that a duplicate is ignored.
    smart->AddTarget(&NpcWorld::Status(*gang), false);
    EXPECT_EQ(smart->TargetsInSight().size(), 1u);
    EXPECT_TRUE(smart->PersonalTargets().empty());
}

TEST(SmartBrain, WithNobodyLeftItSearchesAndGoesBackToItsQuietController) {
    NpcWorld n;
    Game::HumanoidNPC* gang = n.Npc("npc/GangPistol", Vector3(0.f));
    Game::SmartHumanoidController* smart = Smart(*gang);
    // Armed by hand, as there was never an enemy whose loss could start the countdown.
    smart->InitBackToDummyLogic();
    EXPECT_TRUE(smart->BackToDummyArmed());
    // The countdown falls by one physics step per half-second decision: 25 of them, then 3 s of search.
    n.w.Step(60 * 12);
    EXPECT_EQ(gang->CurrentControllerType(), NPCControllerType::Smart);
    n.w.Step(60 * 5);
    EXPECT_EQ(gang->CurrentControllerType(), NPCControllerType::Simple);
}

} // namespace
} // namespace NpcTest
