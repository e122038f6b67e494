#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/scene/ObjectCopy.h"
#include "tests/support/Harness.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Template: root with a recorder pointing at its child, the child pointing outside the template.
SceneObject* MakeTemplate(World& w, SceneObject* outside, Journal& j) {
    return w.templates().Add("test/Thing", [&](SceneObject& root) {
        SceneObject* child = w.templates().store().CreateObject("Child", &root);
        auto* r = root.AddComponent<Recorder>();
        r->journal = &j;
        r->label = "root";
        r->target = child;
        r->value = 7;
        r->list = {1, 2, 3};
        auto* rc = child->AddComponent<Recorder>();
        rc->label = "child";
        rc->target = outside;
        root.SetTag("Player");
        child->SetLayer(4);
    });
}

} // namespace

TEST(Copy, CopiesFieldsChildrenAndRemapsInnerReferences) {
    Journal j; // outlives the world, whose teardown still writes to it
    World w;
    SceneObject* outside = w.Create("Outside");
    SceneObject* tpl = MakeTemplate(w, outside, j);
    EXPECT_TRUE(j.lines.empty()); // the store runs no hooks

    SceneObject* copy = Instantiate(w.scene(), *tpl, Vector3(1, 2, 3), Math::Identity());
    EXPECT_EQ(copy->name(), "Thing(Clone)");
    EXPECT_EQ(copy->tag(), "Player");
    auto* r = copy->GetComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    SceneObject* child = &copy->transform().Find("Child")->gameObject();
    EXPECT_EQ(r->target.get(), child); // inner reference points into the copy
    EXPECT_EQ(child->GetComponent<Recorder>()->target.get(), outside); // outer reference kept
    EXPECT_EQ(child->layer(), 4);
    EXPECT_FLOAT_EQ(r->value, 7);
    EXPECT_EQ(r->list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 3));
    // Creation hooks ran before the copy was returned; the journal pointer is not authored so the copy's
    // recorder has none: check through the scene instead.
    EXPECT_TRUE(r->created());
    EXPECT_TRUE(r->isActiveAndEnabled());
}

TEST(Copy, InactiveTemplateGivesAnInactiveCopyWithoutHooks) {
    World w;
    SceneObject* tpl = w.templates().Add("test/Off", [&](SceneObject& root) {
        root.AddComponent<Recorder>();
        root.SetActive(false);
    });
    SceneObject* copy = Instantiate(w.scene(), *tpl);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->GetComponent<Recorder>()->created());
    copy->SetActive(true);
    EXPECT_TRUE(copy->GetComponent<Recorder>()->created());
}

TEST(Copy, CopyOfALiveObjectUnderAParent) {
    World w;
    SceneObject* parent = w.Create("parent");
    parent->transform().SetPosition({0, 5, 0});
    SceneObject* original = w.Create("orig");
    original->transform().SetLocalPosition({1, 0, 0});
    CopyOptions opt;
    opt.parent = &parent->transform();
    SceneObject* copy = Instantiate(w.scene(), *original, opt);
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_EQ(copy->transform().position(), Vector3(1, 5, 0));
}

TEST(WeakHandle, ReadsNoneOnceDestroyedAndNeverDangles) {
    World w;
    SceneObject* o = w.Create("a");
    auto* r = o->AddComponent<Recorder>();
    Ref<SceneObject> ro(o);
    Ref<Recorder> rr(r);
    Ref<Component> rc = rr; // converts to a base handle
    w.scene().Destroy(o);
    EXPECT_TRUE(ro);
    w.Step(1);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rr);
    EXPECT_FALSE(rc);
    EXPECT_EQ(rr.get(), nullptr);
    EXPECT_TRUE(rr == nullptr);
}
