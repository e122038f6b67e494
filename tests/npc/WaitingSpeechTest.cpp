// Waiting NPCs hold the gun nearest the end of their case or dance without one; an NPC climbing out of
// a vehicle dies, flees or aims when the animation ends; speech by chance with a pause after each try.
#include "combat/Weapon.h"
#include "npc/SpecificNPCLinks.h"
#include "npc/TalkingObject.h"
#include "npc/controllers/WaitingHumanoidController.h"
#include "npc/smart/WeaponForSmartHumanoidNPC.h"
#include "tests/npc/NpcWorld.h"

namespace NpcTest {
namespace {

using Game::NPCControllerType;

TEST(Waiting, AFighterWithoutAGunDancesInsteadOfAiming) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/GangPistol", Vector3(0.f));
    // The template's case replaces the NPC's own one, which does hold a gun, as the next test
    // shows. It has to be in place before the waiting controller is created.
    npc->SpecificNpcLinks->UsingWeapons = n.w.templates().Load("npc/weapons/EmptyCase")->GetComponent<Game::WeaponForSmartHumanoidNPC>();
    auto* waiting = dynamic_cast<Game::WaitingHumanoidController*>(npc->ChangeController(NPCControllerType::Waiting));
    // The request is for aiming; without a ranged weapon the controller puts the dance in its
    // place, and the animator gets that type's number, 1.
    waiting->ChangeWaitState(Game::WaitingType::FakeAiming);
    EXPECT_EQ(waiting->CurrentWaitingType(), Game::WaitingType::Funky);
    EXPECT_EQ(npc->NPCAnimator->GetInt("WaitType"), 1);
}

TEST(Waiting, AnArmedNpcAimsHoldingItsGunAndPutsItBackAfterwards) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/GangPistol", Vector3(0.f));
    auto* waiting = dynamic_cast<Game::WaitingHumanoidController*>(npc->ChangeController(NPCControllerType::Waiting));
    waiting->ChangeWaitState(Game::WaitingType::FakeAiming);
    EXPECT_TRUE(waiting->HaveRangedWeapon());
    EXPECT_EQ(waiting->CurrentWaitingType(), Game::WaitingType::FakeAiming);
    EXPECT_EQ(npc->NPCAnimator->GetInt("WaitType"), 2);
    // The gun has to be a live object under the right hand, not just a flag that says the NPC is
    // armed.
    ASSERT_NE(waiting->HeldWeapon(), nullptr);
    EXPECT_TRUE(waiting->HeldWeapon()->gameObject().activeInHierarchy());
    EXPECT_TRUE(waiting->HeldWeapon()->transform().IsChildOf(npc->SpecificNpcLinks->RightHand->transform()))
        << "in the right hand";
    // Leaving the waiting controller has to undo all it set up: the animator's wait type goes back
    // to 0 and the weapon case returns to the pool. A case left out would make the count 3.
    npc->ChangeController(NPCControllerType::Simple);
    EXPECT_EQ(npc->NPCAnimator->GetInt("WaitType"), 0);
    EXPECT_EQ(n.pool->ItemInUseCount, 2) << "the NPC and its simple controller; the case is back";
}

TEST(Speech, AChanceOfZeroNeverPlaysButBlocksForOneClipLength) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(0.f));
    Game::TalkingObject* voice = npc->NPCPhrases.get();
    ASSERT_NE(voice, nullptr);
    // 44100 samples of one channel at 44100 a second make a clip of exactly one second, so the
    // pauses below can be read as clip lengths.
    auto clip = Engine::AudioClip::Create("line", 44100, 1, 44100);
    // A chance of 0 always fails and a chance of 1 always succeeds, which takes the luck out of
    // the test.
    voice->Phrases = {{Game::PhraseType::Alarm, {clip}, 0.f}, {Game::PhraseType::Attack, {clip}, 1.f}};
    voice->TalkPhraseOfType(Game::PhraseType::Alarm);
    EXPECT_NEAR(voice->NextAvaibleTalkTime(), Engine::Time::time() + 1.0, 1e-3);
    // About 1.17 s at 60 frames a second: the block of the first try has to run out before the
    // second can count.
    n.w.Step(70);
    voice->TalkPhraseOfType(Game::PhraseType::Attack);
    EXPECT_NEAR(voice->NextAvaibleTalkTime(), Engine::Time::time() + 2.0, 1e-3) << "a spoken line pauses twice";
}

TEST(Speech, OnlyAnNpcUnderItsSimpleControllerGreets) {
    NpcWorld n;
    Game::HumanoidNPC* npc = n.Npc("npc/Pedestrian", Vector3(0.f));
    // A fresh pedestrian starts under another controller than the simple one, so it does not greet
    // yet.
    EXPECT_FALSE(npc->NPCPhrases->IsGreetingAvaible()) << "walking the sidewalk";
    npc->ChangeController(NPCControllerType::Simple);
    EXPECT_TRUE(npc->NPCPhrases->IsGreetingAvaible());
}

TEST(VehicleExit, WhenTheAnimationEndsTheDriverDiesFleesOrAims) {
    struct Case {
        const char* npc;
        bool dead;
        NPCControllerType after;
    };
    // An armed driver waits with its gun up, an unarmed one runs, and a dead one ends without a
    // controller. Death goes before the weapon: the last case has the same NPC as the first.
    for (const Case& c : {Case{"npc/GangPistol", false, NPCControllerType::Waiting},
                          Case{"npc/Pedestrian", false, NPCControllerType::Runner},
                          Case{"npc/GangPistol", true, NPCControllerType::None}}) {
        NpcWorld n;
        n.Hero(Vector3(0, 0, 5));
        Game::HumanoidNPC* npc = n.Npc(c.npc, Vector3(0.f));
        auto* exit = dynamic_cast<Game::VehicleInteractionsControllerNPC*>(
            npc->ChangeController(NPCControllerType::VehicleInteractions));
        ASSERT_NE(exit, nullptr);
        exit->StartInCar(0, true, c.dead);
        EXPECT_TRUE(npc->BlockChangeController);
        // A refused change is not reported as null: the caller gets the controller that stays in
        // charge.
        EXPECT_EQ(npc->ChangeController(NPCControllerType::Runner), exit) << "no switch while getting out";
        // Called by hand in place of playing the animation. It has to lift the block before it
        // changes the controller, or the change would be refused as the one above was.
        exit->OnFinishExitAnimation();
        EXPECT_EQ(npc->CurrentControllerType(), c.after) << c.npc;
        EXPECT_EQ(NpcWorld::Status(*npc).IsDead(), c.dead) << c.npc;
    }
}

} // namespace
} // namespace NpcTest
