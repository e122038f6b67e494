/*
 * Checks that an event's handlers can be added and removed while Raise is delivering, and that a
 * handler goes away by its id, by its Subscription token or with its owning object. The tests log
 * or count calls, so one delivery too many changes the result.
 */
#include <gtest/gtest.h>

#include "engine/scene/Event.h"
#include "tests/support/Harness.h"

using namespace Engine;

TEST(Event, SubscribeAndUnsubscribeDuringDelivery) {
    Event<int> e;
    std::vector<std::string> calls;
    uint64_t second = 0;
    Subscription late;
    e.Add([&](int v) {
        calls.push_back("first" + std::to_string(v));
        e.Remove(second);                                                         // removed before its turn
        late = e.Subscribe([&](int x) { calls.push_back("late" + std::to_string(x)); }); // waits for next time
    });
    second = e.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    calls.clear();
    late.Unsubscribe();
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first2"}));
}

TEST(Event, HandlerRemovingItselfRunsOnce) {
    Event<> e;
    int n = 0;
    uint64_t id = 0;
    id = e.Add([&] {
        ++n;
        e.Remove(id);
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(e.Count(), 0u);
}

TEST(Event, SubscriptionEndsWithItsOwnerAndItsToken) {
    Testing::World w;
    Event<> e;
    int n = 0;
    SceneObject* owner = w.Create("owner");
    e.Add([&] { ++n; }, owner);
    {
        // The token lives for this block only. The first Raise adds 1 + 10 = 11; by the last one
        // both the token and the owner are gone, so n stays 11.
        Subscription s = e.Subscribe([&] { n += 10; });
        e.Raise();
    }
    EXPECT_EQ(n, 11);
    w.scene().Destroy(owner);
    w.Step(1);
    e.Raise();
    EXPECT_EQ(n, 11);
}
