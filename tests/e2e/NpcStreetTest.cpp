// People in the street through the real game, on the street scene: a shot among pedestrians scares
// them off; the hero walking into the gang's yard raises its guards, who close in and hurt him; the hero
// shoots the gang's lookout dead and the kill pays its experience.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

nlohmann::json PlayStreet(const std::string& script, int frames, const std::filesystem::path& profile) {
    return RunForReport("--scene Street --frames " + std::to_string(frames) + " --input input/scripts/" + script,
                        profile);
}

std::vector<nlohmann::json> Named(const nlohmann::json& report, const std::string& prefix) {
    std::vector<nlohmann::json> out;
    for (const auto& npc : report["npcs"])
        if (npc["name"].get<std::string>().rfind(prefix, 0) == 0) out.push_back(npc);
    return out;
}

} // namespace

// The pistol is taken with its key, aimed with the right button and fired with the left, as a player
// does; the pedestrians standing a few metres off are scared by the shots.
TEST(NpcStreet, AShotAmongPedestriansSendsThemRunning) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-npc-shot");
    const nlohmann::json report = PlayStreet("street-shot.json", 150, profile);
    ASSERT_TRUE(report.is_object());
    const auto pedestrians = Named(report, "Pedestrian");
    ASSERT_EQ(pedestrians.size(), 6u);
    int running = 0;
    for (const auto& p : pedestrians) {
        EXPECT_NE(p["controller"], "Simple") << "every one of them reacts: " << p.dump();
        running += p["controller"] == "Runner" ? 1 : 0;
    }
    EXPECT_GE(running, 1) << "most flee, some dance on the spot";
    for (const auto& g : Named(report, "GangPistol")) EXPECT_EQ(g["controller"], "Simple") << "the yard is far off";
    std::filesystem::remove_all(profile);
}

// Sprinting up the street he enters the yard after some 5.8 s: the guards take up arms at once, get
// their fighting controllers, close in and shoot and strike until his health has dropped.
TEST(NpcStreet, TheYardsGuardsRiseCloseInAndHurtTheHero) {
    const auto early = Engine::Testing::MakeTempFolder("vantage-e2e-npc-yard");
    const nlohmann::json raised = PlayStreet("street-walk-into-yard.json", 380, early);
    ASSERT_TRUE(raised.is_object());
    for (const auto& g : Named(raised, "Gang")) {
        if (g["name"] == "GangLookout(Clone)") continue;
        EXPECT_NE(g["controller"], "Simple") << "raised: " << g.dump();
    }
    std::filesystem::remove_all(early);

    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-npc-yard");
    const nlohmann::json fought = PlayStreet("street-walk-into-yard.json", 700, profile);
    ASSERT_TRUE(fought.is_object());
    EXPECT_LT(fought["hero"]["health"].get<float>(), 100.f) << "the guards hurt him";
    const auto bat = Named(fought, "GangMelee");
    ASSERT_EQ(bat.size(), 1u);
    EXPECT_EQ(bat[0]["controller"], "Smart");
    EXPECT_LT(bat[0]["position"][2].get<float>(), 46.f) << "the bat closed in from the back of the yard";
    std::filesystem::remove_all(profile);
}

TEST(NpcStreet, TheHeroShootsTheLookoutDeadAndTheKillPaysItsExperience) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-npc-kill");
    const nlohmann::json report = PlayStreet("street-kill.json", 700, profile);
    ASSERT_TRUE(report.is_object());
    EXPECT_TRUE(Named(report, "GangLookout").empty()) << "he is gone from the street";
    EXPECT_EQ(report["kills"], 1);
    EXPECT_EQ(report["experience"], 60) << "his experience for a kill";
    std::filesystem::remove_all(profile);
}
