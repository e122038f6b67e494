// Time-sliced marking: the nearest handed-out pooled objects of a kind that pass the condition get
// the markers, refreshed every 0.3 s; the markers go when the search's object goes.
#include <gtest/gtest.h>

#include "core/marking/SearchProcess.h"
#include "core/marking/SearchProcessing.h"
#include "tests/ui/marks/MarkFixture.h"

namespace MarkTest {
namespace {

using Engine::Vector3;

// The pooled kind being searched for. The flag means nothing to the search itself; a test's
// condition has to read it.
class Npc : public Engine::Component {
    VANTAGE_COMPONENT("MarkTestNpc")
public:
    bool wanted = true;
};

// Sets up a pool of Npc objects and one search over them. The tests take objects at chosen
// distances, start the search, step the physics and read the markers' targets through Marked().
class SearchFixture : public MarkFixture {
protected:
    Game::PoolManager* pool = nullptr;
    Engine::SceneObject* npcPrefab = nullptr;
    Engine::SceneObject* holder = nullptr;
    Game::SearchProcess<Npc>* search = nullptr;

    void SetUp() override {
        MarkFixture::SetUp();
        pool = w.Create("Pools")->AddComponent<Game::PoolManager>();
        npcPrefab =
            w.templates().Add("npc/MarkTestNpc", [](Engine::SceneObject& r) { r.AddComponent<Npc>(); });
        Game::PoolManager::PoolConfig config;
        config.Prefab = npcPrefab;
        // The pool starts empty and copies on demand, and 300 leaves room for the 201 takes of the
        // largest test.
        config.InitialCount = 0;
        config.MaximumCount = 300;
        pool->InitCustomConfig(config);
    }
    // Objects are placed along the x axis, so the x that Marked() reads back tells which one was
    // marked.
    Engine::SceneObject* Take(float distance) {
        return pool->GetFromPool(*npcPrefab, Vector3(distance, 0, 0), Engine::Quaternion(1, 0, 0, 0));
    }
    // The count and type are set before Init, which creates the markers. The process then belongs
    // to the component on holder, and search is a plain pointer into it, valid only until holder
    // is destroyed.
    void StartSearch(Game::SearchProcess<Npc>::Predicate condition = nullptr, int count = 10,
                     const char* type = "Kill") {
        holder = w.Create("QuestTask");
        auto* processing = holder->AddComponent<Game::SearchProcessing>();
        auto process = std::make_unique<Game::SearchProcess<Npc>>(std::move(condition));
        process->countMarks = count;
        process->markType = type;
        search = process.get();
        processing->process = std::move(process);
        processing->Init();
    }
    // The marked objects' x (their distance from the player), -1 for a marker without a target.
    std::vector<float> Marked() const {
        std::vector<float> out;
        for (const auto& m : search->Marks())
            out.push_back(m->Target() ? m->Target()->position().x : -1.f);
        return out;
    }
};

using Xs = std::vector<float>;

// The list follows distance, not the order of taking: 5, 2, 9 is marked as 2, 5, 9. Returning 2
// moves the others up at the next refresh, and the later take at 1 goes ahead of 9. Markers left
// over keep their place without a target.
TEST_F(SearchFixture, NearestFirstThenFollowsReturnsToThePool) {
    Engine::SceneObject* at5 = Take(5);
    Engine::SceneObject* at2 = Take(2);
    Take(9);
    StartSearch();
    EXPECT_EQ(marks->DinamicMarks().size(), 10u);
    EXPECT_EQ(Marked(), Xs(10, -1.f)); // nothing before the first step
    w.StepPhysics(1);
    EXPECT_EQ(Marked(), (Xs{2, 5, 9, -1, -1, -1, -1, -1, -1, -1}));

    pool->ReturnToPool(at2);
    w.StepPhysics(16); // one 0.3 s slice, with room for float rounding of the timer
    EXPECT_EQ(Marked(), (Xs{5, 9, -1, -1, -1, -1, -1, -1, -1, -1}));

    pool->ReturnToPool(at5);
    at5 = Take(1); // a later take, nearer than the rest
    w.StepPhysics(16);
    EXPECT_EQ(Marked(), (Xs{1, 9, -1, -1, -1, -1, -1, -1, -1, -1}));
}

// The objects at 5 and 7 fail the condition, so 2 and 9 move up and the third marker has no
// target.
TEST_F(SearchFixture, RejectedCandidatesTakeNoMarker) {
    Take(5)->GetComponent<Npc>()->wanted = false;
    Take(2);
    Take(9);
    Take(7)->GetComponent<Npc>()->wanted = false;
    StartSearch([](Npc* n) { return n->wanted; }, 3, "Pickup");
    w.StepPhysics(1);
    EXPECT_EQ(Marked(), (Xs{2, 9, -1}));
    EXPECT_FLOAT_EQ(search->Marks()[0]->MinDistanceView, 0.f); // the Pickup look
}

// Of 8, 3, 6, 4 and 1 the two nearest win. Once they have all been returned, the two markers still
// exist but point at nothing.
TEST_F(SearchFixture, FewerMarkersThanCandidatesAndNoneHandedOut) {
    std::vector<Engine::SceneObject*> taken;
    for (float d : {8.f, 3.f, 6.f, 4.f, 1.f})
        taken.push_back(Take(d));
    StartSearch(nullptr, 2);
    w.StepPhysics(1);
    EXPECT_EQ(Marked(), (Xs{1, 3}));
    for (auto* o : taken)
        pool->ReturnToPool(o);
    w.StepPhysics(16);
    EXPECT_EQ(Marked(), (Xs{-1, -1}));
}

// The limit of 200 applies in order of taking, before distances are compared. The object at 1
// would be nearest but falls outside it, so 100 and 101 are marked.
TEST_F(SearchFixture, OnlyTheEarliestTakenTwoHundredAreConsidered) {
    for (int i = 0; i < 200; ++i)
        Take(100.f + static_cast<float>(i));
    Take(1); // the 201st take is never seen
    StartSearch(nullptr, 2);
    w.StepPhysics(1);
    EXPECT_EQ(Marked(), (Xs{100, 101}));
}

TEST_F(SearchFixture, MarkersGoWithTheSearchObject) {
    Take(3);
    StartSearch();
    w.StepPhysics(1);
    // Refs are collected first because search dangles once holder is destroyed. A Ref turns false
    // when its object is gone, which shows that the marker views went too.
    std::vector<Engine::Ref<Engine::SceneObject>> views;
    for (const auto& m : search->Marks())
        views.emplace_back(&m->mark->gameObject());
    w.scene().Destroy(holder);
    w.Step(2);
    EXPECT_TRUE(marks->DinamicMarks().empty());
    for (const auto& v : views)
        EXPECT_FALSE(v);
}

// Here the marker manager goes before the search does. Releasing the markers must cope with that
// and must not bring a new manager into being.
TEST_F(SearchFixture, ReleaseWithoutAMarkerManagerLeavesItAlone) {
    Take(3);
    StartSearch();
    w.StepPhysics(1);
    w.scene().Destroy(&marks->gameObject());
    w.Step();
    w.scene().Destroy(holder);
    w.Step();
    EXPECT_FALSE(UIMarkManager::InstanceExist());
}

// Without Init, steps create no markers even though a candidate is waiting. Destroying holder at
// the end also runs the clean-up of a search that was never started.
TEST_F(SearchFixture, NothingHappensBeforeInit) {
    Take(3);
    holder = w.Create("QuestTask");
    auto* processing = holder->AddComponent<Game::SearchProcessing>();
    processing->process = std::make_unique<Game::SearchProcess<Npc>>();
    w.StepPhysics(5);
    EXPECT_FALSE(processing->IsInit());
    EXPECT_TRUE(marks->DinamicMarks().empty());
    w.scene().Destroy(holder);
    w.Step();
}

} // namespace
} // namespace MarkTest
