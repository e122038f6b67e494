#pragma once
// The real Game scene loaded in-process, with what the city tests read of it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "tests/support/ProjectScene.h"

namespace Vantage::Testing {

class CityScene : public ProjectSceneTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadFresh("Game", 2));
        city = world->scene().Find("City");
        ASSERT_NE(city, nullptr);
    }

    // The object and everything below it.
    static std::vector<Engine::SceneObject*> Below(Engine::SceneObject* root) {
        std::vector<Engine::SceneObject*> out{root};
        for (size_t i = 0; i < out.size(); ++i)
            for (Engine::Transform* child : out[i]->transform().children())
                out.push_back(&child->gameObject());
        return out;
    }

    Engine::SceneObject* city = nullptr;
};

} // namespace Vantage::Testing
