/*
 * Drives Game::PoolManager through the PoolFixture world: takes, returns, limits, typed takes and
 * the scale of reparented copies. A copy goes from waiting, inactive under the holder of its
 * template's name, to in use with no parent, and back again. A return is checked from several
 * sides at once: the copy's parent, the pool's counters, the template recorded for the copy and
 * the letters Tracker adds to its trail. The first two tests build a World themselves, because
 * they look at the manager before it exists and after it is destroyed.
 */
#include <span>
#include <stdexcept>

#include "core/NotInitializedError.h"
#include "core/pool/PoolError.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/pool/PoolFixture.h"

namespace PoolTest {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

TEST(PoolManagerInstance, AskedBeforeItExistsRaisesNotInitialized) {
    Engine::Testing::World w;
    EXPECT_FALSE(Game::PoolManager::InstanceExists());
    // A caught exception, rather than a throw check alone, lets the message be compared as well.
    try {
        Game::PoolManager::Instance();
        FAIL() << "expected an error";
    } catch (const Game::NotInitializedError& e) {
        EXPECT_STREQ(e.what(), "PoolManager is not initialized");
    }
}

TEST(PoolManagerInstance, FirstManagerWinsAndIsClearedWhenDestroyed) {
    Engine::Testing::World w;
    auto* first = w.Create("A")->AddComponent<Game::PoolManager>();
    w.Create("B")->AddComponent<Game::PoolManager>();
    EXPECT_EQ(&Game::PoolManager::Instance(), first);
    // The manager on B was turned down while A's lived, and it does not take over when A's goes.
    w.scene().Destroy(&first->gameObject());
    w.Step();
    EXPECT_FALSE(Game::PoolManager::InstanceExists());
}

TEST_F(PoolFixture, FirstTakeMakesThePoolAndHandsOutThePlacedLastCopy) {
    const Vector3 at(3, 0, 7);
    const Quaternion turn = Engine::Math::Euler(Vector3(0, 90, 0));
    Engine::SceneObject* o = pool->GetFromPool(*cop, at, turn);

    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "Cop(Clone)");
    EXPECT_TRUE(o->activeInHierarchy());
    EXPECT_EQ(o->transform().parent(), nullptr);
    EXPECT_NEAR(glm::distance(o->transform().position(), at), 0.f, 1e-5f);
    // Two unit quaternions for the same turn have a dot of 1; the check also asks for the same
    // sign.
    EXPECT_NEAR(glm::dot(o->transform().rotation(), turn), 1.f, 1e-5f);
    // Enabled before Init, Init once.
    EXPECT_EQ(T(o).inits, 1);
    EXPECT_EQ(T(o).trail.substr(T(o).trail.size() - 2), "EI");

    Engine::SceneObject* holder = Holder("Cop_Pool");
    ASSERT_NE(holder, nullptr);
    // The first take makes two copies, one handed out and one left waiting, which gives the total
    // of 2 with 1 in use below.
    ASSERT_EQ(holder->transform().childCount(), 1);
    Engine::SceneObject& waiting = holder->transform().GetChild(0)->gameObject();
    EXPECT_FALSE(waiting.activeSelf());
    EXPECT_EQ(waiting.transform().position(), Vector3(0.f));
    EXPECT_EQ(pool->TotalItemsCount, 2);
    EXPECT_EQ(pool->ItemInUseCount, 1);
    EXPECT_EQ(pool->GetConfig("Cop")->ItemsInUse(), 1);
    EXPECT_EQ(pool->PrefabOf(o), cop);
}

TEST_F(PoolFixture, ReturnHidesTheObjectUnderItsHolderAndDeInitsOnceWhileStillRecorded) {
    Engine::SceneObject* o = pool->GetFromPool(*cop, Vector3(5, 5, 5), Quaternion(1, 0, 0, 0));
    T(o).trail.clear();

    EXPECT_TRUE(pool->ReturnToPool(o));
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->transform().parent(), &Holder("Cop_Pool")->transform());
    EXPECT_EQ(o->transform().position(), Vector3(0.f));
    EXPECT_EQ(T(o).trail, "DX"); // deactivated first, then DeInit
    EXPECT_TRUE(T(o).prefabKnownInDeInit);
    EXPECT_EQ(pool->PrefabOf(o), nullptr);
    EXPECT_EQ(pool->ItemInUseCount, 0);
    // The returned copy joins the one that was already waiting.
    EXPECT_EQ(pool->WaitingCount("Cop"), 2u);

    // Already waiting: true, nothing happens again.
    EXPECT_TRUE(pool->ReturnToPool(o));
    EXPECT_EQ(T(o).deinits, 1);
    EXPECT_EQ(pool->WaitingCount("Cop"), 2u);

    // Foreign and missing objects.
    EXPECT_FALSE(pool->ReturnToPool(w.Create("Stranger")));
    EXPECT_FALSE(pool->ReturnToPool(static_cast<Engine::SceneObject*>(nullptr)));
}

TEST_F(PoolFixture, WaitingObjectsAreTakenLastInFirstOut) {
    Engine::SceneObject* a = Take();
    Engine::SceneObject* b = Take();
    pool->ReturnToPool(a);
    pool->ReturnToPool(b);
    // Returned in the order a, b, so b lies on top and any copy made ahead lies beneath both.
    EXPECT_EQ(Take(), b);
    EXPECT_EQ(Take(), a);
}

