// The shooting rhythm: the shooting state's speed follows the weapon's pace, one attack is asked for per
// pass and every update from 90 % of a pass on; without a weapon holder it says so on every entry.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "character/interaction/ShootingAssistant.h"
#include "character/player/PlayerTypes.h"
#include "combat/WeaponController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "tests/support/Harness.h"

namespace TargetTest {
namespace {

// One bool moves the state both ways with no blend, so entry and exit follow it directly. The
// Shoot state names no speed parameter here: ShootSpeed can be read as a value while a pass keeps
// the clip's full second, about 60 updates.
constexpr const char* kController = R"({
  "parameters": [{"name": "ShootSpeed", "type": "float"}, {"name": "Shoot", "type": "bool"}],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": {"name": "idle", "length": 1, "loop": true}},
      {"name": "Shoot", "clip": {"name": "shoot", "length": 1, "loop": true}, "behaviours": ["ShootingAssistant"]}
    ],
    "transitions": [
      {"from": "Idle", "to": "Shoot", "duration": 0, "conditions": [{"parameter": "Shoot", "mode": "If"}]},
      {"from": "Shoot", "to": "Idle", "duration": 0, "conditions": [{"parameter": "Shoot", "mode": "IfNot"}]}
    ]
  }]
})";

// A shooter with or without a weapon holder, already standing in Idle when the constructor ends,
// so the tests start from setting the Shoot bool.
struct Shooter {
    explicit Shooter(bool withWeapons) {
        // Registered before the controller is built, since its Shoot state refers to a behaviour
        // by name.
        Game::RegisterPlayerTypes();
        Engine::SceneObject* o = w.Create("Shooter");
        if (withWeapons) {
            weapons = o->AddComponent<Game::WeaponController>();
            auto* gun = w.Create("Gun", o)->AddComponent<Game::Weapons::RangedWeapon>();
            // A delay of 0.25 s should give a ShootSpeed of 1 / 0.25 = 4.
            gun->AttackDelay = 0.25f;
            weapons->CurrentWeapon = gun;
        }
        animator = o->AddComponent<Engine::Animator>();
        animator->SetController(Engine::AnimatorController::FromJson(nlohmann::json::parse(kController), "test.json"));
        w.Step(1);
    }
    Engine::Testing::World w;
    Game::WeaponController* weapons = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST(ShootingRhythm, OneAttackPerPassThenEveryUpdateFromNinetyPercent) {
    Shooter s(true);
    s.animator->SetBool("Shoot", true);
    s.w.Step(2);
    EXPECT_FLOAT_EQ(s.animator->GetFloat("ShootSpeed"), 4.f) << "one pass per attack delay";
    EXPECT_EQ(s.weapons->AttackRequests(), 1);
    // 2 + 45 = 47 updates, still short of 54, which is 90 % of a 60-update pass.
    s.w.Step(45);
    EXPECT_EQ(s.weapons->AttackRequests(), 1) << "once in the first 90 %";
    // About 59 updates in, past the 90 % mark, so several requests have been added.
    s.w.Step(12);
    const int late = s.weapons->AttackRequests();
    EXPECT_GT(late, 2);
    // Three more updates must add exactly three requests, which rules out a repeat at some slower
    // interval.
    s.w.Step(3);
    EXPECT_EQ(s.weapons->AttackRequests(), late + 3) << "on every update from then on";
}

TEST(ShootingRhythm, WithoutAWeaponHolderEveryEntrySaysSoAndNothingFires) {
    Shooter s(false);
    // The state is left and entered again, so a message logged just once in the behaviour's life
    // would give 1 instead of 2.
    for (int pass = 0; pass < 2; ++pass) {
        s.animator->SetBool("Shoot", true);
        s.w.Step(3);
        s.animator->SetBool("Shoot", false);
        s.w.Step(3);
    }
    int lines = 0;
    for (const Engine::LogEntry& e : s.w.log.Entries())
        if (e.level == Engine::LogLevel::Error && e.message == "Can't find WeaponController") ++lines;
    EXPECT_EQ(lines, 2);
}

// Checks the hero's own controller, where ShootSpeed must really be bound to the state's speed,
// unlike in the small controller above.
TEST(ShootingRhythm, TheHerosShootingStateCarriesItAndRunsAtTheWeaponsPace) {
    Engine::Testing::World w;
    auto c = Engine::AnimatorController::Load("animation/controllers/Hero.json");
    ASSERT_NE(c, nullptr);
    const int state = c->FindState(0, Engine::AnimatorStringToHash("Shoot"));
    // FindState can give a negative index, which the cast to size_t would turn into a huge one, so
    // the test stops here first. The same holds for speedParameter below.
    ASSERT_GE(state, 0);
    const Engine::AnimatorStateDef& shoot = c->layers[0].states[static_cast<size_t>(state)];
    ASSERT_EQ(shoot.behaviours.size(), 1u);
    EXPECT_EQ(shoot.behaviours[0].type, Game::ShootingAssistant::TypeName);
    ASSERT_GE(shoot.speedParameter, 0);
    EXPECT_EQ(c->parameters[static_cast<size_t>(shoot.speedParameter)].name, "ShootSpeed");
}

} // namespace
} // namespace TargetTest
