/*
 * Gives marker tests a ready scene, built anew for each test. SetUp builds the camera, the layer,
 * the view template and the player before the manager, then hands the manager the layer, the
 * template and the mark types. A test places objects with Target and reads the widget of a mark
 * through View. No frame runs during SetUp, so a test can still change the scene or the mark types
 * before its first step.
 */
#pragma once
// A world with a main camera at the origin looking along +z, a HUD canvas with a marker layer, a
// marker view template, a player spot and a marker manager knowing the types "Kill" (hidden within
// 3 m, red, offset 1 up) and "Pickup" (never hidden by distance).
#include <gtest/gtest.h>

#include "core/marking/PlayerLocator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"
#include "ui/marks/UIMarkManager.h"

namespace MarkTest {

using Game::GlobalComponent::MarkContainer;
using Game::GlobalComponent::UIMarkManager;
using Game::GlobalComponent::UIMarkViewBase;

// Reports the position of the object it sits on, so moving the player object moves the spot from
// which distances are taken.
class PlayerSpot : public Engine::Component, public Game::IPlayerLocator {
    VANTAGE_COMPONENT("MarkTestPlayerSpot")
public:
    Engine::Vector3 GetPlayerPosition() const override { return transform().position(); }
};

class MarkFixture : public ::testing::Test {
protected:
    // Owns the objects the pointers below refer to; they must not be used once it is gone.
    Engine::Testing::World w;
    Engine::SceneObject* cameraObject = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::SceneObject* layer = nullptr;
    Engine::SceneObject* player = nullptr;
    UIMarkManager* marks = nullptr;

    void SetUp() override {
        cameraObject = w.Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Engine::Camera>();

        auto* hud = w.Create("HUD");
        hud->AddComponent<Engine::RectTransform>();
        hud->AddComponent<Engine::Canvas>();
        layer = w.Create("Marks", hud);
        layer->AddComponent<Engine::RectTransform>()->Stretch();

        Engine::SceneObject* view = w.templates().Add("ui/TestMark", [](Engine::SceneObject& root) {
            root.AddComponent<Engine::RectTransform>()->sizeDelta = {32, 32};
            auto* image = root.AddComponent<Engine::Image>();
            // The view gets the image on its own root, so the image has to be added first.
            root.AddComponent<UIMarkViewBase>()->m_Image = image;
        });

        player = w.Create("Player");
        player->AddComponent<PlayerSpot>();

        marks = w.Create("MarkManager")->AddComponent<UIMarkManager>();
        marks->m_MarkParent = layer;
        marks->m_UIMarkSimplePrefab = view->GetComponent<UIMarkViewBase>();
        Game::GlobalComponent::MarkDetails kill;
        kill.markType = "Kill";
        kill.color = Engine::Color::Red();
        kill.scale = {2, 2, 1};
        kill.offset = {0, 1};
        kill.hideDistance = 3;
        Game::GlobalComponent::MarkDetails pickup;
        pickup.markType = "Pickup";
        // The details are copied in here, so later changes to kill or pickup have no effect.
        // Pickup sets only its type and keeps the defaults for the rest.
        marks->m_MarksData.m_Details = {kill, pickup};
    }

    Engine::SceneObject* Target(const Engine::Vector3& p, const char* name = "Target") {
        Engine::SceneObject* o = w.Create(name);
        o->transform().SetPosition(p);
        return o;
    }
    // Both the container and its mark must exist, as neither is checked.
    static UIMarkViewBase& View(const std::shared_ptr<MarkContainer>& m) { return *m->mark.get(); }
};

} // namespace MarkTest
