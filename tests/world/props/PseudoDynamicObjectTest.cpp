// A street prop: the hit that knocks it loose and the one that does not, what the hitting body keeps,
// the speed limit of its first seconds, and its return to rest when its object goes away.
#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"
#include "world/PseudoDynamicObject.h"

namespace {

using Engine::Vector3;
using Game::GlobalComponent::PseudoDynamicObject;

// Each test builds a world of its own. The post hangs under a street object so that being knocked
// loose also shows as a change of parent. Its box is 4 high and centred at y 2, so it stands from
// 0 to 4.
struct PropWorld {
    Engine::Testing::World w;
    Engine::SceneObject* street = nullptr;
    Engine::SceneObject* post = nullptr;
    PseudoDynamicObject* prop = nullptr;

    // The ground slab is 1 thick and centred at -0.5, which puts its top at y 0, level with the
    // foot of the post. Tests that need free flight or a slab of their own pass false.
    explicit PropWorld(bool withGround = true) {
        if (withGround) {
            Engine::SceneObject* ground = w.Create("Ground");
            ground->transform().SetPosition(Vector3(0, -0.5f, 0));
            ground->AddComponent<Engine::BoxCollider>()->size = Vector3(200, 1, 200);
        }
        street = w.Create("Street Props");
        post = w.Create("Lamp Post", street);
        post->transform().SetPosition(Vector3(2, 2, 5));
        post->transform().SetEulerAngles(Vector3(0, 30, 0));
        post->AddComponent<Engine::BoxCollider>()->size = Vector3(0.3f, 4, 0.3f);
        prop = post->AddComponent<PseudoDynamicObject>();
    }

