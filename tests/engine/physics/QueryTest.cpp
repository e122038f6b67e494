/*
 * Checks physics queries against small hand-built scenes: rays, sphere and capsule sweeps,
 * overlaps, and the geometry helpers of a single collider. The first four tests each build a fresh
 * Range, whose front faces along +Z lie at 2.75 (trigger), 4.5 (wall) and 7.5 (sphere), and the
 * expected distances follow from those. The queries are static calls that name no world, so they
 * find the colliders of the world the test is holding. Physics::queriesHitTriggers is static too
 * and outlives a test, so a test that changes it must put it back.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestWorld.h"

namespace Engine {
namespace {

using Testing::PhysicsTestWorld;
using QTI = QueryTriggerInteraction;

// A row of walls across +Z: a solid one at z = 5 (layer 3), a trigger at z = 3 and a sphere at z = 8.
struct Range {
    PhysicsTestWorld w;
    BoxCollider* wall;
    BoxCollider* trigger;
    SphereCollider* sphere;
    Range() {
        SceneObject* a = w.Create("Wall");
        a->transform().SetPosition({0, 0, 5});
        a->SetLayer(3);
        wall = a->AddComponent<BoxCollider>();
        wall->size = {4, 4, 1};
        SceneObject* t = w.Create("Trigger");
        t->transform().SetPosition({0, 0, 3});
        trigger = t->AddComponent<BoxCollider>();
        trigger->isTrigger = true;
        trigger->size = {4, 4, 0.5f};
        SceneObject* s = w.Create("Sphere");
        s->transform().SetPosition({0, 0, 8});
        sphere = s->AddComponent<SphereCollider>();
        w.physics();
    }
};

TEST(QueryTest, RaycastFindsTheNearestHitWithPointNormalAndDistance) {
    Range r;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Layers::kAll, QTI::Ignore));
    EXPECT_EQ(hit.collider, r.wall);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    EXPECT_EQ(hit.transform, &r.wall->transform());
    // The limit of 4 falls short of the wall's face at 4.5; the trigger at 2.75 is within reach
    // but ignored.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.f, Layers::kAll, QTI::Ignore));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit));
}

TEST(QueryTest, LayerMaskAndTriggerChoiceFilterHits) {
    Range r;
    struct Case {
        uint32_t mask;
        QTI triggers;
        bool global;
        Collider* expected;
    };
    const uint32_t notWall = ~(1u << 3);
    // The global flag decides only under UseGlobal: true gives the trigger, false the wall.
    // Collide finds the trigger with the flag off, and Ignore passes it with the flag on. Masking
    // out layer 3 as well leaves the sphere, and an empty mask hits nothing.
    for (Case c :
         {Case{Layers::kAll, QTI::UseGlobal, true, r.trigger},
          Case{Layers::kAll, QTI::UseGlobal, false, r.wall},
          Case{Layers::kAll, QTI::Collide, false, r.trigger}, Case{Layers::kAll, QTI::Ignore, true, r.wall},
          Case{notWall, QTI::Ignore, true, r.sphere}, Case{0u, QTI::Collide, true, nullptr}}) {
        Physics::queriesHitTriggers = c.global;
        RaycastHit hit;
        bool any = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Math::Infinity, c.mask, c.triggers);
        EXPECT_EQ(any ? hit.collider : nullptr, c.expected) << c.mask << " " << static_cast<int>(c.triggers);
    }
    // The check in the loop is non-fatal, so a failed case still reaches this reset and later
    // tests see the flag on.
    Physics::queriesHitTriggers = true;
}

TEST(QueryTest, RaycastAllIsSortedAndReusesTheCallersBuffer) {
    Range r;
    std::vector<RaycastHit> hits;
    // Three hits fit in this room without a reallocation, so an unchanged data pointer shows that
    // the vector's own storage was filled.
    hits.reserve(8);
    const RaycastHit* storage = hits.data();
    Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, r.trigger);
    EXPECT_EQ(hits[1].collider, r.wall);
    EXPECT_EQ(hits[2].collider, r.sphere);
    EXPECT_NEAR(hits[2].distance, 7.5f, 1e-3f);
    EXPECT_EQ(hits.data(), storage);

    RaycastHit buffer[2];
    // Three colliders lie on the ray but only two slots are offered: the result is the number
    // written, not the number found.
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, buffer, 2), 2);
    EXPECT_EQ(buffer[1].collider, r.wall);
}

TEST(QueryTest, SweepsAndOverlapsFindShapesWithVolume) {
    Range r;
    RaycastHit hit;
    // A sphere cast beside the wall's edge still touches it.
    ASSERT_TRUE(Physics::SphereCast({2.3f, 0, 0}, 0.5f, {0, 0, 1}, hit, 100, Layers::kAll, QTI::Ignore));
    EXPECT_EQ(hit.collider, r.wall);
    // The distance is how far the sphere's centre travels. The centre passes 0.3 beside the wall's
    // edge at x = 2, so the sphere touches the edge when it is sqrt(0.25 - 0.09) = 0.4 in front of
    // the face: 4.5 - 0.4 = 4.1.
    EXPECT_NEAR(hit.distance, 4.5f - 0.5f * std::sqrt(1 - 0.3f * 0.3f / 0.25f), 0.05f);
    EXPECT_FALSE(Physics::Raycast({2.3f, 0, 0}, {0, 0, 1}, hit, 100, Layers::kAll, QTI::Ignore));
    ASSERT_TRUE(
        Physics::CapsuleCast({0, -1, 0}, {0, 1, 0}, 0.25f, {0, 0, 1}, hit, 100, Layers::kAll, QTI::Ignore));
    EXPECT_NEAR(hit.distance, 4.25f, 0.05f);

    std::vector<Collider*> found;
    // The sphere spans z 5.3 to 7.7, which takes in the wall's back face at 5.5 and the ball's
    // front at 7.5 but not the trigger, which ends at 3.25.
    Physics::OverlapSphere({0, 0, 6.5f}, 1.2f, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(std::count(found.begin(), found.end(), r.wall) &&
                std::count(found.begin(), found.end(), r.sphere));
    // The list still holds two colliders from the last query, so finding it empty also shows that
    // a query clears old results.
    Physics::OverlapBox({0, 0, 3}, {0.1f, 0.1f, 0.1f}, found, Math::Identity(), Layers::kAll, QTI::Ignore);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 3}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, -3}, 1.f));
    Collider* one[1];
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 6.5f}, 1.2f, one, 1), 1);
}

TEST(QueryTest, QueriesSeeBodiesWhereTheyAreAndSkipRemovedColliders) {
    PhysicsTestWorld w;
    Rigidbody* ball = w.Ball({0, 10, 0});
    w.StepPhysics(25);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody, ball);
    // The expected height is read from the transform after the steps, so the test holds wherever
    // the ball has got to; 0.5 is its radius.
    EXPECT_NEAR(hit.point.y, ball->transform().position().y + 0.5f, 1e-3f);
    ball->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
}

TEST(QueryTest, ColliderGeometryHelpers) {
    PhysicsTestWorld w;
    SceneObject* o = w.Create("Box");
    o->transform().SetPosition({10, 0, 0});
    o->transform().SetLocalScale({2, 1, 1});
    auto* box = o->AddComponent<BoxCollider>();
    Bounds b = box->bounds();
    EXPECT_NEAR(b.extents.x, 1.f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 0.5f, 1e-4f);
    EXPECT_NEAR(box->ClosestPoint({20, 0, 0}).x, 11.f, 1e-4f);
    EXPECT_EQ(box->ClosestPoint({10.2f, 0.1f, 0}), Vector3(10.2f, 0.1f, 0));
    RaycastHit hit;
    EXPECT_TRUE(box->Raycast(Ray{{0, 0, 0}, {1, 0, 0}}, hit, 100));
    EXPECT_NEAR(hit.distance, 9.f, 1e-3f);

    std::vector<Vector3> v;
    std::vector<int> idx;
    box->AppendWorldTriangles(v, idx);
    ASSERT_EQ(idx.size(), 36u);
    // Faces wind outwards: the top face's normal points up.
    int up = 0;
    for (size_t t = 0; t < idx.size(); t += 3) {
        // The cross product is not normalised: its length is twice the triangle's area. The top
        // face measures 2 by 1, so each of its two triangles gives n.y = 2, while the side faces
        // give 0 and the bottom is negative.
        Vector3 n = Math::Cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
        Vector3 mid = (v[idx[t]] + v[idx[t + 1]] + v[idx[t + 2]]) / 3.f;
        EXPECT_GT(Math::Dot(n, mid - Vector3(10, 0, 0)), 0.f);
        up += n.y > 0.5f;
    }
    EXPECT_EQ(up, 2);
}

} // namespace
} // namespace Engine
