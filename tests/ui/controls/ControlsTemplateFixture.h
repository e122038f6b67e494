#pragma once
// The authored controls template under a game HUD canvas, as the game scene holds them, with the game's
// desktop bindings feeding the virtual layer each frame as the game's input system does.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/Harness.h"
#include "ui/FrontEndTypes.h"
#include "ui/controls/ControlsTypes.h"
#include "ui/game/GameScreenTypes.h"
#include "vehicles/VehicleTypes.h"

namespace ControlsTest {

class ControlsTemplateTest : public ::testing::Test {
protected:
    static constexpr const char* kControlsScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Game",
            "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
            "children": [{"template": "ui/CharacterControls", "name": "Controls"}]}]}]})";

    ControlsTemplateTest() : ControlsTemplateTest(kControlsScene) {}
    // Any HUD scene of the game's templates.
    explicit ControlsTemplateTest(const char* sceneJson)
        : previous(Engine::Input::Current()), previousBindings(Engine::Input::CurrentBindings()),
          bindings(Engine::InputBindings::Load("input/bindings.json")) {
        Engine::Input::SetCurrent(&input);
        Engine::Input::SetCurrentBindings(&bindings);
        // Each frame's input arrives after its BeginFrame, as the window's events do, and reaches the
        // bindings before the frame runs, as the game's input system hands it on.
        bindingFeeder = input.virtualInput().NewFeeder();
        w.runtime().beforeFrame = [this] {
            input.BeginFrame();
            for (auto& feed : pending)
                feed(input);
            pending.clear();
            bindings.Apply(input, input.virtualInput(), bindingFeeder);
        };
        Engine::RegisterUiTypes();
        Game::RegisterFrontEndTypes();
        Game::RegisterControlsTypes();
        // The flying and walking vehicles bring their own panel kinds.
        Game::RegisterVehicleTypes();
        w.scene().System<Engine::UiSystem>().SetScreenSize({1280, 720});
        Game::RegisterGameScreenTypes();
        w.Load(Engine::Json::parse(sceneJson));
        w.Step();
    }
    ~ControlsTemplateTest() override {
        w.runtime().beforeFrame = nullptr;
        Engine::Input::SetCurrent(previous);
        Engine::Input::SetCurrentBindings(previousBindings);
    }

    // Inactive objects included.
    Engine::SceneObject* At(const std::string& path) {
        Engine::SceneObject* canvas = w.scene().Find("Canvas");
        if (!canvas || path == "Canvas") return canvas;
        Engine::Transform* t = canvas->transform().Find(path.substr(std::string("Canvas/").size()));
        return t ? &t->gameObject() : nullptr;
    }
    Engine::EventSystem& events() { return w.scene().System<Engine::EventSystem>(); }
    Engine::VirtualInput& axes() { return input.virtualInput(); }
    // Input of the next frame.
    void Next(std::function<void(Engine::InputState&)> feed) { pending.push_back(std::move(feed)); }
    // Whether anything of the object draws.
    bool Drawn(const std::string& path) {
        for (Engine::Graphic* g : At(path)->GetComponentsInChildren<Engine::Graphic>(true))
            if (g->enabled()) return true;
        return false;
    }
    Engine::Text* KeyLabel(const std::string& button) {
        return At(button + "/Key")->GetComponent<Engine::Text>();
    }

    Engine::InputState input;
    Engine::InputState* previous;
    const Engine::InputBindings* previousBindings;
    Engine::InputBindings bindings;
    std::vector<std::function<void(Engine::InputState&)>> pending;
    Engine::VirtualInput::Feeder bindingFeeder = Engine::VirtualInput::kDefaultFeeder;
    Engine::Testing::World w;
};

} // namespace ControlsTest
