// The input-driven dummy and AI controllers: the dummy walks only for the camera modes it knows, with
// walking, sprinting and aiming as the camera slots say; the AI controller's destination and enemy.
#include <gtest/gtest.h>

#include "camera/config/ThirdPersonConfigBIG.h"
#include "camera/input/InputManager.h"
#include "character/body/HitEntity.h"
#include "character/controllers/AIController.h"
#include "character/controllers/DummyPlayer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/camera/manager/RigFixture.h"

namespace Game::Testing {
namespace {

using T = CameraModes::Type;
using Engine::Vector3;

// Gives the tests a third-person camera mode and an input manager they can fill by hand. The
// controllers are then driven by calling their step and frame methods directly.
class Controllers : public Rig {
protected:
    // The mode is added before Build, and the input manager is fetched once a frame has run.
    // Placing the camera after that frame overwrites whatever the frame did to it.
    void SetUp() override {
        Rig::SetUp();
        modes = {AddMode(T::ThirdPerson, "ThirdPerson")};
        Build();
        w.Step(1);
        // The camera looks along +z from behind the dummy.
        camera->transform().SetPositionAndRotation({0, 2, -5}, Engine::Math::Identity());
        inputs = InputManager::Instance();
        inputs->IsValid = true;
    }
    void Slot(InputType type, InputValue value) {
        Input& slot = inputs->GetInputArray()[static_cast<size_t>(type)];
        slot.Valid = true;
        slot.Value = value;
    }
    // OnStart is called by hand, since the tests call OnPhysicsStep without running the world.
    DummyPlayer* Dummy() {
        auto* d = w.Create("Dummy")->AddComponent<DummyPlayer>();
        d->OnStart();
        return d;
    }
    InputManager* inputs = nullptr;
};

TEST_F(Controllers, TheDummyWalksWithTheCameraAndWalkingHalvesBelowTheSprint) {
    struct Case {
        const char* what;
        bool walk, sprint, aim;
        float step;
        const char* configMode;
    };
    // One physics step covers 0.1, or 0.15 when sprinting. Walking wins over sprinting and halves
    // the plain step to 0.05, with the config at Default; aiming changes the config but not the
    // pace.
    const Case cases[] = {{"plain", false, false, false, 0.1f, "Default"},
                          {"sprint", false, true, false, 0.15f, "Sprint"},
                          {"walk and sprint", true, true, false, 0.05f, "Default"},
                          {"aim", false, false, true, 0.1f, "Aim"}};
    auto* cfg = w.Create("cfg", &modes[0]->gameObject())->AddComponent<ThirdPersonConfigBIG>();
    modes[0]->config = cfg;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inputs->ResetInputArray();
        Slot(InputType::Move, Engine::Vector2(0, 1));
        Slot(InputType::Sprint, c.sprint);
        Slot(InputType::Walk, c.walk);
        Slot(InputType::Aim, c.aim);
        // A new dummy starts at the origin, so its z after one step is the length of that step.
        DummyPlayer* d = Dummy();
        d->OnPhysicsStep();
        EXPECT_NEAR(d->transform().position().z, c.step, 1e-5f);
        EXPECT_NEAR(d->transform().forward().z, 1.f, 1e-5f);
        EXPECT_EQ(cfg->GetCurrentMode(), c.configMode);
    }
}

TEST_F(Controllers, TheDummyStandsForTheGamesOwnCameraModeAndWithoutValidInput) {
    // Move is pressed throughout, so the camera mode alone holds the dummy in the first half. The
    // mode then goes back to ThirdPerson, which leaves IsValid as the one cause in the second.
    modes[0]->kind = T::ThirdPersonBig;
    Slot(InputType::Move, Engine::Vector2(0, 1));
    DummyPlayer* d = Dummy();
    d->OnPhysicsStep();
    EXPECT_EQ(d->transform().position(), Vector3(0.f));
    modes[0]->kind = T::ThirdPerson;
    inputs->IsValid = false;
    d->OnPhysicsStep();
    EXPECT_EQ(d->transform().position(), Vector3(0.f));
}

TEST_F(Controllers, AClickNearTheDestinationKeepsItAndADeadEnemyIsDropped) {
    Engine::SceneObject* body = w.Create("Walker");
    body->AddComponent<Engine::NavMeshAgent>();
    auto* ai = body->AddComponent<AIController>();
    ai->SetTarget(Vector3(5, 0, 0));
    EXPECT_EQ(ai->targetPos, Vector3(5, 0, 0));
    // The distance is measured from the destination being kept: 5.9 is 0.9 away and is ignored,
    // while 6.5 is 1.5 away and replaces it.
    ai->SetTarget(Vector3(5.9f, 0, 0));
    EXPECT_EQ(ai->targetPos, Vector3(5, 0, 0)) << "within the tolerance";
    ai->SetTarget(Vector3(6.5f, 0, 0));
    EXPECT_EQ(ai->targetPos, Vector3(6.5f, 0, 0));

    Engine::SceneObject* foe = w.Create("Foe");
    foe->transform().SetPosition({2, 0, 0});
    auto* enemy = foe->AddComponent<HitEntity>();
    ai->enemyTarget = enemy;
    ai->OnFrame();
    EXPECT_TRUE(ai->attackEnemy) << "2 m is within the attack distance";
    // The death is noticed on the next frame, which drops the enemy, the attack flag and the
    // agent's path together, so the walker does not carry on towards the body.
    enemy->Dead = true;
    ai->OnFrame();
    EXPECT_EQ(ai->enemyTarget.get(), nullptr);
    EXPECT_FALSE(ai->attackEnemy);
    EXPECT_FALSE(body->GetComponent<Engine::NavMeshAgent>()->hasPath());
}

} // namespace
} // namespace Game::Testing
