/*
 * Checks the queue through which any thread hands work to the main thread. Items enter through the
 * static TryRun, or through Run on a known component, and run in order when the world steps a
 * frame, up to RunsPerFrame at a time. TryRun depends on a single current instance, so the last
 * tests follow how that instance is set, kept and cleared.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "core/timing/MainThreadExecuter.h"
#include "tests/support/Harness.h"

namespace {

using Game::MainThreadExecuter;

TEST(MainThreadExecuter, ItemsFromAnotherThreadRunOnTheMainThreadFivePerFrameInOrder) {
    Engine::Testing::World w;
    w.Create("executer")->AddComponent<MainThreadExecuter>();
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread producer([&] {
        // i is copied because the items run after the loop has moved on. The two vectors need no
        // lock: only items touch them, and those run on the main thread.
        for (int i = 0; i < 12; ++i)
            ASSERT_TRUE(MainThreadExecuter::TryRun([&, i] {
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            }));
    });
    // All twelve items are queued before the first frame, which makes the split exact: 5, 5, 2,
    // and then a frame with an empty queue.
    producer.join();
    std::vector<size_t> perFrame;
    for (int f = 0; f < 4; ++f) {
        const size_t before = ran.size();
        w.Step(1);
        perFrame.push_back(ran.size() - before);
    }
    EXPECT_EQ(perFrame, (std::vector<size_t>{5, 5, 2, 0}));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ran[static_cast<size_t>(i)], i);
    for (auto id : threads)
        EXPECT_EQ(id, mainThread);
}

TEST(MainThreadExecuter, ConcurrentProducersLoseNothing) {
    Engine::Testing::World w;
    w.Create("executer")->AddComponent<MainThreadExecuter>()->RunsPerFrame = 1000;
    // A plain int is enough, since producers only queue the increment and the main thread carries
    // it out.
    int count = 0;
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&] {
            for (int i = 0; i < 500; ++i)
                MainThreadExecuter::TryRun([&] { ++count; });
        });
    // The main thread drains while the producers are still queuing.
    for (int frame = 0; frame < 100000 && count < 2000; ++frame)
        w.Step(1);
    // Joined only after the draining, so that queuing and draining overlap; the threads must still
    // be joined before the locals they refer to go away.
    for (auto& p : producers)
        p.join();
    EXPECT_EQ(count, 2000);
}

TEST(MainThreadExecuter, AFailingItemEndsThatFramesDrainingOnly) {
    Engine::Testing::World w;
    auto* executer = w.Create("executer")->AddComponent<MainThreadExecuter>();
    std::vector<int> ran;
    executer->Run([&] { ran.push_back(1); });
    executer->Run([] { throw std::runtime_error("broken item"); });
    executer->Run([&] { ran.push_back(3); });
    // The exception does not leave Step. The broken item is dropped, and the item behind it stays
    // queued for the next frame.
    w.Step(1);
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_TRUE(w.log.Contains("broken item"));
    w.Step(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST(MainThreadExecuter, FirstOneWinsAndKeepsItsQueueAcrossSceneLoads) {
    Engine::Testing::World w;
    auto* first = w.Create("first")->AddComponent<MainThreadExecuter>();
    int ran = 0;
    first->Run([&] { ++ran; });
    auto* secondObject = w.Create("second");
    secondObject->AddComponent<MainThreadExecuter>();
    EXPECT_EQ(MainThreadExecuter::Instance(), first);
    // The whole second object is on its way out, not just its component.
    EXPECT_TRUE(secondObject->destroying());
    EXPECT_TRUE(w.runtime().scenes().IsKept(&first->gameObject()));
    // This frame also sees the second object go, which must neither clear the instance nor lose
    // the first one's queue.
    w.Step(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(MainThreadExecuter::Instance(), first);
}

TEST(MainThreadExecuter, NoneWithoutAnObjectAndClearedWhenDestroyed) {
    Engine::Testing::World w;
    EXPECT_EQ(MainThreadExecuter::Instance(), nullptr);
    // With no instance the item is refused, not kept for later, so callers have to look at the
    // result.
    EXPECT_FALSE(MainThreadExecuter::TryRun([] {}));
    auto* object = w.Create("executer");
    object->AddComponent<MainThreadExecuter>();
    EXPECT_NE(MainThreadExecuter::Instance(), nullptr);
    w.scene().Destroy(object);
    w.Step(1);
    EXPECT_EQ(MainThreadExecuter::Instance(), nullptr);
    EXPECT_FALSE(MainThreadExecuter::TryRun([] {}));
}

} // namespace
