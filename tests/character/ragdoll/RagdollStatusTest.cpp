// The lying ragdoll's status and the damage receivers on its bones: shared hits, pushes, collision
// damage, the rest test, water and the episode's end.
#include <cmath>

#include "character/body/RagdollMark.h"
#include "tests/character/ragdoll/RagdollRig.h"

namespace RagdollTest {
namespace {

using Game::DamageType;

// Checks how a lying ragdoll takes harm for the character it belongs to. A receiver on a bone
// turns a hit or a contact into damage for the one RagdollStatus that they all share, and its
// death is passed on to the character. Fall() sets up each episode: it copies the ragdoll, hangs
// the wake-up object under the hips and hands over the character's health and defence. Most tests
// then call a receiver or the status directly, without a further physics step, so that the numbers
// are not blurred by motion.
TEST(RagdollStatusTest, TheStatusTakesTheCharactersStateAndSevenBonesTakeHits) {
    RagdollRig r;
    auto* npc = r.Fall<Game::HumanoidStatusNPC>(true, 80.f);
    npc->Faction = Game::Faction::Gang;
    EXPECT_FLOAT_EQ(r.status->Health.Max, 80.f);
    EXPECT_FLOAT_EQ(r.status->Health.Current, 80.f);
    EXPECT_FALSE(r.status->IsDead());
    EXPECT_EQ(r.status->RecieversCount(), 7);
    for (const char* bone : Game::RagdollStatus::SourcedBonesNames) {
        SCOPED_TRACE(bone);
        Game::RagdollDamageReciever* receiver = r.Receiver(bone);
        ASSERT_NE(receiver, nullptr);
        EXPECT_EQ(receiver->RdStatus.get(), r.status);
        EXPECT_EQ(receiver->rootParent.get(), r.ragdoll);
        EXPECT_FLOAT_EQ(receiver->DamageMultiplier, std::string(bone) == "head" ? 5.f : 1.f);
    }
    // Bones outside the list take no hits of their own.
    EXPECT_EQ(r.Receiver("forearm.L"), nullptr);
    // The chest carries its object while the ragdoll lies.
    Engine::SceneObject* sensor = r.Receiver("chest")->RecieverSensor.get();
    ASSERT_NE(sensor, nullptr);
    EXPECT_EQ(sensor->transform().parent(), r.Bone("chest"));
}

TEST(RagdollStatusTest, ABoneHitIsSharedOverTheBonesAndFiveTimesHarderOnTheHead) {
    struct Case {
        const char* bone;
        float damage, statusTakes;
    };
    // The damage is multiplied by the bone's factor and divided by the seven receivers: 70 * 5 / 7
    // = 50 on the head, 70 / 7 = 10 on the chest and 35 / 7 = 5 on the shin.
    for (const Case c : {Case{"head", 70.f, 50.f}, Case{"chest", 70.f, 10.f}, Case{"shin.R", 35.f, 5.f}}) {
        SCOPED_TRACE(c.bone);
        // A fresh rig for each case starts the health at 100 again.
        RagdollRig r;
        r.Fall<Game::HumanoidStatusNPC>(true);
        Game::RagdollDamageReciever* receiver = r.Receiver(c.bone);
        receiver->OnHit(DamageType::Bullet, nullptr, c.damage, r.Bone(c.bone)->position(), Vector3(1, 0, 0));
        EXPECT_FLOAT_EQ(r.status->Health.Current, 100.f - c.statusTakes);
        EXPECT_FLOAT_EQ(receiver->Health.Current, receiver->Health.Max)
            << "the bone's own health never changes";
    }
}

TEST(RagdollStatusTest, AHitPushesTheWholeBodyAndItsBoneHalfAsMuchAgain) {
    RagdollRig r;
    r.Fall<Game::HumanoidStatusNPC>(true);
    // The step inside Fall() has already given the bones some speed, which would add to the push
    // measured here.
    r.StopBones();
    // min(30, 15) / 20 = 0.75 m/s along the hit.
    r.Receiver("chest")->OnHit(DamageType::MeleeHit, nullptr, 30.f, r.Bone("chest")->position(),
                               Vector3(0, 0, 4));
    for (Engine::Rigidbody* body : r.ragdoll->GetComponentsInChildren<Engine::Rigidbody>(true)) {
        SCOPED_TRACE(body->gameObject().name());
        // The chest gets 0.75 for the whole body and 0.375 more for being struck. The hit vector
        // is 4 long, yet only its direction counts.
        const float expected = body->gameObject().name() == "chest" ? 1.125f : 0.75f;
        EXPECT_NEAR(Engine::Math::Distance(body->velocity(), Vector3(0, 0, expected)), 0.f, 1e-4f);
    }
}

TEST(RagdollStatusTest, TheCharactersDefenceTableIsSharedNotCopied) {
    RagdollRig r;
    auto* npc = r.Fall<Game::HumanoidStatusNPC>(true);
    // Changed after the fall, it still counts for the lying body.
    npc->Defence.SetValue(DamageType::Bullet, 0.5f);
    // This hit goes to the status itself, so it is not divided by seven: 20 halved by the defence
    // leaves 10.
    r.status->OnHit(DamageType::Bullet, nullptr, 20.f, Vector3(0.f), Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(r.status->Health.Current, 90.f);
}

// A contact seen from a bone: relative velocity straight into it at `strength`, against `other`.
Engine::Collision Contact(Engine::Collider& other, float strength) {
    Engine::Collision c;
    c.collider = &other;
    c.gameObject = &other.gameObject();
    // Velocity and normal lie on the same axis, so the speed into the bone is exactly `strength`,
    // sign included.
    c.relativeVelocity = Vector3(0, strength, 0);
    Engine::ContactPoint p;
    p.normal = Vector3(0, 1, 0);
    p.otherCollider = &other;
    c.contacts.push_back(p);
    return c;
}

TEST(RagdollStatusTest, HardImpactsHurtByTheirStrengthOverSixSquaredAndTheBonesMass) {
    struct Case {
        const char* name;
        int layer;
        bool gettingUp;
        float strength, damage; // the head weighs 5 kg: a quarter of the squared excess
    };
    // The damage is (|strength| - 6) squared, times 5 kg / 20: at 10 it is 16 / 4 = 4, at 8 it is
    // 4 / 4 = 1. Below 6 it must be nothing, although the square of -0.1 would be positive.
    // Without the absolute value, -10 would cost 256 / 4 = 64. While getting up, the static wall
    // is ignored but the vehicle still counts.
    const Case cases[] = {
        {"a wall while lying", kStaticLayer, false, 10.f, 4.f},
        {"a wall while getting up", kStaticLayer, true, 10.f, 0.f},
        {"a car while getting up", kVehicleLayer, true, 8.f, 1.f},
        {"too soft", kVehicleLayer, false, 5.9f, 0.f},
        // Measured from the threshold on either side, never as (-10 - 6) squared.
        {"a strength of -10 like one of 10", kStaticLayer, false, -10.f, 4.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RagdollRig r;
        r.Fall<Game::HumanoidStatusNPC>(true);
        if (c.gettingUp) r.wakeUper->SetRagdollWakeUpStatus(true);
        Engine::SceneObject* other = r.w.Create("Other");
        other->SetLayer(c.layer);
        auto* box = other->AddComponent<Engine::BoxCollider>();
        // Impact damage reaches the status whole: neither the head's factor of 5 nor the division
        // by seven applies.
        r.Receiver("head")->OnContactEnter(Contact(*box, c.strength));
        EXPECT_NEAR(r.status->Health.Current, 100.f - c.damage, 1e-4f);
        if (c.damage > 0.f) {
            EXPECT_EQ(r.status->LastDamageType, DamageType::Collision);
        }
    }
}

TEST(RagdollStatusTest, TheRagdollsOwnBonesNeverHurtEachOther) {
    RagdollRig r;
    r.Fall<Game::HumanoidStatusNPC>(true);
    auto* forearm = r.Bone("forearm.L")->gameObject().GetComponent<Engine::Collider>();
    // From a foreign object a strength of 30 would cost 24 squared / 4 = 144 and kill the ragdoll,
    // so unchanged health shows that the contact was ignored.
    r.Receiver("head")->OnContactEnter(Contact(*forearm, 30.f));
    EXPECT_FLOAT_EQ(r.status->Health.Current, 100.f);
}

TEST(RagdollStatusTest, TheHerosRagdollMayGetUpWhileStillDriftingAnNpcsMustLieStiller) {
    struct Case {
        const char* name;
        bool hero;
        float speed;
        bool atRest;
    };
    // The speeds lie on either side of two limits: the hero's is between 0.25 and 0.35, an NPC's
    // between 0.1 and 0.25.
    const Case cases[] = {
        {"hero at 0.25", true, 0.25f, true},
        {"hero at 0.35", true, 0.35f, false},
        {"npc at 0.25", false, 0.25f, false},
        {"npc at 0.1", false, 0.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RagdollRig r;
        if (c.hero)
            r.Fall<Game::Player>(true);
        else
            r.Fall<Game::HumanoidStatusNPC>(true);
        for (Engine::Rigidbody* body : r.ragdoll->GetComponentsInChildren<Engine::Rigidbody>(true))
            body->SetVelocity(Vector3(c.speed, 0, 0));
        // Asked before any physics step, so gravity and the joints have not yet changed the speeds
        // just set.
        EXPECT_EQ(r.status->AtRest(), c.atRest);
    }
}

TEST(RagdollStatusTest, DeepWaterDrownsTheRagdollAtOnceAndStopsItsBones) {
    RagdollRig r;
    auto* npc = r.Fall<Game::HumanoidStatusNPC>(true);
    r.w.StepPhysics(10);
    // A lake whose surface lies 2 m over the hips.
    Engine::SceneObject* lake = r.w.Create("Lake");
    lake->SetLayer(kWaterLayer);
    lake->transform().SetPosition(Vector3(0, r.Hips()->position().y + 2.f, 0));
    auto* water = lake->AddComponent<Engine::BoxCollider>();
    // Centred on the lake object, the box reaches from 2 m below the hips to 6 m above them, so
    // the ragdoll is inside it from the first step.
    water->size = Vector3(20, 8, 20);
    // As a trigger the lake reports the overlap without pushing the bones.
    water->isTrigger = true;
    // The depth arrives through physics contacts, which may take a few steps; the loop ends with
    // the death or after 30 steps.
    for (int i = 0; i < 30 && !r.status->IsDead(); ++i)
        r.w.StepPhysics(1);
    ASSERT_TRUE(r.status->IsDead()) << "the wake-up object's water sensor reports the depth";
    EXPECT_TRUE(npc->IsDead());
    EXPECT_EQ(r.wakeUper->mainObject.get(), nullptr) << "an NPC's episode ends with its death";
    // Its hips carry the mark of a body without a life.
    EXPECT_NE(r.Hips()->gameObject().GetComponent<Game::RagdollMark>(), nullptr);
}

TEST(RagdollStatusTest, DrowningStopsEveryBoneAtOnce) {
    RagdollRig r;
    r.Fall<Game::HumanoidStatusNPC>(true);
    for (Engine::Rigidbody* body : r.ragdoll->GetComponentsInChildren<Engine::Rigidbody>(true))
        body->SetVelocity(Vector3(0, -3, 1));
    // Called directly, so that the speeds can be compared with zero exactly, before a step lets
    // gravity act again.
    r.status->Drowning(-1.6f, 1.f);
    EXPECT_TRUE(r.status->IsDead());
    for (Engine::Rigidbody* body : r.ragdoll->GetComponentsInChildren<Engine::Rigidbody>(true))
        EXPECT_EQ(body->velocity(), Vector3(0.f)) << body->gameObject().name();
}

TEST(RagdollStatusTest, DeathOfTheRagdollIsTheCharactersDeathAtTheHips) {
    RagdollRig r;
    auto* npc = r.Fall<Game::HumanoidStatusNPC>(true);
    int died = 0;
    auto sub = npc->DiedEvent.Subscribe([&] { ++died; });
    // 200 * 5 / 7 is about 143, more than the 100 of health, so this one hit kills.
    r.Receiver("head")->OnHit(DamageType::Bullet, nullptr, 200.f, Vector3(0.f), Vector3(1, 0, 0));
    EXPECT_TRUE(r.status->IsDead());
    EXPECT_TRUE(npc->IsDead());
    EXPECT_EQ(died, 1) << "the character dies once, with its own notices";
    // The character was switched off when it fell and stayed where it stood; its death brings it
    // to where the body lies now.
    EXPECT_NEAR(Engine::Math::Distance(r.character->transform().position(), r.Hips()->position()), 0.f,
                1e-4f);
    // The episode is over: receivers gone at the end of the frame, the chest's object back in its pool.
    EXPECT_EQ(r.status->RecieversCount(), 0);
    r.w.Step(1);
    for (const char* bone : Game::RagdollStatus::SourcedBonesNames)
        EXPECT_EQ(r.Receiver(bone), nullptr) << bone;
    // The pool switches the object off and keeps it, so the pointer can still be read here.
    EXPECT_EQ(r.wakeUper->gameObject().activeInHierarchy(), false)
        << "the wake-up object is back in its pool";
}

TEST(RagdollStatusTest, WithoutTheChestsObjectTheBonesAfterTheChestTakeNoHits) {
    RagdollRig r;
    // The pool cannot make any more: the template is gone.
    r.wakeUperTemplate->GetComponent<Game::RagdollStatus>()->BoneSource = nullptr;
    r.Fall<Game::HumanoidStatusNPC>(true);
    // In the ragdoll's order: the hips, then the chest, where the receivers stop.
    EXPECT_EQ(r.status->RecieversCount(), 2);
    EXPECT_NE(r.Receiver("hips"), nullptr);
    EXPECT_NE(r.Receiver("chest"), nullptr);
    EXPECT_EQ(r.Receiver("head"), nullptr);
}

} // namespace
} // namespace RagdollTest
