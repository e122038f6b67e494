// Getting up: the rest test, the blend into the get-up animation, the hand-back, knock-downs while
// getting up, the ground under the standing body, and the forced freeing of a stuck hero.
#include <cmath>

#include "character/body/RagdollMark.h"
#include "tests/character/ragdoll/RagdollRig.h"

namespace RagdollTest {
namespace {

using Game::DamageType;
using Game::RagdollState;

TEST(RagdollWakeUpTest, ABodyAtRestGetsUpFromItsBackOrItsChestAndIsHandedBackWhereItLies) {
    struct Case {
        const char* name;
        bool onBack;
        const char* parameter;
        float length;
    };
    for (const Case c : {Case{"on its back", true, "GetUpFromBack", 2.2f},
                         Case{"face down", false, "GetUpFromChest", 2.f}}) {
        SCOPED_TRACE(c.name);
        RagdollRig r;
        r.Fall<Game::HumanoidStatusNPC>(c.onBack);
        ASSERT_TRUE(r.SettleUntilGettingUp());
        EXPECT_EQ(r.wakeUper->CurrentState, RagdollState::BlendToAnim);
        Engine::Animator* animator = r.wakeUper->anim.get();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->enabled());
        EXPECT_TRUE(animator->GetBool(c.parameter));
        EXPECT_FLOAT_EQ(r.wakeUper->currentReplaceTime, c.length);
        const Vector3 lying = r.Hips()->position();

        // The blend: 0.05 s of placing the standing body, then half a second of fading the pose out.
        r.w.Step(33);
        EXPECT_EQ(r.wakeUper->CurrentState, RagdollState::Animated);
        EXPECT_FALSE(animator->GetBool(c.parameter));
        // The get-up animation plays out, then the character stands where its ragdoll lay.
        r.w.Step(static_cast<int>(c.length * 60.f) - 6);
        EXPECT_NE(r.wakeUper->mainObject.get(), nullptr) << "still getting up";
        r.w.Step(12);
        EXPECT_EQ(r.wakeUper->mainObject.get(), nullptr);
        EXPECT_TRUE(r.character->activeSelf());
        const Vector3 standing = r.character->transform().position();
        EXPECT_NEAR(standing.x, lying.x, 0.2f);
        EXPECT_NEAR(standing.z, lying.z, 0.2f);
        EXPECT_NEAR(standing.y, 0.f, 0.05f) << "on the ground";
        EXPECT_NEAR(Engine::Math::Angle(Vector3(0, 1, 0), r.character->transform().up()), 0.f, 1e-3f);
        // The NPC's ragdoll and the wake-up object went back to their pools; the hips keep the mark.
        EXPECT_FALSE(r.ragdoll->activeSelf());
        EXPECT_FALSE(r.wakeUper->gameObject().activeSelf());
        EXPECT_NE(r.Hips()->gameObject().GetComponent<Game::RagdollMark>(), nullptr);
    }
}

TEST(RagdollWakeUpTest, TheStandingBodyFacesTheWayTheRagdollLies) {
    // On its back the ragdoll lies with its head at -z, and sitting up turns a body towards its feet; on
    // its chest the head lies at +z, and pushing up turns it towards its head. Both stand facing +z.
    for (const bool onBack : {true, false}) {
        SCOPED_TRACE(onBack ? "on its back" : "face down");
        RagdollRig r;
        r.Fall<Game::HumanoidStatusNPC>(onBack);
        ASSERT_TRUE(r.SettleUntilGettingUp());
        r.w.Step(4 * 60);
        ASSERT_EQ(r.wakeUper->mainObject.get(), nullptr);
        EXPECT_GT(r.character->transform().forward().z, 0.9f);
    }
}

TEST(RagdollWakeUpTest, BlendingStartsFromTheLyingPose) {
    RagdollRig r;
    r.Fall<Game::HumanoidStatusNPC>(true);
    ASSERT_TRUE(r.SettleUntilGettingUp());
    const Vector3 lyingHips = r.wakeUper->rdHipPosition;
    // Within the first 0.05 s the weight is whole: the hips stay where the ragdoll left them.
    r.w.Step(2);
    EXPECT_NEAR(Engine::Math::Distance(r.Hips()->position(), lyingHips), 0.f, 1e-3f);
    EXPECT_EQ(r.wakeUper->CurrentState, RagdollState::BlendToAnim);
    // Half way through the fade the hips have risen, but not to where the animation has them.
    r.w.Step(16);
    EXPECT_EQ(r.wakeUper->CurrentState, RagdollState::BlendToAnim);
}

TEST(RagdollWakeUpTest, AHitOnAnNpcPlayingItsGetUpKnocksItDownAgainButNotWhileBlending) {
    RagdollRig r;
    r.Fall<Game::HumanoidStatusNPC>(true);
    ASSERT_TRUE(r.SettleUntilGettingUp());
    r.Receiver("chest")->OnHit(DamageType::MeleeHit, nullptr, 7.f, Vector3(0.f), Vector3(0, 0, 1));
    EXPECT_EQ(r.wakeUper->CurrentState, RagdollState::BlendToAnim) << "a blending body is not knocked down";

    r.w.Step(40);
    ASSERT_EQ(r.wakeUper->CurrentState, RagdollState::Animated);
    r.Receiver("chest")->OnHit(DamageType::MeleeHit, nullptr, 7.f, Vector3(0.f), Vector3(0, 0, 1));
    EXPECT_EQ(r.wakeUper->CurrentState, RagdollState::Ragdolled);
    EXPECT_FALSE(r.wakeUper->anim->enabled());
    EXPECT_FALSE(r.Body("hips")->isKinematic) << "physics has the body again";
    // The hand-back was cancelled; the rest test runs again and the NPC gets up later.
    r.w.Step(3 * 60);
    EXPECT_NE(r.wakeUper->mainObject.get(), nullptr);
    EXPECT_TRUE(r.SettleUntilGettingUp());
}

TEST(RagdollWakeUpTest, AnNpcThatGotUpKeepsTheHealthItsRagdollHad) {
    RagdollRig r;
    auto* npc = r.Fall<Game::HumanoidStatusNPC>(true);
    npc->Defence.SetValue(DamageType::Bullet, 0.5f);
    r.Receiver("hips")->OnHit(DamageType::Bullet, nullptr, 140.f, Vector3(0.f), Vector3(0, 0, 1));
    const float lying = r.status->Health.Current;
    EXPECT_FLOAT_EQ(lying, 90.f); // 140 / 7 bones, halved by the defence
    ASSERT_TRUE(r.SettleUntilGettingUp());
    r.w.Step(4 * 60);
    ASSERT_EQ(r.wakeUper->mainObject.get(), nullptr);
    EXPECT_FLOAT_EQ(npc->Health.Current, lying);
}

TEST(RagdollWakeUpTest, TheHeroLosesTheRawDamageAtOnceAndStandsUpWithTheRagdollsHealth) {
    RagdollRig r;
    auto* hero = r.Fall<Game::Player>(true);
    hero->Defence.SetValue(DamageType::Bullet, 0.5f);
    r.Receiver("chest")->OnHit(DamageType::Bullet, nullptr, 140.f, Vector3(0.f), Vector3(0, 0, 1));
    // 140 / 7 = 20 on the ragdoll: 10 after the hero's defence; the hero's own health takes all 20.
    EXPECT_FLOAT_EQ(r.status->Health.Current, 90.f);
    EXPECT_FLOAT_EQ(hero->Health.Current, 80.f);
    EXPECT_EQ(r.wakeUper->CurrentState, RagdollState::Ragdolled) << "hits do not knock the hero down again";
    ASSERT_TRUE(r.SettleUntilGettingUp());
    r.w.Step(4 * 60);
    ASSERT_EQ(r.wakeUper->mainObject.get(), nullptr);
    EXPECT_FLOAT_EQ(hero->Health.Current, 90.f);
    EXPECT_TRUE(hero->enabled());
}

TEST(RagdollWakeUpTest, ASecondEndOfTheEpisodeDoesNothing) {
    RagdollRig r;
    auto* npc = r.Fall<Game::HumanoidStatusNPC>(true);
    int died = 0;
    auto sub = npc->DiedEvent.Subscribe([&] { ++died; });
    npc->Dead = false;
    r.wakeUper->DeInitRagdoll(true, true, false);
    EXPECT_EQ(died, 1);
    r.character->transform().SetPosition(Vector3(10, 0, 10));
    r.wakeUper->DeInitRagdoll(true, true, true);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(r.character->transform().position(), Vector3(10, 0, 10));
}

TEST(RagdollWakeUpTest, TheStandingBodyIsPutOnTheHighestGroundTheMaskAdmitsNeverOnItsOwnLimbs) {
    RagdollRig r;
    // A low stage under the whole ragdoll, 0.3 m above the street.
    Engine::SceneObject* stage = r.w.Create("Stage");
    stage->SetLayer(kStaticLayer);
    stage->transform().SetPosition(Vector3(0, 0.15f, 0));
    stage->AddComponent<Engine::BoxCollider>()->size = Vector3(6, 0.3f, 6);
    r.Fall<Game::HumanoidStatusNPC>(true);
    r.ragdoll->transform().SetPosition(Vector3(0, 0.45f, 0));
    // Every layer counts, the ragdoll's own too: its limbs lie above the stage but are never ground.
    r.wakeUper->RayLayerMask = Engine::Layers::kAll;
    ASSERT_TRUE(r.SettleUntilGettingUp());
    r.w.Step(4);
    EXPECT_NEAR(r.ragdoll->transform().position().y, 0.3f, 1e-3f);
}

TEST(RagdollWakeUpTest, WithNoAdmissibleGroundBelowTheBodyStandsAtItsOwnHeightNotInTheDepths) {
    RagdollRig r;
    r.Fall<Game::HumanoidStatusNPC>(true);
    // Over water or on a vehicle: nothing below counts as ground.
    r.wakeUper->RayLayerMask = 1u << kWaterLayer;
    ASSERT_TRUE(r.SettleUntilGettingUp());
    r.w.Step(4);
    const float rootHeight = r.ragdoll->transform().position().y;
    EXPECT_GT(rootHeight, -0.3f);
    EXPECT_LT(rootHeight, 0.3f);
    r.w.Step(4 * 60);
    ASSERT_EQ(r.wakeUper->mainObject.get(), nullptr);
    EXPECT_NEAR(r.character->transform().position().y, rootHeight, 1e-3f);
}

// A big movable box `distance` metres from the hips, on the "BigDynamic" layer.
Engine::Rigidbody* Crate(RagdollRig& r, float distance) {
    Engine::SceneObject* crate = r.w.Create("Crate");
    crate->SetLayer(kBigDynamicLayer);
    crate->transform().SetPosition(r.Hips()->position() + Vector3(distance, 0.5f, 0));
    crate->AddComponent<Engine::BoxCollider>()->size = Vector3(1, 1, 1);
    auto* body = crate->AddComponent<Engine::Rigidbody>();
    body->useGravity = false;
    body->mass = 10.f;
    return body;
}

TEST(RagdollWakeUpTest, AHeroStillMovingTenSecondsAfterTheFallIsForcedFree) {
    RagdollRig r;
    auto* hero = r.Fall<Game::Player>(true);
    Engine::Rigidbody* near = Crate(r, 5.f);
    Engine::Rigidbody* far = Crate(r, 15.f);
    r.w.StepPhysics(1);
    Engine::Transform* arm = r.Bone("upper_arm.L");
    arm->SetLocalRotation(Engine::Math::Euler(0, -60, 0));
    const float bent = Engine::Math::Angle(arm->localRotation(), Engine::Math::Identity());

    // The first loosening waits until 3 s of game time have passed; this world is younger.
    r.wakeUper->resistTime = static_cast<float>(Engine::Time::time()) - 3.5f;
    // Just under ten seconds nothing happens.
    r.wakeUper->knockdownTime = static_cast<float>(Engine::Time::time()) - 9.9f;
    r.wakeUper->TryWakeup();
    EXPECT_FLOAT_EQ(hero->Health.Current, 100.f);
    EXPECT_EQ(near->velocity(), Vector3(0.f));

    r.wakeUper->knockdownTime = static_cast<float>(Engine::Time::time()) - 10.5f;
    r.wakeUper->TryWakeup();
    EXPECT_FLOAT_EQ(r.status->Health.Current, 90.f);
    EXPECT_FLOAT_EQ(hero->Health.Current, 90.f) << "mirrored on the hero";
    r.w.StepPhysics(1);
    EXPECT_GT(near->velocity().x, 0.1f) << "pushed away from the body";
    EXPECT_EQ(far->velocity(), Vector3(0.f));
    // The bones loosen halfway to their rest, at most every 3 s.
    const float loosened = Engine::Math::Angle(arm->localRotation(), Engine::Math::Identity());
    EXPECT_NEAR(loosened, bent / 2.f, 3.f);
    arm->SetLocalRotation(Engine::Math::Euler(0, -60, 0));
    r.wakeUper->TryWakeup();
    EXPECT_FLOAT_EQ(hero->Health.Current, 80.f);
    EXPECT_NEAR(Engine::Math::Angle(arm->localRotation(), Engine::Math::Identity()), bent, 1e-3f);
}

TEST(RagdollWakeUpTest, AnNpcIsNeverForcedFree) {
    RagdollRig r;
    r.Fall<Game::HumanoidStatusNPC>(true);
    Engine::Rigidbody* near = Crate(r, 5.f);
    r.wakeUper->knockdownTime = static_cast<float>(Engine::Time::time()) - 30.f;
    r.wakeUper->TryWakeup();
    r.w.StepPhysics(1);
    EXPECT_FLOAT_EQ(r.status->Health.Current, 100.f);
    EXPECT_EQ(near->velocity(), Vector3(0.f));
}

} // namespace
} // namespace RagdollTest
