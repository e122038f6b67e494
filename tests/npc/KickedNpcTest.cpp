// The hero's super kick on the city's NPCs: knocked down as ragdolls, blamed on the hero, and a lethal
// kick counted as an ability kill.
#include <gtest/gtest.h>

#include "character/body/RagdollMark.h"
#include "character/interaction/SuperKick.h"
#include "npc/BodyPartDamageReciever.h"
#include "tests/npc/NpcWorld.h"

namespace NpcTest {
namespace {

// The hero stands at the origin with the kick object as his child, and the NPC is 1.5 in front of
// him, 0.6 beyond the kick object.
struct KickWorld : NpcWorld {
    Game::SuperKick* kick = nullptr;
    Game::HumanoidNPC* npc = nullptr;

    KickWorld() {
        Hero(Vector3(0, 0, 0));
        Engine::SceneObject* node = w.Create("SuperKick", &hero->gameObject());
        node->transform().SetLocalPosition(Vector3(0, 0.9f, 0.9f));
        kick = node->AddComponent<Game::SuperKick>();
        npc = Npc("npc/GangPistol", Vector3(0, 0, 1.5f));
        w.Step(2);
    }
    // The flag is static and would outlive the world, so it is cleared even when a failed ASSERT
    // leaves the test early.
    ~KickWorld() { Game::SuperKick::isInKickState = false; }
};

// Both ways of being hit must end alike: through the NPC's own object, and through a child that
// passes the damage on by RerouteEntity.
TEST(KickedNpc, OnItsOwnColliderOrABodyPartItFallsTakesTheDamageAndBlamesTheHero) {
    for (const bool throughPart : {false, true}) {
        SCOPED_TRACE(throughPart ? "body part" : "own collider");
        KickWorld k;
        ASSERT_NE(k.npc, nullptr);
        Game::HumanoidStatusNPC& status = NpcWorld::Status(*k.npc);
        // The kick takes 100, so 300 leaves the NPC alive at 200. That keeps this case apart from
        // the lethal one below.
        status.Health.Setup(300.f, 300.f);
        Engine::SceneObject* target = &status.gameObject();
        if (throughPart) {
            target = k.w.Create("Shin", &status.gameObject());
            target->AddComponent<Game::BodyPartDamageReciever>()->RerouteEntity = &status;
        }
        // The target is put in by hand, so the result depends on Kick alone and not on what the
        // kick object has touched.
        k.kick->lastTarget = target;
        k.kick->Kick();
        EXPECT_FLOAT_EQ(status.Health.Current, 200.f);
        EXPECT_EQ(status.LastDamageType, Game::DamageType::MeleeHit);
        EXPECT_EQ(k.npc->LastDesturber.get(), k.hero);
        ASSERT_NE(status.CurrentRagdoll(), nullptr) << "knocked down";
        ASSERT_NE(k.kick->LastPushed(), nullptr) << "its hips are thrown";
        EXPECT_FLOAT_EQ(k.kick->currentMultipler, k.kick->multipliers.human);
        // The ability mark belongs to a kill; a survivor must not carry it.
        EXPECT_NE(status.KilledByAbillity, Game::Weapons::WeaponNameList::Ability);
        EXPECT_FALSE(Game::SuperKick::isInKickState);
    }
}

// The same 100 of damage now meets exactly 100 of health, so the kick kills. With Ragdollable off
// there are no hips to throw, but neither the damage nor the ability mark may depend on them.
TEST(KickedNpc, ALethalKickIsAnAbilityKillAndAnUnragdollableNpcStillTakesIt) {
    KickWorld k;
    Game::HumanoidStatusNPC& status = NpcWorld::Status(*k.npc);
    status.Health.Setup(100.f, 100.f);
    status.Ragdollable = false;
    k.kick->lastTarget = &status.gameObject();
    k.kick->Kick();
    EXPECT_EQ(status.KilledByAbillity, Game::Weapons::WeaponNameList::Ability);
    EXPECT_LE(status.Health.Current, 0.f);
    EXPECT_EQ(k.kick->LastPushed(), nullptr) << "no ragdoll to throw";
}

} // namespace
} // namespace NpcTest
