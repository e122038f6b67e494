#pragma once
// One of the project's own scenes under assets/, loaded into a test world as the game loads it. For test
// programs that link the game (vantage_app) besides this harness.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/ProjectSettings.h"
#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

namespace Vantage::Testing {

// A fresh world with every type registered and the project's settings read, the scene `name` loaded and
// `frames` frames stepped. A scene that does not load is a fatal failure: call it in ASSERT_NO_FATAL_FAILURE.
inline void LoadProjectScene(std::unique_ptr<Engine::Testing::World>& world, const std::string& name,
                             int frames) {
    world = std::make_unique<Engine::Testing::World>();
    Vantage::RegisterAllTypes();
    Vantage::LoadProjectSettings();
    ASSERT_TRUE(world->runtime().scenes().LoadSceneNow(name));
    world->Step(frames);
}

// "Root/Child/..." with inactive objects below the root found too (the scene's own Find skips them), as a
// panel is until it opens.
inline Engine::SceneObject* FindBelowRoot(const Engine::Scene& scene, std::string_view path) {
    const size_t slash = path.find('/');
    Engine::SceneObject* root = scene.Find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    Engine::Transform* t = root->transform().Find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
}

// A test on a project scene that starts from a forgotten profile and settings store and forgets them again
// after the world is gone, so that no test sees what another one saved.
class ProjectSceneTest : public ::testing::Test {
protected:
    void LoadFresh(const std::string& name, int frames) {
        Game::BaseProfile::ResetState();
        Game::ResetSettings();
        LoadProjectScene(world, name, frames);
    }
    void TearDown() override {
        world.reset();
        Game::BaseProfile::ResetState();
        Game::ResetSettings();
    }

    std::unique_ptr<Engine::Testing::World> world;
};

} // namespace Vantage::Testing
