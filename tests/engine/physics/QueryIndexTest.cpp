// Rays and sweeps through the query index: statics and moving bodies mixed, and the index kept up to
// date as colliders come, go and move after queries have already been answered.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestWorld.h"

namespace Engine {
namespace {

using Testing::PhysicsTestWorld;
using QTI = QueryTriggerInteraction;

// No Rigidbody, so it counts as static. The box is 1 deep, which puts its near face at z - 0.5: a
// wall at 10 is hit at 9.5 by a ray from the origin.
BoxCollider* Wall(PhysicsTestWorld& w, const char* name, float z, int layer = 0, bool trigger = false) {
    SceneObject* o = w.Create(name);
    o->transform().SetPosition({0, 0, z});
    o->SetLayer(layer);
    auto* box = o->AddComponent<BoxCollider>();
    box->size = {4, 4, 1};
    box->isTrigger = trigger;
    return box;
}

// A box body that stays where it is put.
Rigidbody* Crate(PhysicsTestWorld& w, const char* name, float z, int layer = 0, bool trigger = false) {
    BoxCollider* box = Wall(w, name, z, layer, trigger);
    // Smaller across than a wall but just as deep, so the near face is again at z - 0.5.
    box->size = {1, 1, 1};
    auto* rb = box->gameObject().AddComponent<Rigidbody>();
    rb->isKinematic = true;
    return rb;
}

// What a ray along +Z meets first, or null on a miss.
Collider* Nearest(const Vector3& from = {0, 0, 0}, uint32_t mask = Layers::kAll,
                  QTI triggers = QTI::UseGlobal, float maxDistance = 100) {
    RaycastHit hit;
    return Physics::Raycast(from, {0, 0, 1}, hit, maxDistance, mask, triggers) ? hit.collider : nullptr;
}

TEST(QueryIndexTest, StaticsAddedMovedAndRemovedAfterAQueryAreSeen) {
    PhysicsTestWorld w;
    BoxCollider* far = Wall(w, "Far", 10);
    EXPECT_EQ(Nearest(), far);

    // Added after a query has been answered and looked for without a step in between, so the index
    // has to take it in at the next query.
    BoxCollider* near = Wall(w, "Near", 4);
    EXPECT_EQ(Nearest(), near);
    // Well outside the bounds the first tree was built over.
    near->transform().SetPosition({0, 0, 60});
    w.StepPhysics(1);
    EXPECT_EQ(Nearest(), far);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 30}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider, near);
    // The ray starts behind Far and meets the near face at 59.5, which is 59.5 - 30 = 29.5 away.
    EXPECT_NEAR(hit.distance, 29.5f, 1e-3f);

    // Switching a collider off or on must show at once. The destroy below needs a step, since the
    // destroy queue is worked off at the end of a frame.
    far->SetEnabled(false);
    EXPECT_EQ(Nearest(), near);
    w.scene().Destroy(&near->gameObject());
    w.StepPhysics(1);
    EXPECT_EQ(Nearest(), nullptr);
    far->SetEnabled(true);
    EXPECT_EQ(Nearest(), far);
}

TEST(QueryIndexTest, NearestHitAmongStaticsAndBodiesMixed) {
    struct Case {
        const char* name;
        float wallZ, crateZ;
        bool crateNearer;
    };
    // In the close cases the boxes overlap or touch in depth. With the wall at 5 and the crate at
    // 4.2 they span 4.5 to 5.5 and 3.7 to 4.7, so the answer has to come from comparing the hit
    // distances and not from which kind of collider is looked at first.
    for (Case c :
         {Case{"crate in front", 8, 3, true}, Case{"crate behind", 3, 8, false},
          Case{"crate just in front", 5, 4.2f, true}, Case{"crate just behind", 4.2f, 5.2f, false}}) {
        PhysicsTestWorld w;
        BoxCollider* wall = Wall(w, "Wall", c.wallZ);
        Rigidbody* crate = Crate(w, "Crate", c.crateZ);
        Collider* expected = c.crateNearer ? static_cast<Collider*>(crate->GetComponent<Collider>()) : wall;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100)) << c.name;
        EXPECT_EQ(hit.collider, expected) << c.name;
        // A static collider has no body to report, so a wall hit carries null.
        EXPECT_EQ(hit.rigidbody, c.crateNearer ? crate : nullptr) << c.name;
        EXPECT_NEAR(hit.distance, c.crateNearer ? c.crateZ - 0.5f : c.wallZ - 0.5f, 1e-3f) << c.name;
        ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 20}, hit)) << c.name;
        EXPECT_EQ(hit.collider, expected) << c.name;
        ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, hit, 100)) << c.name;
        EXPECT_EQ(hit.collider, expected) << c.name;

        std::vector<RaycastHit> all;
        // The hits are expected nearest first, with statics and bodies merged into one order.
        Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, all, 100);
        ASSERT_EQ(all.size(), 2u) << c.name;
        EXPECT_EQ(all[0].collider, expected) << c.name;
        EXPECT_LT(all[0].distance, all[1].distance) << c.name;
    }
}

