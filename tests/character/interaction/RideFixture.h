#pragma once
// The drive course loaded in-process: the real hero, the interactions manager with its buttons, the camera
// rig with its driving mode, and a sedan parked beside the hero on a straight course.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/AnimationController.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "tests/support/ProjectScene.h"
#include "vehicles/DrivableCar.h"
#include "vehicles/VehicleStatus.h"

namespace RideTest {

using Engine::Vector3;

class Ride : public Vantage::Testing::ProjectSceneTest {
protected:
    void SetUp() override {
        // Long enough for the hero's sensor to report the car and the choice to offer it.
        ASSERT_NO_FATAL_FAILURE(LoadFresh("DriveCourse", 30));
        hero = Game::PlayerManager::Instance()->Player.get();
        interactions = Game::PlayerInteractionsManager::Instance();
        Engine::SceneObject* sedan = world->scene().Find("Sedan");
        ASSERT_TRUE(hero && interactions && sedan);
        car = sedan->GetComponent<Game::Vehicle::DrivableCar>();
        ASSERT_NE(car, nullptr);
        anim = hero->AnimController();
    }

    void Seconds(float s) { world->Step(static_cast<int>(s * 60.f + 0.5f)); }
    // The get-in button's action, then frames until he sits (at most `limit` seconds).
    bool GetIn(float limit = 6.f) {
        interactions->GetIntoVehicle();
        for (int i = 0; i < static_cast<int>(limit * 60.f) && !interactions->sitInVehicle; ++i)
            world->Step(1);
        return interactions->sitInVehicle;
    }
    // Seated, and past the tweak and the pull, so that every exit is possible.
    void Seated() {
        ASSERT_TRUE(GetIn());
        Seconds(4.f);
        ASSERT_TRUE(interactions->IsPossibleGetOut());
    }
    Engine::Rigidbody* Body() const { return car->MainRigidbody(); }
    // The car moving forward at `speed` m/s at the moment of the exit.
    void Moving(float speed) { Body()->SetVelocity(car->transform().forward() * speed); }
    std::string CameraMode() const {
        Game::CameraManager* rig = Game::CameraManager::Instance();
        Game::CameraMode* mode = rig ? rig->GetCurrentCameraMode() : nullptr;
        return mode ? Game::CameraModes::ToString(mode->Type()) : "";
    }
    bool Shown(const Engine::Ref<Engine::SceneObject>& button) const {
        const Engine::SceneObject* b = button.get();
        return b && b->activeInHierarchy();
    }

    Game::Player* hero = nullptr;
    Game::PlayerInteractionsManager* interactions = nullptr;
    Game::Vehicle::DrivableCar* car = nullptr;
    Game::AnimationController* anim = nullptr;
};

} // namespace RideTest
