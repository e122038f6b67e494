#pragma once
// A hero body on a ground slab: capsule, dynamic rigid body, the hero animator and a surface sensor,
// with a driver that hands the controller its input every physics step.
#include "character/animation/AnimationController.h"
#include "character/animation/AnimationControllerTypes.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "character/player/PlayerTypes.h"
#include "combat/WeaponComponentTypes.h"
#include "core/pool/PoolManager.h"
#include "engine/animation/HumanBone.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"
#include "tests/support/Harness.h"

namespace AnimTest {

using Engine::Vector3;
using Input = Game::AnimationController::Input;

struct Driver : Engine::Component {
    VANTAGE_COMPONENT("TestAnimDriver")
public:
    Game::AnimationController* anim = nullptr;
    Input input;
    bool on = false;
    void OnPhysicsStep() override {
        if (on && anim) anim->Move(input);
    }
};

constexpr int kBodyLayer = 8;
constexpr uint32_t kGroundMask = 1u; // the default layer the slabs sit on

struct HeroRig {
    Engine::Testing::World w;
    Engine::SceneObject* body = nullptr;
    Engine::Rigidbody* rb = nullptr;
    Engine::CapsuleCollider* capsule = nullptr;
    Engine::Animator* animator = nullptr;
    Game::SurfaceSensor* sensor = nullptr;
    Game::Player* player = nullptr;
    Game::AnimationController* anim = nullptr;
    Driver* driver = nullptr;

    explicit HeroRig(bool withPlayer = true, bool withAnimator = true) {
        Game::RegisterAnimationControllerTypes();
        // The hero's controller names the shooting state's behaviour, which comes with the player's types,
        // and the melee states' one, which comes with the weapons.
        Game::RegisterPlayerTypes();
        Game::RegisterWeaponComponentTypes();
        w.Create("Pool")->AddComponent<Game::PoolManager>();
        Engine::SceneObject* ground = w.Create("Ground");
        ground->transform().SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<Engine::BoxCollider>()->size = Vector3(400, 1, 400);

        body = w.Create("Hero");
        body->SetActive(false);
        body->SetLayer(kBodyLayer);
        Engine::BuildHumanoidSkeleton(*body);
        capsule = body->AddComponent<Engine::CapsuleCollider>();
        capsule->height = 1.8f;
        capsule->radius = 0.3f;
        rb = body->AddComponent<Engine::Rigidbody>();
        rb->mass = 70.f;
        rb->constraints = Engine::kFreezeRotation;
        if (withAnimator) {
            animator = body->AddComponent<Engine::Animator>();
            animator->controllerPath = "animation/controllers/Hero.json";
        }
        if (withPlayer) {
            player = body->AddComponent<Game::Player>();
            player->Remote = true; // the driver below hands over the input, not the hero's own step
            w.Create("Players")->AddComponent<Game::PlayerManager>()->Player = player;
        }
        Engine::SceneObject* sensorObject = w.Create("Sensor", body);
        sensorObject->transform().SetLocalPosition(Vector3(0, 0.3f, 0));
        sensor = sensorObject->AddComponent<Game::SurfaceSensor>();
        sensor->SurfaceLayerMask = kGroundMask;
        sensor->CheckingRayLenght = 0.5f;
        anim = body->AddComponent<Game::AnimationController>();
        anim->advancedSettings.GroundLayerMask = kGroundMask;
        driver = body->AddComponent<Driver>();
        driver->anim = anim;
        body->SetActive(true);
        anim->Initialization();
        w.StepPhysics(2);
    }

    // Steps with the driver handing over `input` every physics step.
    void Run(const Input& input, int steps) {
        driver->input = input;
        driver->on = true;
        w.StepPhysics(steps);
    }
    // Stands still on the ground long enough to pass the jump repeat delay.
    void Settle() { Run(Idle(), 30); }
    // No movement, looking far ahead of the body.
    Input Idle() const {
        Input in;
        in.lookPos = body->transform().position() + body->transform().forward() * 100.f;
        return in;
    }
    float Now() const { return static_cast<float>(Engine::Time::time()); }
};

inline Input Moving(const Vector3& camMove, bool sprint = false) {
    Input in;
    in.camMove = camMove;
    in.inputMove = Vector3(camMove.x, camMove.z, 0);
    in.sprint = sprint;
    in.lookPos = camMove * 100.f + Vector3(0, 1, 0);
    return in;
}

} // namespace AnimTest
