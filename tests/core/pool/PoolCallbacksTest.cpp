/*
 * Tests the callbacks a pooled object runs just before it goes back to its pool.
 * AddBeforeReturnEvent ties a PoolEvent to the current use of an object, and ReturnToPool runs the
 * registered events, latest first, then forgets them. The tests append letters to a shared string,
 * so its content shows which callbacks ran and in what order.
 */
#include <stdexcept>
#include <string>

#include "tests/core/pool/PoolFixture.h"

namespace PoolTest {
namespace {

// Several listeners write to one string they do not own, which must outlive them.
struct Listener {
    std::string* heard;
    char mark;
    void Heard(Engine::SceneObject&) { *heard += mark; }
};

// The second registration of A is accepted but changes nothing. Had it moved A to the end, the
// result would be "AB" instead of "BA".
TEST_F(PoolFixture, BeforeReturnCallbacksRunLatestFirstOnceAndEqualOnesAreKeptOnce) {
    std::string heard;
    Listener a{&heard, 'A'}, b{&heard, 'B'};
    Engine::SceneObject* o = Take();
    EXPECT_TRUE(pool->AddBeforeReturnEvent(o, Game::PoolEvent(&a, &Listener::Heard)));
    EXPECT_TRUE(pool->AddBeforeReturnEvent(o, Game::PoolEvent(&b, &Listener::Heard)));
    EXPECT_TRUE(pool->AddBeforeReturnEvent(o, Game::PoolEvent(&a, &Listener::Heard)));

    pool->ReturnToPool(o);
    EXPECT_EQ(heard, "BA");
    // The object is already waiting, so this runs no callback.
    pool->ReturnToPool(o);
    // Another copy is waiting too, but the one returned last is handed out first.
    EXPECT_EQ(Take(), o);
    pool->ReturnToPool(o); // registrations do not carry over to a later use
    EXPECT_EQ(heard, "BA");

    // An object that is waiting in the pool, or null, cannot take a registration.
    EXPECT_FALSE(pool->AddBeforeReturnEvent(o, Game::PoolEvent(&a, &Listener::Heard)));
    EXPECT_FALSE(pool->AddBeforeReturnEvent(static_cast<Engine::SceneObject*>(nullptr),
                                            Game::PoolEvent(&a, &Listener::Heard)));
}

TEST_F(PoolFixture, ACallbackRegisteredDuringTheRunWaitsForTheNextReturn) {
    std::string heard;
    Engine::SceneObject* o = Take();
    // Lambdas cannot be compared, so each event needs a key, and three distinct addresses serve as
    // keys.
    const int keys[3] = {};
    pool->AddBeforeReturnEvent(o, Game::PoolEvent(&keys[0], [&](Engine::SceneObject&) { heard += 'A'; }));
    pool->AddBeforeReturnEvent(
        o, Game::PoolEvent(&keys[1], [&](Engine::SceneObject& self) {
            heard += 'B';
            Game::PoolManager::Instance().AddBeforeReturnEvent(
                &self, Game::PoolEvent(&keys[2], [&](Engine::SceneObject&) { heard += 'C'; }));
        }));

    pool->ReturnToPool(o);
    EXPECT_EQ(heard, "BA");
    // C was registered while o was still handed out; it belongs to o's next return.
    EXPECT_EQ(Take(), o);
    pool->ReturnToPool(o);
    EXPECT_EQ(heard, "BAC");
}

TEST_F(PoolFixture, AFailingCallbackIsLoggedAndTheReturnGoesOn) {
    std::string heard;
    Engine::SceneObject* o = Take();
    pool->AddBeforeReturnEvent(o, Game::PoolEvent(&heard, [&](Engine::SceneObject&) { heard += 'A'; }));
    // Registered last, so it throws first, and the "A" shows that the remaining callback still
    // ran.
    pool->AddBeforeReturnEvent(o, Game::PoolEvent(&o, [](Engine::SceneObject&) {
                                   throw std::runtime_error("marker lost its target");
                               }));

    EXPECT_TRUE(pool->ReturnToPool(o));
    EXPECT_EQ(heard, "A");
    EXPECT_FALSE(pool->IsInUse(*o));
    EXPECT_TRUE(w.log.Contains("marker lost its target\n", Engine::LogLevel::Error));
}

// The inner return reports success, yet the object is taken back once: one DeInit, and 2 waiting
// where a double entry would give 3.
TEST_F(PoolFixture, ACallbackThatReturnsItsOwnObjectDoesNotReturnItTwice) {
    Engine::SceneObject* o = Take();
    pool->AddBeforeReturnEvent(o, Game::PoolEvent(&o, [](Engine::SceneObject& self) {
                                   EXPECT_TRUE(Game::PoolManager::Instance().ReturnToPool(&self));
                               }));
    EXPECT_TRUE(pool->ReturnToPool(o));
    EXPECT_EQ(T(o).deinits, 1);
    EXPECT_EQ(pool->WaitingCount("Cop"), 2u);
    EXPECT_EQ(pool->ItemInUseCount, 0);
}

} // namespace
} // namespace PoolTest
