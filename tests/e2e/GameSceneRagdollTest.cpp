// The real game scene in-process: a heavy crate thrown at the hero knocks him down; the camera follows
// his ragdoll until he stands again, and circles it once he dies lying there.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "character/body/RagdollDamageReciever.h"
#include "character/body/RagdollWakeUper.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "tests/support/ProjectScene.h"

namespace {

using Engine::Vector3;

class GameSceneRagdoll : public Vantage::Testing::ProjectSceneTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadFresh("Game", 60));
        players = Game::PlayerManager::Instance();
        ASSERT_NE(players, nullptr);
        hero = players->Player.get();
        ASSERT_NE(hero, nullptr);
        rig = Game::CameraManager::Instance();
        ASSERT_NE(rig, nullptr);
    }

    // A 300 kg crate sliding into the hero's back at 12 m/s, without gravity.
    void ThrowCrate() {
        Engine::SceneObject* crate = world->Create("Crate");
        crate->SetLayer(Engine::Layers::NameToLayer("BigDynamic"));
        crate->transform().SetPosition(hero->transform().position() + Vector3(0, 1, -2.5f));
        crate->AddComponent<Engine::BoxCollider>()->size = Vector3(0.8f, 0.8f, 0.8f);
        auto* body = crate->AddComponent<Engine::Rigidbody>();
        body->mass = 300.f;
        body->useGravity = false;
        body->SetVelocity(Vector3(0, 0, 12));
        for (int i = 0; i < 60 && hero->gameObject().activeSelf(); ++i)
            world->Step(1);
        // Out of the way once it has done its work.
        world->scene().Destroy(crate);
    }
    Game::RagdollWakeUper* WakeUper() const {
        Engine::SceneObject* ragdoll = hero->CurrentRagdoll();
        return ragdoll ? ragdoll->GetComponentInChildren<Game::RagdollWakeUper>(true) : nullptr;
    }
    std::string ConfigMode() const {
        const Game::CameraMode* mode = rig->GetCurrentCameraMode();
        return mode && mode->config ? mode->config->GetCurrentMode() : "";
    }

    Game::PlayerManager* players = nullptr;
    Game::Player* hero = nullptr;
    Game::CameraManager* rig = nullptr;
};

TEST_F(GameSceneRagdoll, AKnockedDownHeroLiesAsHisRagdollWithTheCameraOnItsHipsAndGetsUp) {
    // The hidden ragdoll the player manager made from the hero's template at start-up.
    Engine::SceneObject* own = players->PlayerRagdoll();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own, players->DefaultRagdollInstance());
    EXPECT_FALSE(own->activeSelf());

    ThrowCrate();
    ASSERT_FALSE(hero->gameObject().activeSelf()) << "knocked down";
    EXPECT_EQ(hero->CurrentRagdoll(), own);
    EXPECT_LT(hero->Health.Current, hero->Health.Max);
    ASSERT_NE(WakeUper(), nullptr);
    EXPECT_EQ(rig->CameraTarget.get(), &hero->GetRagdollHips()->gameObject());
    EXPECT_EQ(rig->GetCurrentCameraMode()->Type(), Game::CameraModes::Type::ThirdPersonBig);
    EXPECT_EQ(ConfigMode(), "Ragdoll");

    // Lying, getting up, standing: within eight seconds.
    Vector3 lay(0.f);
    for (int i = 0; i < 8 * 60 && !hero->gameObject().activeSelf(); ++i) {
        if (Engine::Transform* hips = hero->GetRagdollHips()) lay = hips->position();
        world->Step(1);
    }
    ASSERT_TRUE(hero->gameObject().activeSelf()) << "he got up";
    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(hero->CurrentRagdoll(), nullptr);
    EXPECT_FALSE(own->activeSelf()) << "kept hidden for the next fall";
    const Vector3 at = hero->transform().position();
    EXPECT_NEAR(at.x, lay.x, 0.5f);
    EXPECT_NEAR(at.z, lay.z, 0.5f);
    EXPECT_NEAR(Engine::Math::Angle(hero->transform().up(), Vector3(0, 1, 0)), 0.f, 0.1f);
    EXPECT_EQ(rig->CameraTarget.get(), &hero->gameObject());
    EXPECT_EQ(rig->GetCurrentCameraMode()->Type(), Game::CameraModes::Type::ThirdPersonBig);
    EXPECT_EQ(ConfigMode(), "Default");
    // And he walks on: the next step moves him as before.
    world->Step(60);
    EXPECT_TRUE(hero->gameObject().activeSelf());
    EXPECT_EQ(world->log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(GameSceneRagdoll, AHeroKilledWhileLyingStaysDownWithTheDeadCameraCirclingHim) {
    ThrowCrate();
    ASSERT_FALSE(hero->gameObject().activeSelf());
    Engine::Transform* hips = hero->GetRagdollHips();
    ASSERT_NE(hips, nullptr);
    auto* head = hero->CurrentRagdoll()
                     ->transform()
                     .FindDeep("head")
                     ->gameObject()
                     .GetComponent<Game::RagdollDamageReciever>();
    ASSERT_NE(head, nullptr);
    head->OnHit(Game::DamageType::Bullet, nullptr, 1000.f, head->transform().position(), Vector3(1, 0, 0));
    EXPECT_TRUE(hero->IsDead());
    EXPECT_EQ(WakeUper(), nullptr) << "the episode is over";
    ASSERT_NE(hero->CurrentRagdoll(), nullptr) << "he lies where he fell";
    EXPECT_EQ(rig->GetCurrentCameraMode()->Type(), Game::CameraModes::Type::Dead);
    EXPECT_EQ(rig->CameraTarget.get(), &hips->gameObject());

    // While the screen fades to black (the game scene fades over 100 frames) the dead camera has the body
    // to itself; the death sequence revives the hero once the screen is black.
    world->Step(20);
    const Vector3 f0 = rig->RigCamera->transform().forward();
    world->Step(60);
    const Vector3 f1 = rig->RigCamera->transform().forward();
    const float turned = std::fabs(std::atan2(f1.x, f1.z) - std::atan2(f0.x, f0.z));
    EXPECT_GT(turned, 0.1f) << "it circles the body";
    EXPECT_LT(f1.y, -0.3f) << "looking down at it";
    // The rig has its dead camera: a dead hero's step no longer reports a missing mode.
    EXPECT_EQ(world->log.Count(Engine::LogLevel::Error), 0);
}

} // namespace
