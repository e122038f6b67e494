/*
 * Drives the kill key, the kill button and the player-switch tool through small scenes and checks
 * what a recording hero was asked to do. KillerWorld wires the hero, its manager, the button and
 * the killer together, and its Frame method turns scancodes into SDL events before stepping the
 * world once. A death is therefore read from the hero's call list after a frame, not from its
 * health. The remaining tests build a bare world and add the manager or hero partway through, so
 * one test covers both the absent and the present case.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "character/player/PlayerManager.h"
#include "character/tools/PlayerKiller.h"
#include "character/tools/PlayerSwitchTest.h"
#include "core/tools/DevelopmentBuild.h"
#include "engine/input/InputSystem.h"
#include "tests/character/tools/ProbePlayer.h"
#include "tests/support/Harness.h"

namespace {

using CharacterToolsTest::ProbePlayer;
using Engine::KeyCode;

// Only the type and the scancode are filled in, so a key is identified by its physical position
// and not by the character it types.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode sc) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    return e;
}

struct KillerWorld {
    Engine::Testing::World w;
    Engine::InputSystem input;
    ProbePlayer* hero = nullptr;
    Engine::SceneObject* button = nullptr;
    Game::PlayerKiller* killer = nullptr;

    KillerWorld() {
        hero = w.Create("Hero")->AddComponent<ProbePlayer>();
        w.Create("Players")->AddComponent<Game::PlayerManager>()->Player = hero;
        button = w.Create("KillButton");
        Engine::SceneObject* o = w.Create("Killer");
        // The killer stays inactive until KillButton is assigned, so activation already finds the
        // button in place.
        o->SetActive(false);
        killer = o->AddComponent<Game::PlayerKiller>();
        killer->KillButton = button;
        o->SetActive(true);
    }
    // One frame in which the given keys go down and the released ones come up.
    void Frame(std::vector<SDL_Scancode> pressed = {}, std::vector<SDL_Scancode> released = {}) {
        // The input frame opens first, then the key events arrive, and only then does the world
        // step, so components see this frame's changes. Releases go before presses, so a key named
        // in both lists ends up down.
        input.BeginFrame();
        for (SDL_Scancode sc : released)
            input.HandleEvent(KeyEvent(SDL_KEYUP, sc));
        for (SDL_Scancode sc : pressed)
            input.HandleEvent(KeyEvent(SDL_KEYDOWN, sc));
        w.Step(1);
    }
};

TEST(PlayerKiller, KeypadMinusKillsTheHeroOnceForEachPress) {
    KillerWorld t;
    EXPECT_EQ(t.killer->KillKey, KeyCode::KeypadMinus);
    t.Frame({SDL_SCANCODE_MINUS, SDL_SCANCODE_K});
    EXPECT_TRUE(t.hero->calls.empty());
    t.Frame({SDL_SCANCODE_KP_MINUS});
    t.Frame(); // still held
    t.Frame();
    EXPECT_EQ(t.hero->calls, std::vector<std::string>{"Die"});
    t.Frame({}, {SDL_SCANCODE_KP_MINUS});
    t.Frame({SDL_SCANCODE_KP_MINUS});
    // Two presses with a release between them give two deaths; the two empty frames above, with
    // the key still held, added none.
    EXPECT_EQ(t.hero->calls.size(), 2u);
}

TEST(PlayerKiller, ReadsTheKeyItIsGiven) {
    KillerWorld t;
    t.killer->KillKey = KeyCode::K;
    t.Frame({SDL_SCANCODE_KP_MINUS});
    EXPECT_TRUE(t.hero->calls.empty());
    t.Frame({SDL_SCANCODE_K});
    EXPECT_EQ(t.hero->calls.size(), 1u);
}

TEST(PlayerKiller, ButtonShowsOnlyInDevelopmentBuildsWhileTheKeyAlwaysWorks) {
    KillerWorld t;
    EXPECT_EQ(t.button->activeSelf(), Game::kDevelopmentBuild);
    // Going false, true, false exercises switching on and switching off, whatever state the build
    // left the button in.
    for (bool development : {false, true, false}) {
        t.killer->ShowKillButtonFor(development);
        EXPECT_EQ(t.button->activeSelf(), development);
    }
    t.Frame({SDL_SCANCODE_KP_MINUS});
    EXPECT_EQ(t.hero->calls.size(), 1u);
}

TEST(PlayerKiller, WithoutHeroOrManagerNothingHappens) {
    Engine::Testing::World w;
    auto* killer = w.Create("Killer")->AddComponent<Game::PlayerKiller>();
    killer->KillPlayer();
    // The first call found no manager at all; from here there is one, but its Player is not set.
    w.Create("Players")->AddComponent<Game::PlayerManager>();
    killer->KillPlayer();
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Exception), 0);
}

TEST(PlayerManagerTarget, IsTheHeroOnFoot) {
    Engine::Testing::World w;
    auto* manager = w.Create("Players")->AddComponent<Game::PlayerManager>();
    EXPECT_EQ(manager->PlayerAsTarget(), nullptr);
    auto* hero = w.Create("Hero")->AddComponent<ProbePlayer>();
    manager->Player = hero;
    EXPECT_EQ(manager->PlayerAsTarget(), hero);
}

TEST(PlayerSwitchTest, StartAndStopAreSafeWithTodaysManagerAndWithout) {
    Engine::Testing::World w;
    auto* tool = w.Create("Switch")->AddComponent<Game::PlayerSwitchTest>();
    tool->StartTest();
    tool->StopTest();
    w.Create("Players")->AddComponent<Game::PlayerManager>();
    tool->NewPlayerPref = w.Create("Robot");
    tool->StartTest();
    tool->StopTest();
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Exception), 0);
}

} // namespace