    // A hit as the physics reports it, by a body moving at 10 m/s along x.
    Engine::Rigidbody* Hit(float impulse) {
        // The contact is put together by hand and handed straight to the prop, so the impulse is
        // exactly the number asked for. The car waits at x -3, 5 units from the post, and does not
        // touch it by itself.
        Engine::SceneObject* car = w.Create("Car");
        car->transform().SetPosition(Vector3(-3, 1, 5));
        car->AddComponent<Engine::BoxCollider>();
        auto* body = car->AddComponent<Engine::Rigidbody>();
        body->useGravity = false;
        w.StepPhysics();
        Engine::Collision c;
        c.collider = car->GetComponent<Engine::Collider>();
        c.rigidbody = body;
        c.gameObject = car;
        // Only the contact speaks of 10 m/s; the body itself was never given a velocity. A later
        // reading of 10 on the car can therefore only have been written by the prop.
        c.relativeVelocity = Vector3(10, 0, 0);
        // The impulse lies along negative z, across the direction of travel, so the prop has to
        // judge it by its size and not by its sign or its x part.
        c.impulse = Vector3(0, 0, -impulse);
        prop->OnContactEnter(c);
        return body;
    }
};

TEST(PropHit, AHitBelowTheThresholdLeavesThePropStandingAndAtOrAboveItKnocksItLoose) {
    struct Case {
        float impulse;
        bool loose;
    };
    // 999 and 1000 stand on either side of the default threshold and show that it is inclusive: an
    // impulse equal to it already frees the prop.
    for (const Case& c : {Case{999.f, false}, Case{1000.f, true}, Case{5000.f, true}}) {
        SCOPED_TRACE(c.impulse);
        PropWorld p;
        Engine::Rigidbody* car = p.Hit(c.impulse);
        EXPECT_EQ(p.prop->IsDynamic(), c.loose);
        EXPECT_EQ(p.prop->Body() != nullptr, c.loose);
        EXPECT_EQ(p.post->GetComponent<Engine::Rigidbody>() != nullptr, c.loose);
        // A standing prop has no body, so the checks below would read through a null pointer.
        if (!c.loose) continue;
        EXPECT_FLOAT_EQ(p.prop->Body()->mass, 100.f);
        EXPECT_EQ(p.post->transform().parent(), nullptr) << "detached to the scene's root";
        EXPECT_EQ(car->velocity(), Vector3(10, 0, 0)) << "the car goes on at the contact's relative speed";
    }
}

TEST(PropHit, AThresholdAuthoredLowerLetsALighterHitThrough) {
    PropWorld p;
    // The threshold is changed after the component was added, so it has to be read when the
    // contact comes. 300 would leave a prop with the default of 1000 standing.
    p.prop->StayImpulse = 300.f;
    p.Hit(300.f);
    EXPECT_TRUE(p.prop->IsDynamic());
}

TEST(PropHit, AStaticColliderOrALoosePropIgnoresTheContact) {
    PropWorld p;
    // The collision names no rigidbody, while its impulse of 5000 is well over the threshold. Only
    // the absent body can keep the prop in place.
    Engine::Collision fromWall;
    fromWall.impulse = Vector3(0, 5000, 0);
    p.prop->OnContactEnter(fromWall);
    EXPECT_FALSE(p.prop->IsDynamic()) << "no body on the other side";

    // Zero vectors free the prop without pushing it, which sets up the second half: a contact that
    // reaches a prop already loose.
    p.prop->ReplaceOnDynamic(Vector3(0.f), Vector3(0.f));
    Engine::Rigidbody* car = p.Hit(5000.f);
    EXPECT_EQ(car->velocity(), Vector3(0.f)) << "a loose prop leaves the hitting body alone";
}

TEST(PropHit, ARealHeavyBodyDrivenIntoThePostKnocksItOverAndASlowLightOneDoesNot) {
    struct Case {
        float mass, speed;
        bool loose;
    };
    // Here the solver finds the impulse. The heavy car carries 1200 * 12 = 14400 of momentum
    // against a threshold of 1000, the light one 5 * 1 = 5.
    for (const Case& c : {Case{1200.f, 12.f, true}, Case{5.f, 1.f, false}}) {
        SCOPED_TRACE(c.mass);
        PropWorld p;
        Engine::SceneObject* car = p.w.Create("Car");
        car->transform().SetPosition(Vector3(-1, 1, 5));
        car->AddComponent<Engine::BoxCollider>()->size = Vector3(2, 1.2f, 1.6f);
        auto* body = car->AddComponent<Engine::Rigidbody>();
        body->mass = c.mass;
        // Without gravity the car keeps its height: centred at y 1 and 1.2 high, its underside
        // stays 0.4 above the ground and no friction slows it on the way.
        body->useGravity = false;
        body->SetVelocity(Vector3(c.speed, 0, 0));
        p.w.StepPhysics(40);
        EXPECT_EQ(p.prop->IsDynamic(), c.loose);
        if (c.loose) {
            // The post started at x 2, so 2.2 asks for real travel and not only for a change of
            // state.
            EXPECT_GT(p.post->transform().position().x, 2.2f) << "the freed post moved on";
        }
    }
}

TEST(PropSpeedLimit, AThrownPropKeepsToItsMaximumSpeedForFiveSecondsAndNoLonger) {
    PropWorld p(false);
    // An impulse of 100000 on 100 kg would give 1000 m/s, far over the limit of 75. There is no
    // ground in this world that could slow the prop instead.
    p.prop->ReplaceOnDynamic(Vector3(100000.f, 0, 0), Vector3(0.f));
    ASSERT_TRUE(p.prop->SpeedClamped());
    float fastest = 0.f;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        p.w.Step();
        // The peak over all the frames is kept, so a single frame above the limit fails the test.
        fastest = std::max(fastest, Engine::Math::Magnitude(p.prop->Body()->velocity()));
    }
    EXPECT_LE(fastest, 75.f + 1e-3f);
    // The lower bound shows that the prop really flew close to its limit; a prop that never moved
    // would pass the check above.
    EXPECT_GT(fastest, 70.f);
    // 240 frames have run, and 75 more make 315, or 5.25 seconds at 60 frames a second, just past
    // the five.
    p.w.Step(75);
    EXPECT_FALSE(p.prop->SpeedClamped()) << "five seconds of game time are over";
    // The same push on the prop that is already loose does not start the limit again. 200 leaves
    // plenty of room below the 1000 m/s the impulse is worth.
    p.prop->ReplaceOnDynamic(Vector3(100000.f, 0, 0), Vector3(0.f));
    p.w.Step();
    EXPECT_GT(Engine::Math::Magnitude(p.prop->Body()->velocity()), 200.f);
}

TEST(PropSpeedLimit, TheKicksAndPullsPushTheBodyTheyMadeFree) {
    PropWorld p(false);
    // The first call only makes the body, so that the next one can be seen to push that body and
    // not to replace it.
    p.prop->ReplaceOnDynamic(Vector3(0.f), Vector3(0.f));
    Engine::Rigidbody* body = p.prop->Body();
    ASSERT_NE(body, nullptr);
    p.prop->ReplaceOnDynamic(Vector3(0, 0, 500), Vector3(0, 50, 0));
    EXPECT_EQ(p.prop->Body(), body) << "a second push keeps the same body";
    p.w.StepPhysics();
    EXPECT_NEAR(body->velocity().z, 5.f, 0.1f) << "500 of impulse on 100 kg";
    EXPECT_GT(Engine::Math::Magnitude(body->angularVelocity()), 0.f);
}

