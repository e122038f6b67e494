/*
 * Drops, launches and removes bodies in a fresh PhysicsTestWorld and checks the contact and
 * trigger hooks that result. HookRecorder components log the calls while StepPhysics runs, and the
 * assertions read the logs afterwards or look at where the bodies ended up. Layer collision
 * settings are static and outlive a world, so the tests that change them reset them before and
 * after.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestWorld.h"

namespace Engine {
namespace {

using Testing::HookRecorder;
using Testing::PhysicsTestWorld;

TEST(ContactTest, BallLandingSeesUpwardNormalAndApproachingRelativeVelocity) {
    PhysicsTestWorld w;
    BoxCollider* ground = w.Ground();
    auto* groundHooks = ground->gameObject().AddComponent<HookRecorder>();
    // The ball's underside starts at 2.5 and the ground's top is at 0, so it lands after about 0.7
    // s at about 7 m/s. The 60 steps of 0.02 s last 1.2 s, which leaves over 20 steps of resting
    // contact for the "stay" count.
    Rigidbody* ball = w.Ball({0, 3, 0});
    auto* ballHooks = ball->gameObject().AddComponent<HookRecorder>();
    w.StepPhysics(60);

    // Asserted rather than expected, since First returns null when nothing was recorded and the
    // next line dereferences it.
    ASSERT_EQ(ballHooks->Count("enter"), 1);
    const Collision& c = ballHooks->First("enter")->collision;
    EXPECT_EQ(c.collider, ground);
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_GT(c.GetContact(0).normal.y, 0.99f);
    EXPECT_GT(c.relativeVelocity.y, 5.f); // fell about 2.5 m
    // relativeVelocity is the other side's velocity minus the receiver's: 0 - (-7) = +7 for the
    // ball, -7 for the ground. Along the receiver's own normal it is therefore positive on both
    // sides while they approach.
    EXPECT_GT(Math::Dot(c.relativeVelocity, c.GetContact(0).normal), 0.f);
    EXPECT_GT(c.impulse.y, 0.f);

    // The ground sees the mirror image.
    ASSERT_EQ(groundHooks->Count("enter"), 1);
    const Collision& g = groundHooks->First("enter")->collision;
    EXPECT_EQ(g.rigidbody, ball);
    EXPECT_LT(g.GetContact(0).normal.y, -0.99f);
    EXPECT_LT(g.relativeVelocity.y, -5.f);
    EXPECT_GT(Math::Dot(g.relativeVelocity, g.GetContact(0).normal), 0.f);
    EXPECT_GT(ballHooks->Count("stay"), 10);
}

TEST(ContactTest, ExitFollowsSeparationAndRemoval) {
    PhysicsTestWorld w;
    w.Ground();
    Rigidbody* ball = w.Ball({0, 0.5f, 0});
    auto* hooks = ball->gameObject().AddComponent<HookRecorder>();
    w.StepPhysics(5);
    ASSERT_EQ(hooks->Count("enter"), 1);
    // Five steps at 10 m/s lift the ball by most of a metre, well clear of the ground.
    ball->SetVelocity({0, 10, 0});
    w.StepPhysics(5);
    EXPECT_EQ(hooks->Count("exit"), 1);

    // A collider that goes away ends its contacts on the other side too.
    Rigidbody* other = w.Ball({3, 0.5f, 0}, 0.5f, "Other");
    w.StepPhysics(5);
    // The recorder joins after Other has landed, so its log is about the end of that contact. The
    // first ball is still in the air, which leaves Other as the ground's one contact and the pair
    // count at zero once it is gone.
    auto* groundHooks = w.scene().Find("Ground")->AddComponent<HookRecorder>();
    w.StepPhysics(1);
    w.scene().Destroy(&other->gameObject());
    w.StepPhysics(1);
    EXPECT_EQ(groundHooks->Count("exit"), 1);
    EXPECT_EQ(groundHooks->First("exit")->other, "Other");
    EXPECT_EQ(w.physics().touchingPairCount(), 0u);
}

TEST(ContactTest, ChildColliderContactReachesTheBodyObject) {
    PhysicsTestWorld w;
    w.Ground();
    SceneObject* body = w.Create("Body");
    body->transform().SetPosition({0, 2, 0});
    body->AddComponent<Rigidbody>();
    auto* bodyHooks = body->AddComponent<HookRecorder>();
    // The body has no collider and the foot has no Rigidbody, yet one landing must reach the hooks
    // of both objects.
    SceneObject* foot = w.Create("Foot", body);
    foot->transform().SetLocalPosition({0, -0.5f, 0});
    foot->AddComponent<BoxCollider>()->size = {1, 0.5f, 1};
    auto* footHooks = foot->AddComponent<HookRecorder>();
    w.StepPhysics(60);
    EXPECT_EQ(bodyHooks->Count("enter"), 1);
    EXPECT_EQ(footHooks->Count("enter"), 1);
    EXPECT_EQ(bodyHooks->First("enter")->other, "Ground");
}

TEST(ContactTest, TriggersReportEnterAndExitOnceOnBothSides) {
    PhysicsTestWorld w;
    SceneObject* zone = w.Create("Zone");
    zone->transform().SetPosition({0, 0, 5});
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    auto* zoneHooks = zone->AddComponent<HookRecorder>();
    // The zone spans z 4 to 6. With its radius of 0.5 the ball touches it from z = 3.5 to 6.5,
    // which at 5 m/s is 0.6 s or about 30 steps of "trigger-stay".
    Rigidbody* ball = w.Ball({0, 0, 0});
    ball->useGravity = false;
    ball->SetVelocity({0, 0, 5});
    auto* ballHooks = ball->gameObject().AddComponent<HookRecorder>();
    w.StepPhysics(100); // two seconds: in, through and out
    for (HookRecorder* h : {zoneHooks, ballHooks}) {
        EXPECT_EQ(h->Count("trigger-enter"), 1);
        EXPECT_EQ(h->Count("trigger-exit"), 1);
        EXPECT_GT(h->Count("trigger-stay"), 5);
        EXPECT_EQ(h->Count("enter"), 0);
    }
    EXPECT_EQ(zoneHooks->First("trigger-enter")->other, "Ball");
    // No push back from a trigger.
    EXPECT_NEAR(ball->velocity().z, 5.f, 1e-3f);
}

TEST(ContactTest, HooksMayDestroyWhatTheyTouch) {
    struct Eater : Component {
        void OnContactEnter(const Collision& c) override { scene().Destroy(c.gameObject); }
    };
    PhysicsTestWorld w;
    BoxCollider* ground = w.Ground();
    ground->gameObject().AddComponent<Eater>();
    // Balls 2 m apart with radius 0.5 don't touch each other, and from equal heights they land
    // together, so several destroys are asked for while contacts are being reported.
    for (int i = 0; i < 5; ++i)
        w.Ball({static_cast<float>(i) * 2.f, 1.f, 0}, 0.5f, "B" + std::to_string(i));
    w.StepPhysics(60);
    EXPECT_EQ(w.scene().Find("B0"), nullptr);
    EXPECT_EQ(w.scene().Find("B4"), nullptr);
    EXPECT_EQ(w.physics().touchingPairCount(), 0u);
}

TEST(ContactTest, IgnoredPairsAndLayersPassThrough) {
    struct Case {
        const char* name;
        bool ignorePair;
        bool ignoreLayers;
        bool expectFallsThrough;
    };
    for (Case c : {Case{"both collide", false, false, false}, Case{"pair ignored", true, false, true},
                   Case{"layers ignored", false, true, true}}) {
        PhysicsTestWorld w;
        // The layer table is static, so each case starts from a reset one. The checks in the loop
        // are EXPECTs, which don't return early and so can't skip the reset at the end.
        Physics::ResetLayerCollisions();
        BoxCollider* ground = w.Ground();
        Rigidbody* ball = w.Ball({0, 1, 0});
        ball->gameObject().SetLayer(8);
        if (c.ignorePair) Physics::IgnoreCollision(*ground, *ball->GetComponent<Collider>());
        if (c.ignoreLayers) Physics::IgnoreLayerCollision(0, 8);
        // Asked with the layers in the opposite order to the call that set them: the setting is
        // symmetric.
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(8, 0), c.ignoreLayers) << c.name;
        w.StepPhysics(60);
        // A ball held by the ground rests at y = 0.5; one that passes through falls about 7 m in
        // 1.2 s.
        EXPECT_EQ(ball->transform().position().y < -1.f, c.expectFallsThrough) << c.name;
        Physics::ResetLayerCollisions();
    }
}

TEST(ContactTest, LayerChangeOfAnObjectTakesEffect) {
    PhysicsTestWorld w;
    Physics::ResetLayerCollisions();
    Physics::IgnoreLayerCollision(0, 9);
    w.Ground();
    Rigidbody* ball = w.Ball({0, 0.5f, 0});
    w.StepPhysics(10);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    // The layer changes while the ball is already resting, so the existing contact has to end too.
    // Thirty steps of free fall are about 1.8 m, from 0.5 to about -1.3.
    ball->gameObject().SetLayer(9);
    w.StepPhysics(30);
    EXPECT_LT(ball->transform().position().y, -1.f);
    Physics::ResetLayerCollisions();
}

} // namespace
} // namespace Engine
