// The real game scene in-process: the death sequence, the faction table with the HUD's wanted stars, the
// crosshair and the event bus are all there and wired to each other.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "character/factions/FactionsManager.h"
#include "character/interaction/TargetManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerDieManager.h"
#include "character/player/PlayerManager.h"
#include "core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputState.h"
#include "engine/scene/Layers.h"
#include "engine/ui/UiSystem.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/BaseProfileExecutor.h"
#include "quests/GameEventManager.h"
#include "tests/support/ProjectScene.h"
#include "ui/localization/LocalizationManager.h"

namespace {

using Game::Faction;

// Drops what outlives a test because it is static: profile state, settings, the executor's awaken
// flag and the localization singleton. It runs before the scene loads and again once the world is
// gone, so neither an earlier suite nor the next one sees values from this scene.
void ForgetProfile() {
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
    Game::BaseProfileExecutor::awaken = false;
    Game::LocalizationManager::ResetInstance();
}

// Each test loads its own copy of the scene and destroys it afterwards, so a test may move the
// hero or commit crimes without a thought for the others.
class GameSceneDeath : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetProfile();
        // A fatal failure inside the helper ends just the helper. The wrapping macro makes SetUp
        // return as well, and gtest then skips the test body, which would otherwise go through a
        // world that may be null.
        ASSERT_NO_FATAL_FAILURE(Vantage::Testing::LoadProjectScene(world, "Game", 2));
    }
    void TearDown() override {
        // The order matters: first the writer finishes, then the world goes, then the statics are
        // reset. Resetting earlier would change the profile while a write or an object being
        // destroyed could still use it.
        Game::BaseProfile::WaitForWriter();
        world.reset();
        ForgetProfile();
    }
    // Also inactive objects below an active root, as the death panel is until a death.
    Engine::SceneObject* Find(std::string_view path) {
        return Vantage::Testing::FindBelowRoot(world->scene(), path);
    }

    // Held by pointer so that TearDown can destroy the world at a chosen point, between waiting
    // for the writer and resetting the statics.
    std::unique_ptr<Engine::Testing::World> world;
};

