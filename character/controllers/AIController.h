#pragma once
// Drives a humanoid body from the camera input table in the top-down styles: walks a navigation-mesh
// path to a clicked (or stick-chosen) point and attacks the enemy found at the click. The game's own
// camera set-up never fills the slots it reads, so it acts only in scenes built for those styles.
#include "camera/input/InputFilter.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Engine {
class NavMeshAgent;
}

namespace Game {

class AnimationController;
class HitEntity;
class Human;
class InputManager;

class AIController : public Engine::Component {
    VANTAGE_COMPONENT("AIController")
public:
    float AttackDistance = 5.f;
    float TargetChangeTolerance = 1.f;
    float Speed = 100.f; // kept for scene data; nothing reads it
    float TargetLookOffset = 1.4f;

    Engine::Vector3 targetPos{0.f};
    Engine::Ref<HitEntity> enemyTarget;
    bool attackEnemy = false;
    bool stickMove = false;

    // Switches the controller and its agent; the destination becomes the body's own position.
    void Activate(bool status);
    void SetTarget(const Engine::Vector3& point);
    Engine::Vector3 SmoothVelocityVector(const Engine::Vector3& v);

    void OnCreate() override;
    void OnFrame() override;

    template <class B> static void Describe(B& t) {
        t.Field("AttackDistance", &AIController::AttackDistance);
        t.Field("TargetChangeTolerance", &AIController::TargetChangeTolerance);
        t.Field("Speed", &AIController::Speed);
        t.Field("TargetLookOffset", &AIController::TargetLookOffset);
    }

private:
    void ReadInput();
    void FollowEnemy();

    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<AnimationController> animController;
    Engine::Ref<Human> human;
    InputManager* inputManager = nullptr;
    InputFilter velocityFilter{10, 1.f};
};

} // namespace Game
