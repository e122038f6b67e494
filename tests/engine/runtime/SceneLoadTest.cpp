/*
 * Checks how scenes replace one another: at once, at the end of a frame, or in the background over
 * several frames. The fixture writes small scene files to a temporary folder and points
 * VANTAGE_ASSETS at it before the test body creates its World. The tests then load scenes through
 * the runtime's scene manager, step frames, and look for named objects to tell which scene is
 * live.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/Harness.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// A scratch assets folder with two scenes, read through VANTAGE_ASSETS.
struct SceneLoadTest : ::testing::Test {
    std::filesystem::path assets = MakeTempFolder("vantage-assets");
    // Empty means the variable was unset or blank before, and TearDown then removes it.
    std::string previous;

    void SetUp() override {
        if (const char* p = std::getenv("VANTAGE_ASSETS")) previous = p;
        setenv("VANTAGE_ASSETS", assets.c_str(), 1);
        std::filesystem::create_directories(assets / "scenes");
        Write("scenes/One.json", R"({"objects": [{"name": "Keeper"}, {"name": "OneOnly"}]})");
        std::string many = R"({"objects": [)";
        // Twenty objects, Two0 to Two19, give the background load enough work to show several
        // stages of progress.
        for (int i = 0; i < 20; ++i) many += (i ? "," : "") + std::string(R"({"name": "Two)") + std::to_string(i) + "\"}";
        Write("scenes/Two.json", many + "]}");
        // Valid JSON with an unknown component type, so the failure comes from building the object
        // and not from parsing.
        Write("scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    }
    void TearDown() override {
        if (previous.empty())
            unsetenv("VANTAGE_ASSETS");
        else
            setenv("VANTAGE_ASSETS", previous.c_str(), 1);
        std::filesystem::remove_all(assets);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test reads it.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(assets / rel) << text; }
};

} // namespace

TEST_F(SceneLoadTest, BackgroundLoadClimbsTo90PercentAndHoldsUntilAllowed) {
    World w;
    ASSERT_TRUE(w.runtime().scenes().LoadSceneNow("One"));
    EXPECT_EQ(w.runtime().scenes().activeSceneName(), "One");
    auto op = w.runtime().scenes().LoadSceneAsync("Two");
    // Set before the first step, otherwise the scene could switch as soon as it is ready.
    op->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 30; ++i) {
        w.Step(1);
        seen.push_back(op->progress());
    }
    // Thirty steps are more than the load needs, so what still holds it at 0.9 is the permission
    // alone.
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    // Progress may stand still but must not fall back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](float p) { return p > 0.f && p < 0.9f; }), 2)
        << "progress should pass through several stages";
    EXPECT_NE(w.scene().Find("OneOnly"), nullptr); // the old scene still runs
    EXPECT_EQ(w.scene().Find("Two0"), nullptr);    // the new one waits inactive

    op->allowSceneActivation = true;
    // One step is enough to switch, since the loading itself is finished.
    w.Step(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(w.runtime().scenes().activeSceneName(), "Two");
    EXPECT_EQ(w.scene().Find("OneOnly"), nullptr);
    EXPECT_NE(w.scene().Find("Two19"), nullptr);
}

TEST_F(SceneLoadTest, KeptObjectsSurviveAndLoadEventFires) {
    World w;
    ASSERT_TRUE(w.runtime().scenes().LoadSceneNow("One"));
    // Both objects come from the same scene, so the checks at the end differ only because of this
    // call.
    w.runtime().scenes().KeepAcrossLoads(w.scene().Find("Keeper"));
    std::string loaded;
    Subscription sub = w.runtime().scenes().sceneLoaded.Subscribe([&](const std::string& n) { loaded = n; });
    w.runtime().scenes().LoadScene("Two"); // takes effect at the end of the frame
    // The request alone changes nothing; the switch happens inside the next Step.
    EXPECT_EQ(w.runtime().scenes().activeSceneName(), "One");
    w.Step(1);
    EXPECT_EQ(loaded, "Two");
    EXPECT_NE(w.scene().Find("Keeper"), nullptr);
    EXPECT_EQ(w.scene().Find("OneOnly"), nullptr);
}

TEST_F(SceneLoadTest, BrokenOrMissingSceneIsReportedAndTheCurrentOneStays) {
    World w;
    ASSERT_TRUE(w.runtime().scenes().LoadSceneNow("One"));
    EXPECT_FALSE(w.runtime().scenes().LoadSceneNow("Broken"));
    // The message leads from the file to the object to the type, so an author can find the fault.
    EXPECT_TRUE(w.log.Contains("scenes/Broken.json: object 'X': unknown component type 'Nope'", LogLevel::Error));
    auto op = w.runtime().scenes().LoadSceneAsync("Missing");
    w.Step(2);
    // A failed load counts as done as well, so code waiting on isDone does not hang and has to ask
    // failed for the outcome.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_NE(w.scene().Find("OneOnly"), nullptr);
}

TEST_F(SceneLoadTest, UnloadEventNamesTheSceneThatWentBeforeTheNextOneLoads) {
    World w;
    std::vector<std::string> events;
    Subscription unloaded = w.runtime().scenes().sceneUnloaded.Subscribe([&](const std::string& n) {
        // Looks for an old object while the event runs. If one were still there, the added text
        // would make the comparison at the end fail.
        events.push_back("unloaded " + n + (w.scene().Find("OneOnly") ? " (objects left)" : ""));
    });
    Subscription loaded =
        w.runtime().scenes().sceneLoaded.Subscribe([&](const std::string& n) { events.push_back("loaded " + n); });
    ASSERT_TRUE(w.runtime().scenes().LoadSceneNow("One")); // nothing was loaded before
    ASSERT_TRUE(w.runtime().scenes().LoadSceneNow("Two"));
    auto op = w.runtime().scenes().LoadSceneAsync("One");
    // Stops when the load is done; the limit of 30 keeps a stuck load from looping forever.
    for (int i = 0; i < 30 && !op->isDone(); ++i) w.Step(1);
    EXPECT_FALSE(w.runtime().scenes().LoadSceneNow("Broken")); // a failed load unloads nothing
    // The unloaded event comes before the loaded event of the next scene, for immediate and
    // background loads alike, and the broken scene adds no entry.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded One", "unloaded One", "loaded Two", "unloaded Two",
                                                 "loaded One"}));
}