TEST_F(GameSceneDeath, TheDeathSequenceHasItsPanelScreenMessagesAndRespawnPoints) {
    Game::PlayerDieManager* dies = Game::PlayerDieManager::Instance();
    ASSERT_NE(dies, nullptr);
    EXPECT_EQ(dies->Links.MenuManager.get(), Find("PanelManager")->GetComponent<Game::MenuPanelManager>());
    EXPECT_EQ(dies->Links.DeadPanel.get(), Find("Canvas/DeathScreen/DeadPanel")->GetComponent<Engine::Animator>());
    ASSERT_NE(dies->Links.BlackScreen.get(), nullptr);
    EXPECT_EQ(dies->Links.BlackScreen->color.a, 0.f) << "clear until a death";
    const Engine::RectTransform* black = dies->Links.BlackScreen->rectTransform();
    // Anchors at 0,0 and 1,1 tie the image to opposite corners of its parent, so this check needs
    // no pixel size.
    EXPECT_EQ(black->anchorMin, Engine::Vector2(0, 0));
    EXPECT_EQ(black->anchorMax, Engine::Vector2(1, 1)) << "the whole screen";
    ASSERT_NE(dies->Links.DeadMessageText.get(), nullptr);
    EXPECT_FALSE(dies->Links.DeadMessageText->gameObject().transform().IsChildOf(
        dies->Links.DeadPanel->gameObject().transform()))
        << "the message goes on after the death panel has closed";
    EXPECT_FLOAT_EQ(dies->BlackScreenLevel, 1.f);
    EXPECT_FALSE(dies->DeadMessage.empty());
    EXPECT_FALSE(dies->DeadMessage_zh.empty());
    // The city lays out where the hero comes back.
    EXPECT_EQ(dies->HospitalRessurectPoint.get(), Find("City/HospitalPoint"));
    EXPECT_EQ(dies->PoliceRessurectPoint.get(), Find("City/PolicePoint"));
    ASSERT_EQ(dies->Ports.size(), 4u);
    for (const auto& port : dies->Ports) EXPECT_NE(port.get(), nullptr);
    // Drowned in the lake's middle, the hero comes back at the nearest shore.
    Game::Player* hero = Game::PlayerManager::Instance()->Player.get();
    ASSERT_NE(hero, nullptr);
    // The point lies below the ground plane, but no step runs afterwards: NearestPort is asked
    // directly with the position, and no drowning or death has to happen first.
    hero->transform().SetPosition({45, -3, -12});
    EXPECT_EQ(dies->NearestPort(hero->transform().position()), Find("City/Port1"));
    // Stands last so that it also catches errors logged during the lookups above.
    EXPECT_EQ(world->log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(GameSceneDeath, TheFactionTableDrivesTheWantedStarsOnTheHud) {
    ASSERT_TRUE(Game::FactionsManager::InstanceExists());
    Game::FactionsManager& factions = Game::FactionsManager::Instance();
    Game::Player* hero = Game::PlayerManager::Instance()->Player.get();
    EXPECT_EQ(hero->Faction, Faction::Player);
    EXPECT_EQ(factions.GetRelations(Faction::Player, Faction::Gang), Game::Relations::Hostile);
    EXPECT_EQ(factions.GetRelations(Faction::Player, Faction::Civilian), Game::Relations::Neutral);
    EXPECT_EQ(factions.GetNpcRelations(Faction::Civilian, Faction::Police), Game::Relations::Friendly);
    EXPECT_EQ(factions.GetNpcRelations(Faction::Police, Faction::Police), Game::Relations::Friendly)
        << "hitting an officer is a crime";

    Engine::Slider* stars = Find("Canvas/Game/Wanted/Stars")->GetComponent<Engine::Slider>();
    Engine::Slider* points = Find("Canvas/Game/Wanted/Points")->GetComponent<Engine::Slider>();
    // Compares addresses first. The values checked below are read from the HUD's own sliders, so
    // the manager must hold exactly these two components.
    EXPECT_EQ(factions.CopRelationSlider.get(), stars);
    EXPECT_EQ(factions.CopRelationSubSlider.get(), points);
    // No frame runs between the crimes and the checks, so each call has to move the sliders
    // itself. Five crimes bring the points to 5 and the stars to 2.
    for (int i = 0; i < 5; ++i) factions.CommitedACrime();
    EXPECT_FLOAT_EQ(stars->value, 2.f);
    EXPECT_FLOAT_EQ(points->value, 5.f);
}

TEST_F(GameSceneDeath, TheCrosshairRestsAboveTheHeroWithAutoAimOn) {
    Game::TargetManager* targets = Game::TargetManager::Instance();
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(targets->CrosshairImage.get(), Find("Canvas/Game/Aim/Crosshair")->GetComponent<Engine::Image>());
    EXPECT_EQ(targets->CrosshairStart.get(),
              Find("Canvas/Game/Aim/CrosshairStart")->GetComponent<Engine::RectTransform>());
    EXPECT_EQ(targets->AutoAimToggle.get(), Find("Canvas/Game/AutoAim/Check")->GetComponent<Engine::Toggle>());
    EXPECT_TRUE(targets->UseAutoAim);
    EXPECT_TRUE(targets->AutoAimToggle->isOn);
    EXPECT_NE(targets->Camera.get(), nullptr);
    const Engine::Vector2 rest = targets->CurrCrosshairPosition();
    // The rest position is centred across within one pixel, for example 639 to 641 on a camera
    // 1280 pixels wide. Vertically it just has to be in the upper half, as y grows upwards from
    // the bottom edge.
    EXPECT_NEAR(rest.x, targets->Camera->pixelWidth() * 0.5f, 1.f);
    EXPECT_GT(rest.y, targets->Camera->pixelHeight() * 0.5f);
    // A layer with number n is bit 1 << n of the mask, so the result of the AND is zero exactly
    // when that layer is left out.
    EXPECT_EQ(targets->ShootingLayerMask & (1u << Engine::Layers::NameToLayer("Player")), 0u)
        << "the hero's own layer is no target";
    EXPECT_NE(targets->ShootingLayerMask & (1u << Engine::Layers::NameToLayer("Character")), 0u);
}

// The game scene fed the way the window feeds it: each frame's input lands after the frame began, and
// the desktop bindings turn it into the virtual buttons.
class GameSceneInput : public GameSceneDeath {
protected:
    void SetUp() override {
        // The test's input and bindings are put in place before the base class loads the scene, so
        // objects that look them up while waking find these and not the previous ones. The old
        // pointers are kept for TearDown.
        previous = Engine::Input::Current();
        previousBindings = Engine::Input::CurrentBindings();
        Engine::Input::SetCurrent(&input);
        Engine::Input::SetCurrentBindings(&bindings);
        GameSceneDeath::SetUp();
        world->runtime().beforeFrame = [this] {
            // BeginFrame comes first because it starts a new frame of input; the queued feeds then
            // belong to that frame. Apply has to be last, since it derives the virtual buttons
            // from the raw state the feeds have just written.
            input.BeginFrame();
            for (auto& feed : pending) feed(input);
            pending.clear();
            bindings.Apply(input, input.virtualInput(), bindingFeeder);
        };
        // The pointer positions in the tests are pixels, so the screen size must be fixed. At 1280
        // by 720 the point 1166, 624 lies 114 from the right edge and 96 from the top. The step
        // that follows lets the interface run once at this size before a pointer arrives.
        world->scene().System<Engine::UiSystem>().SetScreenSize({1280, 720});
        world->Step();
    }
    void TearDown() override {
        // The callback captures this fixture, so it is taken off before the world goes. The
        // previous input comes back after that, because objects being destroyed may still ask for
        // the current one.
        world->runtime().beforeFrame = nullptr;
        GameSceneDeath::TearDown();
        Engine::Input::SetCurrent(previous);
        Engine::Input::SetCurrentBindings(previousBindings);
    }
    // Queues a feed for the next frame. Feeds run in the order they were queued and are dropped
    // after one frame, so whatever they capture by reference must live until the following Step.
    void Next(std::function<void(Engine::InputState&)> feed) { pending.push_back(std::move(feed)); }

    // Must stay declared above bindingFeeder, whose initializer calls into it; members are
    // initialized in the order of declaration.
    Engine::InputState input;
    Engine::InputBindings bindings = Engine::InputBindings::Load("input/bindings.json");
    Engine::VirtualInput::Feeder bindingFeeder = input.virtualInput().NewFeeder();
    Engine::InputState* previous = nullptr;
    const Engine::InputBindings* previousBindings = nullptr;
    std::vector<std::function<void(Engine::InputState&)>> pending;
};

// The switch's box sits at the top right; its middle is 1166, 624 from the bottom-left corner.
TEST_F(GameSceneInput, TheAutoAimSwitchAnswersTheKeyTheGamepadTheMouseAndAFinger) {
    using Feed = std::function<void(Engine::InputState&, bool press)>;
    const Engine::Vector2 box{1166, 624};
    const struct {
        const char* name;
        Feed feed;
    } ways[] = {
        {"key", [](Engine::InputState& s, bool press) { s.SetKey(Engine::KeyCode::F3, press); }},
        {"gamepad", [](Engine::InputState& s, bool press) { s.SetGamepadButton(Engine::GamepadButton::Guide, press); }},
        {"mouse",
         [box](Engine::InputState& s, bool press) {
             s.SetMousePosition(box);
             s.SetMouseButton(0, press);
         }},
        {"finger",
         [box](Engine::InputState& s, bool press) {
             // Down and up carry the same finger number, so the release ends the touch that the
             // press began.
             if (press)
                 s.TouchDown(7, box);
             else
                 s.TouchUp(7, box);
         }},
    };
    Game::TargetManager* targets = Game::TargetManager::Instance();
    ASSERT_NE(targets, nullptr);
    for (const auto& way : ways) {
        // Read anew for each way because every successful press flips the switch. Starting from
        // on, the four ways leave it off, on, off and on.
        const bool before = targets->UseAutoAim;
        // The pointer rests over the box before anything is pressed, as a hand moves before it clicks.
        Next([box](Engine::InputState& s) { s.SetMousePosition(box); });
        world->Step();
        // The feed captures the loop variable by reference; that holds because the Step right
        // below runs it within the same iteration.
        Next([&](Engine::InputState& s) { way.feed(s, true); });
        world->Step();
        Next([&](Engine::InputState& s) { way.feed(s, false); });
        // The release lands in the first of the two frames. The second brings no new feed and
        // gives the toggle and the manager a frame to agree.
        world->Step(2);
        EXPECT_NE(targets->UseAutoAim, before) << way.name;
        EXPECT_EQ(targets->AutoAimToggle->isOn, targets->UseAutoAim) << way.name;
    }
}

TEST_F(GameSceneDeath, TheBusTakesTheKillReports) {
    ASSERT_TRUE(Game::GameEventManager::InstanceExists());
    // Compares addresses: kill reports go through the interface's instance, which has to be the
    // Event inside the live manager and not another object of the same type.
    EXPECT_EQ(Game::IKillEvents::Instance(), &Game::GameEventManager::Instance().Event);
}

} // namespace
