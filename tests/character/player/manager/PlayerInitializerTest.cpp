/*
 * Checks how the initializer gathers the hero's parts and sets them up. A model is given probe
 * parts that write a line to the log when initialised, then Initialaize runs once and the tests
 * read its references and the log. Covered are parts found on the model, parts assigned beforehand
 * and parts that are absent.
 */
#include <gtest/gtest.h>

#include "tests/character/player/manager/PlayerRig.h"

namespace PlayerManagerTest {
namespace {

TEST(PlayerInitializer, FindsItsPartsOnItsOwnObjectAndSetsThemUpInDependencyOrder) {
    Engine::Testing::World w;
    Engine::SceneObject* model = w.Create("Model");
    BuildHeroParts(*model, nullptr);
    auto* initializer = model->GetComponent<Game::PlayerInitializer>();
    // PlayerStatus is still empty here, so what it holds afterwards comes from the search and not
    // from the builder.
    ASSERT_FALSE(initializer->PlayerStatus);

    initializer->Initialaize();

    EXPECT_EQ(initializer->PlayerAm.get(), model->GetComponent<Game::AnimationController>());
    EXPECT_EQ(initializer->PlayerWc.get(), model->GetComponent<Game::WeaponController>());
    EXPECT_EQ(initializer->PlayerStatus.get(), model->GetComponent<ProbeHero>());
    EXPECT_EQ(initializer->WaterSensor.get(), model->GetComponentInChildren<ProbeSensor>(true));
    EXPECT_TRUE(model->GetComponent<ProbeHero>()->animationReadyAtInit);
    // Keeps the log lines that begin with "init ", in the order of writing. The animation
    // controller adds none, so its place before the hero is shown by animationReadyAtInit instead.
    std::vector<std::string> lines;
    for (const Engine::LogEntry& e : w.log.Entries())
        if (e.message.rfind("init ", 0) == 0) lines.push_back(e.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"init Player Model full", "init SurfaceSensor Model"}));
}

TEST(PlayerInitializer, AuthoredPartsWinOverTheOnesOnItsObject) {
    Engine::Testing::World w;
    Engine::SceneObject* model = w.Create("Model");
    BuildHeroParts(*model, nullptr);
    Engine::SceneObject* other = w.Create("Other");
    BuildHeroParts(*other, nullptr);
    auto* initializer = model->GetComponent<Game::PlayerInitializer>();
    // Two parts point to the other model while the initializer sits on the first, which has a hero
    // and a sensor of its own; the log shows whose were set up.
    initializer->PlayerStatus = other->GetComponent<ProbeHero>();
    initializer->WaterSensor = other->GetComponentInChildren<ProbeSensor>(true);

    initializer->Initialaize();

    EXPECT_EQ(initializer->PlayerStatus.get(), other->GetComponent<ProbeHero>());
    EXPECT_TRUE(w.log.Contains("init Player Other full"));
    EXPECT_TRUE(w.log.Contains("init SurfaceSensor Other"));
    EXPECT_FALSE(w.log.Contains("init Player Model"));
}

TEST(PlayerInitializer, AMissingPartIsNamedAndTheOthersAreStillSetUp) {
    Engine::Testing::World w;
    Engine::SceneObject* model = w.Create("Model");
    model->AddComponent<ProbeHero>();
    auto* initializer = model->AddComponent<Game::PlayerInitializer>();

    initializer->Initialaize();

    EXPECT_TRUE(w.log.Contains("PlayerInitializer: no AnimationController on the player model",
                               Engine::LogLevel::Error));
    EXPECT_TRUE(w.log.Contains("PlayerInitializer: no SurfaceSensor on the player model",
                               Engine::LogLevel::Error));
    EXPECT_TRUE(w.log.Contains("init Player Model full"));
}

} // namespace
} // namespace PlayerManagerTest