// The sled crosses the rays sideways, so a box left where it started would miss it.
TEST(QueryIndexTest, BodiesAreSeenWhereTheLastStepLeftThem) {
    PhysicsTestWorld w;
    // Widened to span x from -20 to 20, so a ray that misses the sled still hits something along
    // its whole path.
    Wall(w, "Wall", 20)->size = {40, 4, 1};
    SceneObject* o = w.Create("Sled");
    o->transform().SetPosition({-6, 0, 5});
    o->AddComponent<BoxCollider>();
    auto* rb = o->AddComponent<Rigidbody>();
    rb->useGravity = false;
    // At 30 m/s ten steps of 0.02 s carry the sled 6 m, from -6 to 0 and then to 6. It is far
    // narrower than that, so a ray at its old place passes it by.
    rb->SetVelocity({30, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-6, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The second leg moves the sled after the first leg's queries, which shows that the index
    // follows each time and not just once.
    for (int leg = 0; leg < 2; ++leg) {
        float before = rb->transform().position().x;
        w.StepPhysics(10);
        float x = rb->transform().position().x;
        ASSERT_GT(x, before + 2);
        ASSERT_TRUE(Physics::Raycast({x, 0, 0}, {0, 0, 1}, hit, 100));
        EXPECT_EQ(hit.rigidbody, rb);
        EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
        ASSERT_TRUE(Physics::Raycast({before, 0, 0}, {0, 0, 1}, hit, 100));
        // The ray hits the wall behind, which has no body.
        EXPECT_EQ(hit.rigidbody, nullptr);
    }
    float x = rb->transform().position().x;
    w.scene().Destroy(o);
    w.StepPhysics(1);
    ASSERT_TRUE(Physics::Raycast({x, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST(QueryIndexTest, AStaticThatGainsABodyMovesWithIt) {
    PhysicsTestWorld w;
    BoxCollider* wall = Wall(w, "Wall", 5);
    EXPECT_EQ(Nearest(), wall);
    auto* rb = wall->gameObject().AddComponent<Rigidbody>();
    rb->isKinematic = true;
    RaycastHit hit;
    // No step since the body was added, yet the hit must already name it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_EQ(hit.rigidbody, rb);
    wall->transform().SetPosition({0, 0, 9});
    w.StepPhysics(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
    // Without an active body the collider is static again and must stay where it was moved to,
    // with its near face at 8.5.
    rb->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
}

// A rejected nearer collider must not hide a farther one, whichever tree either sits in.
TEST(QueryIndexTest, MaskAndTriggerChoiceAcrossStaticsAndBodies) {
    PhysicsTestWorld w;
    // Along the ray: two triggers at 2 and 4, the crate on layer 5 at 6, the wall on layer 3 at 8
    // and the far crate at 10. The others are on layer 0.
    BoxCollider* staticTrigger = Wall(w, "StaticTrigger", 2, 0, true);
    Rigidbody* carriedTrigger = Crate(w, "CarriedTrigger", 4, 0, true);
    Rigidbody* crate = Crate(w, "Crate", 6, 5);
    BoxCollider* wall = Wall(w, "Wall", 8, 3);
    Rigidbody* farCrate = Crate(w, "FarCrate", 10);
    Collider* carried = carriedTrigger->GetComponent<Collider>();
    struct Case {
        Vector3 from;
        uint32_t mask;
        QTI triggers;
        // The value given to Physics::queriesHitTriggers. It decides under UseGlobal; the cases
        // with Collide and false, or Ignore and true, show that an explicit choice overrides it.
        bool global;
        Collider* expected;
    };
    // Each mask has all bits set but one, and the AND of the two clears both, so layers 3 and 5
    // are skipped and the far crate is what remains.
    const uint32_t noCrate = ~(1u << 5), noWall = ~(1u << 3), neither = noCrate & noWall;
    for (Case c : {Case{{0, 0, 0}, Layers::kAll, QTI::UseGlobal, true, staticTrigger},
                   Case{{0, 0, 0}, Layers::kAll, QTI::UseGlobal, false, crate->GetComponent<Collider>()},
                   Case{{0, 0, 3}, Layers::kAll, QTI::Collide, false, carried},
                   Case{{0, 0, 3}, Layers::kAll, QTI::Ignore, true, crate->GetComponent<Collider>()},
                   Case{{0, 0, 0}, noCrate, QTI::Ignore, true, wall},
                   Case{{0, 0, 0}, neither, QTI::Ignore, true, farCrate->GetComponent<Collider>()},
                   Case{{0, 0, 0}, 1u << 3, QTI::Collide, true, wall},
                   Case{{0, 0, 0}, 0u, QTI::Collide, true, nullptr}}) {
        Physics::queriesHitTriggers = c.global;
        RaycastHit hit;
        // Starting at z = 3 puts the ray past the static trigger, which ends at 2.5, and in front
        // of the carried one, which begins at 3.5.
        bool any = Physics::Raycast(c.from, {0, 0, 1}, hit, 100, c.mask, c.triggers);
        EXPECT_EQ(any ? hit.collider : nullptr, c.expected) << c.mask << " " << static_cast<int>(c.triggers);
        any = Physics::SphereCast(c.from, 0.2f, {0, 0, 1}, hit, 100, c.mask, c.triggers);
        EXPECT_EQ(any ? hit.collider : nullptr, c.expected) << c.mask << " " << static_cast<int>(c.triggers);
    }
    // The flag is static and would otherwise keep the last case's value for whatever runs next.
    Physics::queriesHitTriggers = true;
    // A layer changed after the trees were built is judged by the layer it has now.
    wall->gameObject().SetLayer(5);
    // The wall is now on layer 5, which this mask leaves out. Judged by its old layer 3 it would
    // still be hit at 7.5.
    EXPECT_EQ(Nearest({0, 0, 0}, noCrate, QTI::Ignore), farCrate->GetComponent<Collider>());
}

TEST(QueryIndexTest, RaysStartingInsideABoxPassThroughIt) {
    PhysicsTestWorld w;
    BoxCollider* big = Wall(w, "Big", 0);
    // Spans -5 to 5 in z and so encloses the crate, which spans 2 to 4.
    big->size = {10, 10, 10};
    Rigidbody* crate = Crate(w, "Crate", 3);
    crate->GetComponent<BoxCollider>()->size = {2, 2, 2};
    BoxCollider* wall = Wall(w, "Wall", 12);
    // From inside the static box: the crate in it, then the wall beyond.
    std::vector<RaycastHit> all;
    Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, all, 100);
    // Exactly two hits: the big box is reported neither where the ray starts nor where it leaves.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].rigidbody, crate);
    EXPECT_NEAR(all[0].distance, 2.f, 1e-3f);
    EXPECT_EQ(all[1].collider, wall);
    // From inside both.
    EXPECT_EQ(Nearest({0, 0, 3}), wall);
    RaycastHit hit;
    // Five units from z = 3 end at 8, short of the wall's face at 11.5, and the two boxes around
    // the start don't count.
    EXPECT_FALSE(Physics::Raycast({0, 0, 3}, {0, 0, 1}, hit, 5));
}

TEST(QueryIndexTest, CompoundChildrenAreHitOneByOne) {
    PhysicsTestWorld w;
    SceneObject* root = w.Create("Cart");
    auto* rb = root->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    BoxCollider* children[2];
    for (int i = 0; i < 2; ++i) {
        SceneObject* part = w.Create(i ? "Back" : "Front", root);
        // Front sits at x = 0, z = 5 and Back at x = 2, z = 8, so rays at x = 0 and x = 2 each
        // meet one part without touching the other.
        part->transform().SetLocalPosition({i ? 2.f : 0.f, 0, i ? 8.f : 5.f});
        children[i] = part->AddComponent<BoxCollider>();
    }
    Wall(w, "Wall", 20);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider, children[0]);
    // The collider hit is the child's, while the body is the one on the parent.
    EXPECT_EQ(hit.rigidbody, rb);
    ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider, children[1]);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // Switching off one part must open the way through it to the wall, although the body and its
    // other part are still there.
    children[0]->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.rigidbody, nullptr);
}

} // namespace
} // namespace Engine
