/*
 * Checks how local and world poses, parent links, sibling order and the active state follow from
 * one another as objects are moved and reparented. Expected positions are worked out by hand from
 * small poses and compared with a tolerance, since rotations bring rounding.
 */
#include <gtest/gtest.h>

#include "tests/support/Harness.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(Transform, WorldPoseComposesThroughParents) {
    World w;
    SceneObject* p = w.Create("p");
    SceneObject* c = w.Create("c", p);
    p->transform().SetLocalPose({10, 0, 0}, Math::Euler(0, 90, 0), {2, 2, 2});
    c->transform().SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the yaw
    // turns it to (2, 0, 0), and the parent's position makes it (12, 0, 0).
    ExpectNear(c->transform().position(), {12, 0, 0});
    ExpectNear(c->transform().forward(), Math::Right);
    // The way back: (10, 5, 0) less the parent's position is (0, 5, 0), which the yaw leaves alone
    // and the scale of 2 halves to 2.5.
    c->transform().SetPosition({10, 5, 0});
    ExpectNear(c->transform().localPosition(), {0, 2.5f, 0});
    ExpectNear(p->transform().InverseTransformPoint(c->transform().position()), c->transform().localPosition());
}

TEST(Transform, ReparentingKeepsWorldPoseOrLocalValues) {
    World w;
    SceneObject* a = w.Create("a");
    SceneObject* b = w.Create("b");
    SceneObject* c = w.Create("c");
    a->transform().SetPosition({5, 0, 0});
    c->transform().SetLocalPosition({1, 1, 1});
    // Keeping the world pose rewrites the local one: (1, 1, 1) - (5, 0, 0) = (-4, 1, 1).
    c->transform().SetParent(&a->transform(), true);
    ExpectNear(c->transform().position(), {1, 1, 1});
    ExpectNear(c->transform().localPosition(), {-4, 1, 1});
    b->transform().SetPosition({0, 10, 0});
    c->transform().SetParent(&b->transform(), false); // layout rectangles keep their local values
    ExpectNear(c->transform().localPosition(), {-4, 1, 1});
    ExpectNear(c->transform().position(), {-4, 11, 1});
    // c left the root list when it got a parent, so a and b remain.
    EXPECT_EQ(w.scene().roots().size(), 2u);
}

TEST(Transform, FindByNameAndPathAndSiblingOrder) {
    World w;
    SceneObject* root = w.Create("root");
    SceneObject* body = w.Create("Body", root);
    SceneObject* hips = w.Create("Hips", body);
    SceneObject* other = w.Create("Other", root);
    EXPECT_EQ(root->transform().Find("Body/Hips"), &hips->transform());
    EXPECT_EQ(root->transform().Find("Body/Nope"), nullptr);
    EXPECT_EQ(root->transform().FindDeep("Hips"), &hips->transform());
    EXPECT_EQ(w.scene().Find("root/Body/Hips"), hips);
    EXPECT_EQ(other->transform().GetSiblingIndex(), 1);
    other->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &other->transform());
    EXPECT_EQ(hips->transform().Path(), "root/Body/Hips");
}

TEST(Transform, ParentCannotBecomeItsOwnDescendant) {
    World w;
    SceneObject* a = w.Create("a");
    SceneObject* b = w.Create("b", a);
    // This would close a loop between a and b, so the call has to leave both links as they were.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivates) {
    World w;
    SceneObject* off = w.Create("off");
    off->SetActive(false);
    SceneObject* c = w.Create("c");
    c->transform().SetParent(&off->transform());
    // Only the state in the hierarchy follows the parent; c's own flag stays on.
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(w.scene().Find("c"), nullptr);
}
