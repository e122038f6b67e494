// The real game scene in-process, with the hero put where the city tests him: in the lake, with a tree
// between him and the camera, and with his back to a kiosk.
#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/modes/TransparencyManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/ProjectScene.h"

namespace {

using Engine::Vector3;

class GameSceneHero : public Vantage::Testing::ProjectSceneTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadFresh("Game", 2));
        Game::PlayerManager* players = Game::PlayerManager::Instance();
        ASSERT_NE(players, nullptr);
        hero = players->Player.get();
        ASSERT_NE(hero, nullptr);
        rig = Game::CameraManager::Instance();
        ASSERT_NE(rig, nullptr);
    }

    // Puts the hero at `at` facing +z, at rest, and lets the camera settle behind him.
    void PlaceHero(const Vector3& at, float seconds = 2.f) {
        hero->transform().SetPositionAndRotation(at, Engine::Math::Identity());
        if (auto* body = hero->GetComponent<Engine::Rigidbody>()) body->SetVelocity(Vector3(0.f));
        world->Step(static_cast<int>(seconds * 60.f));
    }

    Game::Player* hero = nullptr;
    Game::CameraManager* rig = nullptr;
};

TEST_F(GameSceneHero, InTheLakeTheHeroSwimsAtTheSurfaceAndDrownsWithoutStamina) {
    PlaceHero(Vector3(45, 0.5f, -25), 3.f);
    EXPECT_TRUE(hero->IsSwiming);
    // Held near the surface (0.4 m below the street), not sunk to the floor 6 m down.
    EXPECT_GT(hero->transform().position().y, -3.f);
    const float stamina = hero->stats.stamina.Current;
    world->Step(60);
    EXPECT_LT(hero->stats.stamina.Current, stamina) << "swimming costs stamina";
    const float health = hero->Health.Current;
    EXPECT_FLOAT_EQ(health, hero->Health.Max);
    hero->stats.stamina.SetAmount(-hero->stats.stamina.Max);
    world->Step(60);
    EXPECT_TRUE(hero->IsDrowning);
    EXPECT_LT(hero->Health.Current, health);
    EXPECT_EQ(world->log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(GameSceneHero, ATreeBetweenTheCameraAndTheHeroFadesAndComesBack) {
    Engine::SceneObject* tree = world->scene().Find("City/Tree 1");
    ASSERT_NE(tree, nullptr);
    const float opaque = Game::TransparencyManager::GetAlpha(tree);
    // The tree stands at z 40: the hero 2 m beyond it has it between himself and the camera.
    PlaceHero(Vector3(4, 0.05f, 42));
    EXPECT_LT(Game::TransparencyManager::GetAlpha(tree), opaque);
    PlaceHero(Vector3(-4, 0.05f, 20));
    EXPECT_FLOAT_EQ(Game::TransparencyManager::GetAlpha(tree), opaque);
}

TEST_F(GameSceneHero, WithItsBackToAKioskTheCameraIsPulledInFrontOfIt) {
    PlaceHero(Vector3(-20, 0.05f, 20));
    const Vector3 free = rig->RigCamera->transform().position() - hero->transform().position();
    // The kiosk's far face is at z 32: 1.5 m behind the hero, closer than the camera's 3.2 m.
    PlaceHero(Vector3(-7, 0.05f, 33.5));
    const Vector3 cam = rig->RigCamera->transform().position();
    EXPECT_GT(cam.z, 32.f) << "the camera stays in front of the kiosk";
    const Vector3 pulled = cam - hero->transform().position();
    EXPECT_LT(Engine::Math::Magnitude(pulled), Engine::Math::Magnitude(free) - 1.f);
}

} // namespace
