#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/Harness.h"
#include "ui/FrontEndTypes.h"
#include "ui/controls/Controls.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/controls/ControlsTypes.h"
#include "ui/controls/panels/SubPanelsController.h"

namespace ControlsTest {
namespace {

// The authored character controls under a game HUD canvas, as the game scene holds them.
class ControlsTemplateTest : public ::testing::Test {
protected:
    ControlsTemplateTest() : previous(Engine::Input::Current()) {
        Engine::Input::SetCurrent(&input);
        Engine::RegisterUiTypes();
        Game::RegisterFrontEndTypes();
        Game::RegisterControlsTypes();
        w.scene().System<Engine::UiSystem>().SetScreenSize({1280, 720});
        w.Load(Engine::Json::parse(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "Game",
                "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                "sizeDelta": [0, 0]}],
                "children": [{"template": "ui/CharacterControls", "name": "Controls"}]}]}]})"));
        w.Step();
    }
    ~ControlsTemplateTest() override { Engine::Input::SetCurrent(previous); }

    // Inactive objects included.
    Engine::SceneObject* At(const std::string& path) {
        Engine::SceneObject* canvas = w.scene().Find("Canvas");
        if (!canvas || path == "Canvas") return canvas;
        Engine::Transform* t = canvas->transform().Find(path.substr(std::string("Canvas/").size()));
        return t ? &t->gameObject() : nullptr;
    }
    Engine::EventSystem& events() { return w.scene().System<Engine::EventSystem>(); }
    Engine::VirtualInput& axes() { return input.virtualInput(); }

    Engine::InputState input;
    Engine::InputState* previous;
    Engine::Testing::World w;
};

TEST_F(ControlsTemplateTest, OpensTheCharacterPanelOnItsOnGroundControls) {
    Game::ControlsPanelManager* manager = Game::ControlsPanelManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&manager->gameObject(), At("Canvas/Game/Controls"));
    ASSERT_NE(manager->ActivePanel(), nullptr);
    EXPECT_EQ(manager->ActivePanel()->GetPanelType(), Game::ControlsType::Character);
    EXPECT_EQ(&manager->GetControlPanel(Game::ControlsType::Character)->gameObject(),
              At("Canvas/Game/Controls/Character"));
    EXPECT_EQ(manager->CurrentSubPanel(Game::ControlsType::Character), 0);
    // The player set-up shows or hides these by path.
    ASSERT_NE(At("Canvas/Game/Controls/Character/OnGroundControls/Transformation"), nullptr);
    ASSERT_NE(At("Canvas/Game/Controls/Character/OnGroundControls/GetInButton"), nullptr);
    EXPECT_FALSE(At("Canvas/Game/Controls/Character/OnGroundControls/Transformation")->activeSelf());
    EXPECT_TRUE(At("Canvas/Game/Controls/Character/OnGroundControls")->activeInHierarchy());
    EXPECT_FALSE(At("Canvas/Game/Controls/Character/FlyControls")->activeInHierarchy());
    for (const char* axis : {"Horizontal", "Vertical", "Horizontal_R", "Vertical_R"})
        EXPECT_TRUE(axes().HasAxis(axis)) << axis;
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error) + w.log.Count(Engine::LogLevel::Exception), 0);
}

TEST_F(ControlsTemplateTest, FlightSwapsTheSubPanelsAndKeepsTheAxesFed) {
    Game::Controls::SetControlsSubPanel(Game::ControlsType::Character, 1);
    EXPECT_FALSE(At("Canvas/Game/Controls/Character/OnGroundControls")->activeInHierarchy());
    EXPECT_TRUE(At("Canvas/Game/Controls/Character/FlyControls")->activeInHierarchy());
    for (const char* axis : {"Horizontal", "Vertical", "Horizontal_R", "Vertical_R"})
        EXPECT_TRUE(axes().HasAxis(axis)) << axis;
    Game::Controls::SetControlsSubPanel(Game::ControlsType::Character, 0);
    EXPECT_TRUE(At("Canvas/Game/Controls/Character/OnGroundControls")->activeInHierarchy());
    EXPECT_FALSE(At("Canvas/Game/Controls/Character/FlyControls")->activeInHierarchy());
}

TEST_F(ControlsTemplateTest, FingersOnTheStickAndJumpFeedTheVirtualLayerAtOnce) {
    // The stick sits 220, 200 from the bottom-left corner; Jump 130, 250 from the bottom-right.
    events().PointerDown(0, {220, 200});
    events().PointerDown(1, {1150, 250});
    w.Step();
    EXPECT_TRUE(axes().GetButton("Jump"));
    events().PointerMove(0, {220, 260});
    w.Step();
    EXPECT_NEAR(axes().GetAxis("Vertical"), 0.6f, 1e-3f);
    EXPECT_NEAR(axes().GetAxis("Horizontal"), 0.f, 1e-3f);
    events().PointerUp(0, {220, 260});
    events().PointerUp(1, {1150, 250});
    w.Step();
    EXPECT_FLOAT_EQ(axes().GetAxis("Vertical"), 0.f);
    EXPECT_FALSE(axes().GetButton("Jump"));
}

} // namespace
} // namespace ControlsTest
