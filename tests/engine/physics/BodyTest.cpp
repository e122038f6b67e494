/*
 * Steps a small physics world and compares its bodies with motion worked out by hand. Each test
 * creates bodies, sets their fields, calls StepPhysics and then reads position and velocity. The
 * expected numbers rest on a step of 0.02 seconds, so 50 steps make one second. Several tests step
 * before they act, so that the change meets a body already in the simulation.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestWorld.h"

namespace Engine {
namespace {

using Testing::PhysicsTestWorld;

TEST(RigidbodyTest, FallsAndComesToRestOnTheGround) {
    PhysicsTestWorld w;
    w.Ground();
    Rigidbody* ball = w.Ball({0, 5, 0});
    w.StepPhysics(10);
    EXPECT_LT(ball->transform().position().y, 5.f);
    EXPECT_LT(ball->velocity().y, -1.f);
    w.StepPhysics(300);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(ball->velocity().y, 0.f, 0.05f);
}

TEST(RigidbodyTest, FreeFallFollowsGravityAndItsSetting) {
    PhysicsTestWorld w;
    Rigidbody* floating = w.Ball({0, 10, 0}, 0.5f, "Floating");
    floating->useGravity = false;
    Rigidbody* falling = w.Ball({5, 10, 0}, 0.5f, "Falling");
    w.StepPhysics(50); // one second
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.05f);
    // The exact fall is 4.905. Adding up velocity in 0.02 s steps can differ from that by about
    // 0.1, which the tolerance allows for.
    EXPECT_NEAR(falling->transform().position().y, 10.f - 0.5f * 9.81f, 0.25f);
    EXPECT_FLOAT_EQ(floating->transform().position().y, 10.f);

    // Taking gravity away must reach bodies that are already simulated, and must leave them the
    // speed they have gained.
    w.physics().SetGravity({0, 0, 0});
    Vector3 v = falling->velocity();
    w.StepPhysics(10);
    EXPECT_NEAR(Math::Distance(falling->velocity(), v), 0.f, 1e-3f);
}

TEST(RigidbodyTest, ForceModesChangeVelocityByTheirRules) {
    struct Case {
        ForceMode mode;
        float expected; // velocity after one step of (10, 0, 0) on a 2 kg body
    };
    const float dt = 0.02f;
    // On 2 kg the four modes give 0.1, 0.2, 5 and 10: force and impulse divide by the mass, force
    // and acceleration scale with the step.
    for (Case c : {Case{ForceMode::Force, 10.f / 2.f * dt}, Case{ForceMode::Acceleration, 10.f * dt},
                   Case{ForceMode::Impulse, 10.f / 2.f}, Case{ForceMode::VelocityChange, 10.f}}) {
        PhysicsTestWorld w;
        Rigidbody* rb = w.Ball({0, 0, 0});
        rb->mass = 2;
        rb->useGravity = false;
        w.StepPhysics(1);
        rb->AddForce({10, 0, 0}, c.mode);
        w.StepPhysics(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode);
    }
}

TEST(RigidbodyTest, FrozenAxesDoNotMoveAndKinematicBodiesFollowTheirObject) {
    PhysicsTestWorld w;
    Rigidbody* rb = w.Ball({0, 10, 0});
    rb->constraints = kFreezePositionY | kFreezeRotation;
    // Added before the first step, so both must be held until the body is simulated. At speed 5,
    // the 25 steps last 0.5 s and cover 2.5 units.
    rb->AddForce({0, 0, 5}, ForceMode::VelocityChange);
    rb->AddTorque({3, 3, 3}, ForceMode::VelocityChange);
    w.StepPhysics(25);
    EXPECT_FLOAT_EQ(rb->transform().position().y, 10.f);
    EXPECT_NEAR(rb->transform().position().z, 2.5f, 0.05f);
    EXPECT_NEAR(Math::Angle(rb->transform().rotation(), Math::Identity()), 0.f, 1e-3f);

    Rigidbody* k = w.Ball({0, 3, 0}, 0.5f, "Kinematic");
    k->isKinematic = true;
    w.StepPhysics(5);
    EXPECT_FLOAT_EQ(k->transform().position().y, 3.f);
    k->MovePosition({1, 3, 0});
    w.StepPhysics(1);
    EXPECT_NEAR(k->transform().position().x, 1.f, 1e-4f);
}

TEST(RigidbodyTest, ABodyReleasedFromKinematicTakesAnInstantChangeAtOnce) {
    for (ForceMode mode : {ForceMode::VelocityChange, ForceMode::Impulse, ForceMode::Force}) {
        PhysicsTestWorld w;
        Rigidbody* rb = w.Ball({0, 10, 0});
        rb->mass = 2;
        rb->useGravity = false;
        rb->isKinematic = true;
        w.StepPhysics(2);
        rb->isKinematic = false;
        rb->AddForce({0, 0, 6}, mode);
        w.StepPhysics(1);
        // With mass 2 the impulse gives 6 / 2 = 3. Force is expected to add nothing in the release
        // step, where an ordinary step would give 6 / 2 * 0.02 = 0.06.
        const float expected = mode == ForceMode::VelocityChange ? 6.f : mode == ForceMode::Impulse ? 3.f : 0.f;
        EXPECT_NEAR(rb->velocity().z, expected, 1e-3f) << static_cast<int>(mode);
    }
}

// The crate's rule must win over the ground's average. Against 0.6, average gives 0.3 and maximum
// 0.6; in half a second these take about 1.5 and 2.9 off the speed of 4, so both end under 3.5.
// Minimum and multiply give 0 and lose nothing.
TEST(RigidbodyTest, FrictionFollowsTheMaterialsCombineRuleAndItsChangesAtRunTime) {
    struct Case {
        PhysicMaterialCombine combine;
        float friction;
        bool keepsSliding;
    } cases[] = {{PhysicMaterialCombine::Average, 0.f, false},
                 {PhysicMaterialCombine::Minimum, 0.f, true},
                 {PhysicMaterialCombine::Multiply, 0.f, true},
                 {PhysicMaterialCombine::Maximum, 0.f, false}};
    for (const Case& c : cases) {
        PhysicsTestWorld w;
        w.Ground(); // the ground keeps the default 0.6, averaged
        SceneObject* o = w.Create("Crate");
        o->transform().SetPosition({0, 0.5f, 0});
        auto* box = o->AddComponent<BoxCollider>();
        Rigidbody* rb = o->AddComponent<Rigidbody>();
        rb->constraints = kFreezeRotation;
        w.StepPhysics(10);
        // Changed after the body is in the simulation, as a character changes its feet.
        box->material.dynamicFriction = box->material.staticFriction = c.friction;
        box->material.frictionCombine = c.combine;
        rb->SetVelocity({4, 0, 0});
        w.StepPhysics(25);
        EXPECT_EQ(rb->velocity().x > 3.5f, c.keepsSliding) << static_cast<int>(c.combine);
    }
}

TEST(RigidbodyTest, HandMovedBodiesTeleportAndKeepTheirVelocity) {
    PhysicsTestWorld w;
    Rigidbody* rb = w.Ball({0, 0, 0});
    rb->useGravity = false;
    rb->SetVelocity({1, 0, 0});
    w.StepPhysics(1);
    rb->transform().SetPosition({50, 0, 0});
    w.StepPhysics(1);
    // 50 is the jump and 0.02 is one step at speed 1. Taking the jump for motion would mean a
    // speed near 2500 instead.
    EXPECT_NEAR(rb->transform().position().x, 50.02f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 1.f, 1e-4f);
}

TEST(RigidbodyTest, ExplosionPushesAwayWithinItsRadiusOnly) {
    PhysicsTestWorld w;
    Rigidbody* near = w.Ball({2, 0, 0}, 0.5f, "Near");
    Rigidbody* far = w.Ball({20, 0, 0}, 0.5f, "Far");
    for (Rigidbody* rb : {near, far})
        rb->useGravity = false;
    w.StepPhysics(1);
    for (Rigidbody* rb : {near, far})
        rb->AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::VelocityChange);
    w.StepPhysics(1);
    // The push falls off linearly with the distance to the body's centre: 2 of 5 leaves 60
    // percent, so 6. Measured to the ball's surface at 1.5 it would be 7.
    EXPECT_NEAR(near->velocity().x, 10.f * (1 - 2.f / 5.f), 1e-3f);
    EXPECT_EQ(far->velocity(), Vector3(0));
}

TEST(RigidbodyTest, CompoundBodyFallsAsOneAndRestsOnItsChildColliders) {
    PhysicsTestWorld w;
    w.Ground();
    SceneObject* car = w.Create("Body");
    car->transform().SetPosition({0, 3, 0});
    auto* rb = car->AddComponent<Rigidbody>();
    // The parent has no collider of its own, so it would fall through the ground if the children's
    // shapes were not part of its body.
    for (float x : {-1.f, 1.f}) {
        SceneObject* foot = w.Create("Foot", car);
        foot->transform().SetLocalPosition({x, -1, 0});
        foot->AddComponent<SphereCollider>()->radius = 0.25f;
    }
    w.StepPhysics(200);
    // The feet (0.25 radius, 1 below the origin) carry the body.
    EXPECT_NEAR(car->transform().position().y, 1.25f, 0.05f);
    EXPECT_NEAR(Math::Angle(car->transform().rotation(), Math::Identity()), 0.f, 2.f);
    EXPECT_EQ(car->GetComponentInChildren<SphereCollider>()->attachedRigidbody(), rb);
}

TEST(RigidbodyTest, ContinuousDetectionStopsAFastSmallBodyAtAThinWall) {
    PhysicsTestWorld w;
    SceneObject* wall = w.Create("Wall");
    wall->transform().SetPosition({0, 0, 5});
    wall->AddComponent<BoxCollider>()->size = {10, 10, 0.1f};
    Rigidbody* bullet = w.Ball({0, 0, 0}, 0.05f, "Bullet");
    bullet->useGravity = false;
    bullet->collisionDetectionMode = CollisionDetectionMode::Continuous;
    // At this speed one step covers 6 units, from 0 to beyond the wall at 5. Neither end overlaps
    // the 0.1 thick wall, so testing end positions alone would let the ball through.
    bullet->SetVelocity({0, 0, 300});
    w.StepPhysics(10);
    EXPECT_LT(bullet->transform().position().z, 5.f);
}

} // namespace
} // namespace Engine