TEST(PropRest, SwitchedOffWithItsSectorThePropDropsItsBodyAndStandsAtItsRestingPlaceAgain) {
    PropWorld p;
    const Vector3 rest = p.post->transform().position();
    const Engine::Quaternion restRotation = p.post->transform().rotation();
    // On 100 kg this is 30 m/s sideways and 20 m/s upwards. The distance check after the 30 frames
    // makes sure that there is something to undo.
    p.prop->ReplaceOnDynamic(Vector3(3000, 2000, 0), Vector3(0, 0, 400));
    p.w.Step(30);
    ASSERT_GT(Engine::Math::Distance(p.post->transform().position(), rest), 1.f);

    p.post->SetActive(false);
    // A frame runs while the object is off, so the return to rest is seen across a real pause and
    // not across two switches in the same frame.
    p.w.Step();
    p.post->SetActive(true);
    // Half a second passes after the return, so a prop that was still falling or drifting would
    // have left its resting place by now.
    p.w.Step(30);
    EXPECT_FALSE(p.prop->IsDynamic());
    EXPECT_EQ(p.prop->Body(), nullptr);
    EXPECT_EQ(p.post->GetComponent<Engine::Rigidbody>(), nullptr) << "the body is gone";
    EXPECT_LT(Engine::Math::Distance(p.post->transform().position(), rest), 1e-4f) << "it stays put: static";
    // A quaternion and its negative describe the same rotation, hence the absolute value; close to
    // 1 means equal.
    EXPECT_GT(std::abs(Engine::Math::Dot(p.post->transform().rotation(), restRotation)), 0.9999f);
    EXPECT_EQ(p.post->transform().parent(), nullptr) << "it stays under the scene's root";

    // And it can be knocked over again.
    p.prop->ReplaceOnDynamic(Vector3(0, 0, 500), Vector3(0.f));
    EXPECT_TRUE(p.prop->IsDynamic());
    ASSERT_NE(p.prop->Body(), nullptr);
}

TEST(PropRest, DisablingOnlyTheComponentChangesNothing) {
    PropWorld p;
    p.prop->ReplaceOnDynamic(Vector3(0, 0, 500), Vector3(0.f));
    // The object stays active here. Dropping the body and going back to rest belong to switching
    // off the whole object, as the test above does.
    p.prop->SetEnabled(false);
    p.w.Step();
    EXPECT_TRUE(p.prop->IsDynamic());
    EXPECT_NE(p.post->GetComponent<Engine::Rigidbody>(), nullptr);
}

TEST(PropRest, AStandingPropSwitchedOffAndOnStaysAsItWas) {
    PropWorld p;
    p.post->SetActive(false);
    p.w.Step();
    p.post->SetActive(true);
    p.w.Step();
    EXPECT_FALSE(p.prop->IsDynamic());
    EXPECT_EQ(p.post->transform().parent(), &p.street->transform()) << "never detached";
}

TEST(PropShape, AMeshColliderIsMadeConvexSoItCanMove) {
    Engine::Testing::World w;
    Engine::SceneObject* bin = w.Create("Bin");
    auto* mesh = bin->AddComponent<Engine::MeshCollider>();
    // A tetrahedron: four corners and four triangles. Mesh and indices are in place before the
    // prop is added, and the check follows with no step between, so the change has to be made as
    // the component is added.
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    mesh->indices = {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2};
    bin->AddComponent<PseudoDynamicObject>();
    EXPECT_TRUE(mesh->convex);
}

TEST(PropFall, APostKickedHardTumblesOntoTheStreetAndNotThroughIt) {
    PropWorld p(false);
    Engine::SceneObject* slab = p.w.Create("Street");
    slab->transform().SetPosition(Vector3(0, -0.5f, 0));
    slab->AddComponent<Engine::BoxCollider>()->size = Vector3(200, 1, 200);
    // This post has its origin at its foot, and the collider is moved up by half its height of 5
    // to stand from 0 to 5. The centre of mass must follow the collider and not the origin.
    p.post->transform().SetPosition(Vector3(0, 0, 0));
    p.post->GetComponent<Engine::BoxCollider>()->center = Vector3(0, 2.5f, 0);
    p.post->GetComponent<Engine::BoxCollider>()->size = Vector3(0.3f, 5, 0.3f);
    p.w.StepPhysics();
    // As the hero's kick hits it: low down, forward and up, spinning it over.
    p.prop->ReplaceOnDynamic(Vector3(0.f), Vector3(0.f));
    EXPECT_LT(Engine::Math::Distance(p.prop->Body()->worldCenterOfMass(), Vector3(0, 2.5f, 0)), 1e-4f)
        << "the body's centre is its collider's";
    // On 100 kg this gives 21 m/s forward and 7.5 m/s up. The point lies 0.6 below the centre of
    // mass at 2.5, so the push also turns the post over.
    p.prop->Body()->AddForceAtPosition(Vector3(0, 750, 2100), Vector3(0, 1.9f, -0.3f), Engine::ForceMode::Impulse);
    float lowest = 0.f;
    for (int step = 0; step < 250; ++step) {
        p.w.StepPhysics();
        // The middle of the post is followed, since its ends may swing low while it tumbles. The
        // minimum starts at street level, so only sinking below the street changes it.
        lowest = std::min(lowest, p.post->transform().TransformPoint(Vector3(0, 2.5f, 0)).y);
    }
    EXPECT_GT(lowest, -0.2f) << "the post's middle sank under the street";
}

} // namespace
