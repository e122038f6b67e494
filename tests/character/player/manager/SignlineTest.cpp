/*
 * Checks when a wall cuts the player manager's line of sight from the hero to a target. SightWorld
 * lays out hero, target and an optional wall along one axis, and each case asks three times: by
 * entity with the default range, by entity with 100 m, and by scene object.
 */
#include <gtest/gtest.h>

#include <optional>

#include "character/player/PlayerManager.h"
#include "engine/physics/Colliders.h"
#include "tests/support/Harness.h"

namespace {

using Engine::Vector3;

// The manager's mask has one bit per layer, so this wall is seen when bit 11 is set.
constexpr int kWallLayer = 11;

// The hero at the origin looking down +Z, a target 80 m ahead, and perhaps a wall across the way.
struct SightWorld {
    Engine::Testing::World w;
    Game::Player* hero = nullptr;
    Game::HitEntity* target = nullptr;
    Game::PlayerManager* manager = nullptr;

    explicit SightWorld(std::optional<float> wallAt) {
        Engine::SceneObject* heroObject = w.Create("Hero");
        hero = heroObject->AddComponent<Game::Player>();
        // Hero and target are both raised by 1.5, so the line runs level at that height from z = 0
        // to z = 80.
        hero->SetNPCShootVectorOffset(Vector3(0, 1.5f, 0));
        target = w.Create("Target")->AddComponent<Game::HitEntity>();
        target->transform().SetPosition(Vector3(0, 0, 80));
        target->SetNPCShootVectorOffset(Vector3(0, 1.5f, 0));
        if (wallAt) {
            Engine::SceneObject* wall = w.Create("Wall");
            wall->SetLayer(kWallLayer);
            wall->transform().SetPosition(Vector3(0, 0, *wallAt));
            // Centred on its position, the wall reaches from -5 to 5 in height, so the line at 1.5
            // meets it.
            wall->AddComponent<Engine::BoxCollider>()->size = Vector3(20, 10, 1);
        }
        manager = w.Create("Players")->AddComponent<Game::PlayerManager>();
        manager->PlayerSignlineMask = 1u << kWallLayer;
    }
};

struct SightCase {
    std::optional<float> wallAt;
    bool byDefaultRange;  // entity test with the default 50 m
    bool byLongRange;     // entity test over 100 m
    bool byNode;          // segment test, no range
};

class PlayerSignline : public ::testing::TestWithParam<SightCase> {};

TEST_P(PlayerSignline, WallsBlockOnlyWithinTheRangeOfTheTest) {
    const SightCase& c = GetParam();
    SightWorld t(c.wallAt);
    EXPECT_FLOAT_EQ(t.manager->PlayerSignlineRadius, 50.f);
    // The target at 80 m lies beyond the default 50 m, yet it counts as in sight when nothing is
    // hit within the range: the range limits the search for walls, not the distance to the target.
    EXPECT_EQ(t.manager->OnPlayerSignline(*t.target), c.byDefaultRange);
    EXPECT_EQ(t.manager->OnPlayerSignline(*t.target, 100.f), c.byLongRange);
    EXPECT_EQ(t.manager->OnPlayerSignline(t.target->gameObject()), c.byNode);
}

INSTANTIATE_TEST_SUITE_P(Walls, PlayerSignline,
                         ::testing::Values(SightCase{std::nullopt, true, true, true},
                                           SightCase{30.f, false, false, false},
                                           // The default ray ends at 50 m, before the wall.
                                           SightCase{60.f, true, false, false}));

TEST(PlayerSignlineMask, WallsOnOtherLayersDoNotBlock) {
    SightWorld t(30.f);
    // Selects layer 12 and leaves out 11. At 30 m the same wall blocks every test in the cases
    // above, so the mask alone makes the difference.
    t.manager->PlayerSignlineMask = 1u << (kWallLayer + 1);
    EXPECT_TRUE(t.manager->OnPlayerSignline(*t.target));
    EXPECT_TRUE(t.manager->OnPlayerSignline(t.target->gameObject()));
}

} // namespace
