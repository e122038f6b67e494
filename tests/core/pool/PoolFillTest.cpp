#include "tests/core/pool/PoolFixture.h"

namespace PoolTest {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

TEST_F(PoolFixture, EmptyingAPoolQueuesATopUpOfThreeAndAnEmptyTakeCopiesOnTheSpot) {
    Take();
    EXPECT_TRUE(pool->FillRequests().empty());
    Take(); // empties the waiting list
    ASSERT_EQ(pool->FillRequests().size(), 1u);
    EXPECT_EQ(pool->FillRequests()[0].ToFillCount, 3);

    Engine::SceneObject* third = Take(); // made on the spot, and the list is empty again
    EXPECT_TRUE(third->activeInHierarchy());
    EXPECT_EQ(pool->TotalItemsCount, 3);
    EXPECT_EQ(pool->WaitingCount("Cop"), 0u);
    EXPECT_EQ(pool->FillRequests().size(), 2u);

    for (int tick = 1; tick <= 6; ++tick) {
        pool->AutoFillSlowUpdate();
        EXPECT_EQ(pool->WaitingCount("Cop"), static_cast<size_t>(tick));
    }
    EXPECT_TRUE(pool->FillRequests().empty());
    EXPECT_EQ(pool->TotalItemsCount, 9);
}

TEST_F(PoolFixture, TheFillerAddsOneCopyAtTheFirstPhysicsStepAndThenEverySixTenths) {
    Take();
    Take();
    w.StepPhysics(1);
    EXPECT_EQ(pool->WaitingCount("Cop"), 1u);
    w.StepPhysics(28); // 0.58 s after the first tick
    EXPECT_EQ(pool->WaitingCount("Cop"), 1u);
    w.StepPhysics(3);
    EXPECT_EQ(pool->WaitingCount("Cop"), 2u);
}

TEST_F(PoolFixture, ARequestWhosePoolCannotGrowIsDroppedSoTheOnesBehindAreServed) {
    Engine::SceneObject* van = Prefab("vehicles/Van");
    Game::PoolManager::PoolConfig small;
    small.Prefab = cop;
    small.InitialCount = 0;
    small.MaximumCount = 2;
    pool->InitCustomConfig(small);

    Take(); // each take of the empty pool copies on the spot and queues a top-up
    Take();
    Take(van);
    Take(van); // Van's top-up waits behind Cop's two, and Cop is at its maximum
    ASSERT_EQ(pool->FillRequests().size(), 3u);

    pool->AutoFillSlowUpdate();
    pool->AutoFillSlowUpdate();
    EXPECT_EQ(pool->WaitingCount("Cop"), 0u);
    pool->AutoFillSlowUpdate();
    EXPECT_EQ(pool->WaitingCount("Van"), 1u);
    EXPECT_TRUE(w.log.Contains("PoolManager: pool, named Cop exceed maximum object count 2",
                               Engine::LogLevel::Warning));
}

TEST_F(PoolFixture, AFullPoolOfWaitingObjectsStopsGrowingButStillHandsOut) {
    Game::PoolManager::PoolConfig small;
    small.Prefab = cop;
    small.InitialCount = 3;
    small.MaximumCount = 3;
    pool->InitCustomConfig(small);
    Engine::SceneObject* a = Take();
    Take();
    Take();
    pool->ReturnToPool(a);
    EXPECT_EQ(Take(), a);
    pool->AutoFillSlowUpdate(); // in use plus waiting is at the maximum: nothing is made
    EXPECT_EQ(pool->TotalItemsCount, 3);
}

TEST_F(PoolFixture, ADelayedReturnGivesBackOnlyTheUseItWasScheduledFor) {
    Engine::SceneObject* o = Take();
    EXPECT_TRUE(pool->ReturnToPoolWithDelay(o, 0.5f));
    w.Step(20, 0.02f); // 0.4 s
    EXPECT_TRUE(pool->IsInUse(*o));
    w.Step(10, 0.02f);
    EXPECT_FALSE(pool->IsInUse(*o));
    EXPECT_EQ(T(o).deinits, 1);

    // Scheduled, given back early and taken again: the old schedule leaves the new use alone.
    EXPECT_EQ(Take(), o);
    EXPECT_TRUE(pool->ReturnToPoolWithDelay(o, 0.5f));
    pool->ReturnToPool(o);
    EXPECT_EQ(Take(), o);
    w.Step(40, 0.02f);
    EXPECT_TRUE(pool->IsInUse(*o));
    EXPECT_EQ(T(o).deinits, 2);

    pool->ReturnToPool(o);
    EXPECT_FALSE(pool->ReturnToPoolWithDelay(o, 0.1f)); // waiting objects are not scheduled
}

TEST_F(PoolFixture, CopiesDestroyedByOtherCodeAreForgotten) {
    Game::PoolManager::PoolConfig small;
    small.Prefab = cop;
    small.InitialCount = 2;
    small.MaximumCount = 2;
    pool->InitCustomConfig(small);
    Engine::SceneObject* a = Take();
    Engine::SceneObject* b = Take();
    w.scene().Destroy(a);
    pool->ReturnToPool(b);
    w.scene().Destroy(b);
    w.Step();

    // Both slots are free again: the pool makes new copies instead of handing out dead ones.
    Engine::SceneObject* c = Take();
    Engine::SceneObject* d = Take();
    EXPECT_TRUE(c->activeInHierarchy());
    EXPECT_TRUE(d->activeInHierarchy());
    EXPECT_EQ(pool->ItemInUseCount, 2);
}

} // namespace
} // namespace PoolTest