TEST_F(PoolFixture, SetUpMistakesRaiseTheirErrors) {
    Engine::SceneObject* o = Take();
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* text;
    };
    const Case cases[] = {
        {"copy as template", [&] { pool->InitPoolingPrefab(*o, 2); },
         "Prefab based objects are only allowed"},
        {"unknown pool", [&] { pool->GetFromPoolNotInitable("Tank", Vector3(0.f), Quaternion(1, 0, 0, 0)); },
         "No such pool named Tank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "expected an error";
        } catch (const Game::PoolError& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
    // The refused template leaves no pool behind under its own name.
    EXPECT_EQ(pool->GetConfig("Cop(Clone)"), nullptr);
}

TEST_F(PoolFixture, AtTheMaximumTheTakeWarnsAndFailsWithoutChangingThePool) {
    for (int i = 0; i < Game::PoolManager::kDefaultMaximumCount; ++i)
        Take();
    // Read with all 100 copies out, so the later comparison shows that the failed take made none.
    const int made = pool->TotalItemsCount;
    try {
        Take();
        FAIL() << "expected an error";
    } catch (const Game::PoolError& e) {
        // The text is the one an unknown pool gives, so only the warning in the log tells a full
        // pool apart.
        EXPECT_STREQ(e.what(), "No such pool named Cop");
    }
    EXPECT_TRUE(w.log.Contains("PoolManager: pool, named Cop exceed maximum object count 100",
                               Engine::LogLevel::Warning));
    EXPECT_EQ(pool->TotalItemsCount, made);
    EXPECT_EQ(pool->ItemInUseCount, 100);
}

TEST_F(PoolFixture, TheFirstTemplateOfANameOwnsThePool) {
    Engine::SceneObject* other = w.templates().Add("other/Cop", [](Engine::SceneObject&) {});
    pool->InitPoolingPrefab(*cop, 5);
    // The name Cop already has a pool, so this call adds nothing: 5 copies wait, not 6, and the
    // template stays cop.
    pool->InitPoolingPrefab(*other, 1);
    EXPECT_EQ(pool->GetConfig(*other)->Prefab.get(), cop);
    EXPECT_EQ(pool->WaitingCount("Cop"), 5u);
    Engine::SceneObject* o = Take(other);
    EXPECT_EQ(pool->PrefabOf(o), cop);
    // The builder of other adds no Tracker, so its presence shows a copy of cop.
    EXPECT_NE(o->GetComponent<Tracker>(), nullptr);
}

TEST_F(PoolFixture, TypedTakesAnswerTheComponentOrNone) {
    Tracker* fromComponent = pool->GetFromPool(*cop->GetComponent<Tracker>());
    ASSERT_NE(fromComponent, nullptr);
    // The component comes from the copy, not from the template it was asked through.
    EXPECT_NE(&fromComponent->gameObject(), cop);
    EXPECT_NE(pool->GetFromPool<Tracker>(*cop), nullptr);
    EXPECT_EQ(pool->GetFromPool<Marker>(*cop), nullptr); // the template has no Marker
    EXPECT_NE(pool->GetFromPoolNotInitable<Tracker>("Cop", Vector3(0.f), Quaternion(1, 0, 0, 0)), nullptr);
    EXPECT_TRUE(pool->ReturnToPool(fromComponent));
}

TEST_F(PoolFixture, ItemsInUseFillTheArrayInTakeOrderSkippingOthers) {
    Engine::SceneObject* plain = w.templates().Add("fx/Spark", [](Engine::SceneObject&) {});
    Engine::SceneObject* a = Take();
    Take(plain);
    Engine::SceneObject* b = Take();
    Engine::SceneObject* c = Take();
    pool->ReturnToPool(b);

    Tracker* items[4] = {};
    // b was returned and the Spark copy has no Tracker, so two of the four slots are filled; the
    // span of one below stops the search at its size.
    EXPECT_EQ(pool->GetItemInUse<Tracker>(std::span<Tracker*>(items, 4)), 2);
    EXPECT_EQ(items[0], &T(a));
    EXPECT_EQ(items[1], &T(c));
    EXPECT_EQ(pool->GetItemInUse<Tracker>(std::span<Tracker*>(items, 1)), 1);
}

TEST_F(PoolFixture, LayoutRectanglesKeepTheirLocalValuesWhenReparented) {
    Engine::SceneObject* panel = w.templates().Add("ui/Row", [](Engine::SceneObject& root) {
        root.AddComponent<Engine::RectTransform>();
        root.transform().SetLocalScale(Vector3(2.f));
    });
    pool->InitPoolingPrefab(*panel, 1);
    pool->InitPoolingPrefab(*cop, 1);
    // Waiting copies now sit under a scaled holder: local scale 2 (row) and 1 (cop), world 8 and 4.
    pool->transform().SetLocalScale(Vector3(4.f));

    Engine::SceneObject* row = Take(panel);
    EXPECT_NEAR(row->transform().localScale().x, 2.f, 1e-5f); // local values kept
    Engine::SceneObject* plain = Take();
    EXPECT_NEAR(plain->transform().lossyScale().x, 4.f, 1e-5f); // world pose kept

    // Back under the holder of scale 4, the row keeps its local 2, while the cop keeps its world
    // scale of 4 and so gets 4 / 4 = 1 locally.
    pool->ReturnToPool(row);
    pool->ReturnToPool(plain);
    EXPECT_NEAR(row->transform().localScale().x, 2.f, 1e-5f);
    EXPECT_NEAR(plain->transform().localScale().x, 1.f, 1e-5f);
}

} // namespace
} // namespace PoolTest
