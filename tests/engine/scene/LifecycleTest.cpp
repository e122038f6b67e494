#include <gtest/gtest.h>

#include "Recorder.h"
#include "tests/support/Harness.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// The component is attached while the object is inactive so the journal is set before any hook.
Recorder* AddRecorder(SceneObject* o, Journal& j, const std::string& label, bool activate = true) {
    bool was = o->activeSelf();
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->journal = &j;
    r->label = label;
    if (activate) o->SetActive(was);
    return r;
}

} // namespace

TEST(Lifecycle, FirstFrameRunsCreateEnableStartThenHooksInFrameOrder) {
    Journal j; // outlives the world, whose teardown still writes to it
    World w;
    AddRecorder(w.Create("a"), j, "a");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.create", "a.enable"}));
    w.StepPhysics(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.physics", "a.frame", "a.after"}));
    EXPECT_EQ(j.Count("a.start"), 1);
    w.StepPhysics(3);
    EXPECT_EQ(j.Count("a.start"), 1);
    EXPECT_EQ(j.Count("a.frame"), 4);
}

TEST(Lifecycle, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    Journal j; // outlives the world, whose teardown still writes to it
    World w;
    SceneObject* o = w.Create("a");
    o->SetActive(false);
    auto* r = AddRecorder(o, j, "a", false);
    r->SetEnabled(false);
    o->SetActive(true);
    w.Step(2);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.create"}));
    r->SetEnabled(true);
    w.Step(1);
    std::erase(j.lines, "a.physics");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.frame", "a.after"}));
}

TEST(Lifecycle, DeactivatingStopsFrameHooksAndReactivatingResumesWithoutNewStart) {
    Journal j; // outlives the world, whose teardown still writes to it
    World w;
    SceneObject* parent = w.Create("p");
    SceneObject* child = w.Create("c", parent);
    AddRecorder(child, j, "c");
    w.Step(1);
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(j.lines.back(), "c.disable");
    int frames = j.Count("c.frame");
    w.Step(3);
    EXPECT_EQ(j.Count("c.frame"), frames);
    parent->SetActive(true);
    w.Step(1);
    EXPECT_EQ(j.Count("c.enable"), 2);
    EXPECT_EQ(j.Count("c.start"), 1);
    EXPECT_EQ(j.Count("c.frame"), frames + 1);
}

TEST(Lifecycle, InactiveObjectIsNotCreatedUntilFirstActivation) {
    Journal j; // outlives the world, whose teardown still writes to it
    World w;
    SceneObject* o = w.Create("a");
    o->SetActive(false);
    AddRecorder(o, j, "a", false);
    w.Step(2);
    EXPECT_TRUE(j.lines.empty());
    o->SetActive(true);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.create", "a.enable"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    Journal j; // outlives the world, whose teardown still writes to it
    World w;
    SceneObject* parent = w.Create("p");
    SceneObject* child = w.Create("c", parent);
    AddRecorder(parent, j, "p");
    AddRecorder(child, j, "c");
    w.Step(1);
    Ref<SceneObject> pr(parent), cr(child);
    w.scene().Destroy(parent);
    EXPECT_TRUE(pr); // still there until the frame ends
    j.lines.clear();
    w.Step(1);
    EXPECT_FALSE(pr);
    EXPECT_FALSE(cr);
    EXPECT_EQ(j.Count("p.frame"), 1); // its last frame still ran
    EXPECT_EQ(j.Count("p.destroy"), 1);
    EXPECT_EQ(j.Count("c.destroy"), 1);
    EXPECT_LT(j.IndexOf("c.disable"), j.IndexOf("c.destroy"));
    EXPECT_EQ(w.scene().objectCount(), 0u);
}

TEST(Lifecycle, ComponentAddedDuringAFrameGetsHooksFromTheNextPass) {
    Journal j; // outlives the world, whose teardown still writes to it
    World w;
    struct Spawner : Component {
        Journal* j = nullptr;
        bool done = false;
        void OnFrame() override {
            if (done) return;
            done = true;
            auto* r = gameObject().AddComponent<Recorder>();
            r->journal = j;
            r->label = "late";
        }
    };
    auto* s = w.Create("s")->AddComponent<Spawner>();
    s->j = &j;
    w.Step(1);
    // Created and enabled immediately (journal attached after create/enable ran), not yet framed.
    EXPECT_EQ(j.Count("late.frame"), 0);
    w.Step(1);
    EXPECT_EQ(j.Count("late.start"), 1);
    EXPECT_EQ(j.Count("late.frame"), 1);
}

TEST(Lifecycle, HookThatThrowsIsLoggedAndOthersStillRun) {
    Journal j; // outlives the world, whose teardown still writes to it
    World w;
    struct Thrower : Component {
        void OnFrame() override { throw std::runtime_error("boom"); }
    };
    w.Create("t")->AddComponent<Thrower>();
    AddRecorder(w.Create("a"), j, "a");
    w.Step(1);
    EXPECT_TRUE(w.log.Contains("boom", LogLevel::Exception));
    EXPECT_EQ(j.Count("a.frame"), 1);
}

TEST(Lifecycle, DestroyingAComponentAloneLeavesTheObject) {
    Journal j; // outlives the world, whose teardown still writes to it
    World w;
    SceneObject* o = w.Create("a");
    auto* r = AddRecorder(o, j, "a");
    w.Step(1);
    w.scene().Destroy(r);
    w.Step(1);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(j.Count("a.destroy"), 1);
    EXPECT_TRUE(o->activeInHierarchy());
}

TEST(Lifecycle, DelayedDestroyWaitsForGameTime) {
    World w;
    Ref<SceneObject> o(w.Create("a"));
    w.scene().Destroy(o.get(), 0.5f);
    w.Step(20); // a third of a second
    EXPECT_TRUE(o);
    w.Step(20);
    EXPECT_FALSE(o);
}

TEST(Lifecycle, TimeScaleZeroStopsPhysicsSteps) {
    Journal j; // outlives the world, whose teardown still writes to it
    World w;
    AddRecorder(w.Create("a"), j, "a");
    w.clock().SetTimeScale(0);
    w.Step(10);
    EXPECT_EQ(j.Count("a.physics"), 0);
    EXPECT_EQ(j.Count("a.frame"), 10);
    w.clock().SetTimeScale(1);
    w.Step(3, 0.02f);
    EXPECT_EQ(j.Count("a.physics"), 3);
}

TEST(Lifecycle, SendMessageCallsNamedOperationsAndIgnoresMissing) {
    Journal j; // outlives the world, whose teardown still writes to it
    World w;
    SceneObject* o = w.Create("a");
    auto* r = AddRecorder(o, j, "a");
    EXPECT_TRUE(o->SendMessage("Ping"));
    EXPECT_TRUE(o->SendMessage("SetValue", 2.5f));
    EXPECT_FALSE(o->SendMessage("Nobody"));
    EXPECT_EQ(j.Count("a.ping"), 1);
    EXPECT_FLOAT_EQ(r->value, 2.5f);
    EXPECT_EQ(w.log.Count(LogLevel::Error), 0);
}
