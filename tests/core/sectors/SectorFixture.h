#pragma once
// A world with a main camera (the viewer) that can glide at a set velocity, and a sector manager at
// the origin with the default grid: 10 x 10 sectors of 100, sector 0 at (-500, -500).
#include <gtest/gtest.h>

#include <vector>

#include "core/sectors/SectorManager.h"
#include "engine/render/Camera.h"
#include "tests/support/Harness.h"

namespace SectorTest {

class Glide : public Engine::Component {
    VANTAGE_COMPONENT("SectorTestGlide")
public:
    Engine::Vector3 velocity{0.f};
    void OnPhysicsStep() override {
        transform().SetPosition(transform().position() + velocity * Engine::Time::deltaTime());
    }
};

class SectorFixture : public ::testing::Test {
protected:
    Engine::Testing::World w;
    Engine::SceneObject* camera = nullptr;
    Glide* glide = nullptr;
    Game::SectorManager* sectors = nullptr;
    std::vector<std::vector<int>> activated;
    std::vector<std::vector<int>> deactivated;

    // The camera first, so the manager finds its viewer at creation.
    void Make(const Engine::Vector3& viewer, bool listen = true) {
        camera = w.Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        glide = camera->AddComponent<Glide>();
        camera->transform().SetPosition(viewer);
        sectors = w.Create("Sectors")->AddComponent<Game::SectorManager>();
        if (listen) {
            sectors->AddOnActivateListener([this](const std::vector<int>& s) { activated.push_back(s); });
            sectors->AddOnDeactivateListener([this](const std::vector<int>& s) { deactivated.push_back(s); });
        }
    }
    void Move(const Engine::Vector3& velocity) { glide->velocity = velocity; }
    void Teleport(const Engine::Vector3& p) { camera->transform().SetPosition(p); }
    // Centre of a sector of the default grid, at ground height.
    static Engine::Vector3 Center(int sector) {
        return {static_cast<float>(sector % 10) * 100.f - 450.f, 0.f,
                static_cast<float>(sector / 10) * 100.f - 450.f};
    }
};

} // namespace SectorTest
