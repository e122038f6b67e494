/*
 * Checks when coroutine routines resume, how they nest and what stops them. Each routine writes to
 * its Host's log around its waits, and the tests step the World by chosen frame times and compare
 * the log. StartRoutine runs a routine at once up to its first wait; after that the World's frames
 * drive it until it ends, is stopped, or its object is deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include "tests/support/Harness.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Routines hold their host by reference across waits, so they must not be resumed after it is
// gone.
struct Host : Component {
    std::vector<std::string> log;
};

Routine Waits(Host& h) {
    h.log.push_back("begin");
    co_await NextFrame{};
    h.log.push_back("next-frame");
    co_await NextPhysicsStep{};
    h.log.push_back("physics");
    co_await EndOfFrame{};
    h.log.push_back("end-of-frame");
    co_await WaitSeconds{0.5f};
    h.log.push_back("half-second");
}

Routine Child(Host& h, int n) {
    for (int i = 0; i < n; ++i) {
        h.log.push_back("child" + std::to_string(i));
        co_await NextFrame{};
    }
}

Routine Parent(Host& h) {
    h.log.push_back("parent-begin");
    // Waits for the whole of Child, including the frames that Child itself waits for.
    co_await Child(h, 2);
    h.log.push_back("parent-end");
}

Routine Forever(Host& h) {
    for (;;) {
        h.log.push_back("tick");
        co_await NextFrame{};
    }
}

Routine RealTime(Host& h) {
    co_await WaitRealSeconds{0.1f};
    h.log.push_back("real");
}

Routine GameTime(Host& h) {
    co_await WaitSeconds{0.1f};
    h.log.push_back("game");
}

} // namespace

TEST(Routines, EachWaitResumesAtItsMoment) {
    World w;
    auto* h = w.Create("h")->AddComponent<Host>();
    h->StartRoutine(Waits(*h));
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin"})); // runs at once to its first wait
    w.Step(1, 0.01f); // no physics step in this frame
    EXPECT_EQ(h->log.back(), "next-frame");
    w.Step(1, 0.02f); // a physics step, then the end of that frame
    EXPECT_EQ(h->log.back(), "end-of-frame");
    // Twenty frames make 0.4 s, short of the half second; the ten after them bring it to 0.6 s.
    w.Step(20, 0.02f);
    EXPECT_EQ(h->log.back(), "end-of-frame");
    w.Step(10, 0.02f);
    EXPECT_EQ(h->log.back(), "half-second");
}

TEST(Routines, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    World w;
    auto* h = w.Create("h")->AddComponent<Host>();
    h->StartRoutine(Parent(*h));
    w.Step(3);
    EXPECT_EQ(h->log, (std::vector<std::string>{"parent-begin", "child0", "child1", "parent-end"}));
}

TEST(Routines, StopOneStopAllAndDeactivationStops) {
    World w;
    SceneObject* o = w.Create("h");
    auto* h = o->AddComponent<Host>();
    RoutineHandle a = h->StartRoutine(Forever(*h));
    w.Step(2);
    h->StopRoutine(a);
    size_t n = h->log.size();
    w.Step(2);
    EXPECT_EQ(h->log.size(), n);

    h->StartRoutine(Forever(*h));
    h->StartRoutine(Parent(*h));
    o->SetActive(false);
    // Counted after the deactivation because both routines already logged when they started.
    // Reactivating must not revive them, so the size stays the same.
    n = h->log.size();
    o->SetActive(true);
    w.Step(3);
    EXPECT_EQ(h->log.size(), n);
    EXPECT_EQ(w.scene().routines().Count(), 0u);
}

TEST(Routines, DestroyingTheObjectStopsItsRoutines) {
    World w;
    SceneObject* o = w.Create("h");
    auto* h = o->AddComponent<Host>();
    h->StartRoutine(Parent(*h));
    w.scene().Destroy(o);
    // Destroy takes effect at the end of a frame, so frames have to pass before the count is read.
    w.Step(3);
    EXPECT_EQ(w.scene().routines().Count(), 0u);
}

TEST(Routines, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeWaitsGoOn) {
    World w;
    auto* h = w.Create("h")->AddComponent<Host>();
    w.clock().SetTimeScale(0);
    h->StartRoutine(RealTime(*h));
    h->StartRoutine(GameTime(*h));
    // Ten frames are 0.2 s of real time, enough for the 0.1 s wait, while game time has not moved.
    w.Step(10, 0.02f);
    EXPECT_EQ(h->log, (std::vector<std::string>{"real"}));
    w.clock().SetTimeScale(1);
    w.Step(10, 0.02f);
    EXPECT_EQ(h->log, (std::vector<std::string>{"real", "game"}));
}

TEST(Routines, StartingOnAnInactiveObjectIsAnError) {
    World w;
    SceneObject* o = w.Create("h");
    auto* h = o->AddComponent<Host>();
    o->SetActive(false);
    EXPECT_FALSE(h->StartRoutine(Forever(*h)));
    EXPECT_TRUE(w.log.Contains("inactive", LogLevel::Error));
}

TEST(Routines, ARoutineThatDeactivatesItsOwnObjectStopsSafely) {
    World w;
    SceneObject* o = w.Create("h");
    auto* h = o->AddComponent<Host>();
    // The host is a parameter because parameters are kept in the coroutine frame, whereas a
    // capture would live in the lambda object and be lost with it.
    auto self = [](Host& host) -> Routine {
        co_await NextFrame{};
        host.gameObject().SetActive(false);
        host.log.push_back("after"); // runs to its next wait, then is dropped
        co_await NextFrame{};
        host.log.push_back("never");
    };
    h->StartRoutine(self(*h));
    w.Step(3);
    EXPECT_EQ(h->log, (std::vector<std::string>{"after"}));
}
