#pragma once
// The real Game scene loaded in-process, with what the city tests read of it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/ProjectSettings.h"
#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Harness.h"

namespace Vantage::Testing {

class CityScene : public ::testing::Test {
protected:
    void SetUp() override {
        Game::BaseProfile::ResetState();
        Game::ResetSettings();
        world = std::make_unique<Engine::Testing::World>();
        Vantage::RegisterAllTypes();
        Vantage::LoadProjectSettings();
        ASSERT_TRUE(world->runtime().scenes().LoadSceneNow("Game"));
        world->Step(2);
        city = world->scene().Find("City");
        ASSERT_NE(city, nullptr);
    }
    void TearDown() override {
        world.reset();
        Game::BaseProfile::ResetState();
        Game::ResetSettings();
    }

    // The object and everything below it.
    static std::vector<Engine::SceneObject*> Below(Engine::SceneObject* root) {
        std::vector<Engine::SceneObject*> out{root};
        for (size_t i = 0; i < out.size(); ++i)
            for (Engine::Transform* child : out[i]->transform().children())
                out.push_back(&child->gameObject());
        return out;
    }

    std::unique_ptr<Engine::Testing::World> world;
    Engine::SceneObject* city = nullptr;
};

} // namespace Vantage::Testing
