// One frame of the game scene with the hero walking up the avenue and 100 humanoid bodies (rigid body,
// capsule, surface and character sensors, the hero's animator and the locomotion controller) walking
// back and forth in four lanes ahead of him: physics, the bodies' steps, animation and the camera. Beside
// it the same scene with the hero flying up the avenue and his rope drawn to one of the bodies, shot
// again every half second so the spiral's growing and straightening are in the measure too.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/ProjectSettings.h"
#include "bench/support/HumanoidBody.h"
#include "character/animation/AnimationController.h"
#include "character/body/CharacterSensor.h"
#include "character/body/Human.h"
#include "character/player/PlayerManager.h"
#include "character/powers/Rope.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/persist/Paths.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

namespace {

using Engine::Vector3;

constexpr int kBodies = 100;
// Four lanes along the avenue, clear of the trees; 25 bodies each, 6 m apart.
constexpr float kLanes[] = {-7.f, -2.f, 2.f, 7.f};

// Walks its body along +z and back, turning every few seconds, as a stand-in for the NPC brains.
class Walker : public Engine::Component {
    VANTAGE_COMPONENT("BenchWalker")
public:
    Game::AnimationController* anim = nullptr;
    float turnAfter = 4.f;
    float walked = 0.f;
    float direction = 1.f;
    void OnPhysicsStep() override {
        walked += Engine::Time::fixedDeltaTime();
        if (walked > turnAfter) {
            walked = 0.f;
            direction = -direction;
        }
        Game::AnimationController::Input input;
        input.camMove = Vector3(0, 0, direction);
        input.inputMove = Vector3(0, 1, 0);
        input.lookPos = transform().position() + input.camMove * 10.f;
        anim->Move(input);
    }
};

Engine::SceneObject* MakeBody(Engine::Runtime& rt, Engine::SceneObject& model, const Vector3& at, int i) {
    Engine::Scene& scene = rt.scene();
    const Vantage::Bench::HumanoidBody humanoid =
        Vantage::Bench::BuildHumanoidBody(scene, model, "Walker " + std::to_string(i), at);
    Engine::SceneObject* near = scene.CreateObject("CharacterSensor", humanoid.body);
    near->transform().SetLocalPosition(Vector3(0, 0.9f, 0));
    auto* nearTrigger = near->AddComponent<Engine::SphereCollider>();
    nearTrigger->isTrigger = true;
    nearTrigger->radius = 2.5f;
    near->AddComponent<Game::CharacterSensor>();
    auto* walker = humanoid.body->AddComponent<Walker>();
    walker->anim = humanoid.anim;
    walker->turnAfter = 3.f + static_cast<float>(i % 7) * 0.5f;
    Vantage::Bench::StartHumanoidBody(humanoid);
    return humanoid.body;
}

// The hero's way through the scene: on foot, or flying with his rope out.
enum class HeroPowers { Walking, FlyingWithRope };

void HeroCrowd(benchmark::State& state, HeroPowers powers) {
    Engine::Log::SetConsoleEnabled(false);
    const auto profile = std::filesystem::temp_directory_path() / "vantage-bench-crowd";
    std::filesystem::create_directories(profile);
    Engine::Paths::SetProfileFolder(profile);
    {
        Engine::Runtime rt;
        Engine::InputSystem input;
        Vantage::RegisterAllTypes();
        Engine::ComponentType::Register<Walker>();
        Vantage::LoadProjectSettings();
        if (!rt.scenes().LoadSceneNow("Game")) {
            state.SkipWithError("the game scene did not load");
            return;
        }
        Engine::SceneObject* model = rt.templates().Load("character/HumanoidModel");
        Engine::SceneObject* firstBody = nullptr;
        for (int i = 0; i < kBodies; ++i) {
            Engine::SceneObject* body =
                MakeBody(rt, *model, Vector3(kLanes[i % 4], 0.02f, 40.f + static_cast<float>(i / 4) * 6.f), i);
            if (!firstBody) firstBody = body;
        }
        Game::PlayerManager* players = Game::PlayerManager::Instance();
        Game::Player* hero = players ? players->Player.get() : nullptr;
        Game::AnimationController* anim = hero ? hero->GetComponent<Game::AnimationController>() : nullptr;
        RopeNamespace::Rope* rope = anim ? anim->rope.get() : nullptr;
        if (powers == HeroPowers::FlyingWithRope) {
            if (!anim || !rope) {
                state.SkipWithError("the hero has no flight or no rope");
                return;
            }
            hero->defMoveState = Game::Player::MoveState::Fly;
        }
        // The hero goes up the avenue the whole time, as the player's stick would have him.
        Engine::Input::SetAxis("Vertical", 1.f);
        for (int i = 0; i < 60; ++i) rt.Step(1.f / 60.f);
        int frame = 0;
        for (auto _ : state) {
            if (powers == HeroPowers::FlyingWithRope && frame++ % 30 == 0)
                rope->ShootMovingTarget(*firstBody, Vector3(0, 1, 0), anim->ropeExpandTime, anim->ropeStraighteningTime,
                                        false);
            rt.Step(1.f / 60.f);
        }
        state.counters["hero_z"] = hero ? hero->transform().position().z : -1.;
        state.counters["flying"] = anim && anim->GetSuperFlyingState() ? 1 : 0;
        state.counters["rope_drawn"] = rope && rope->RopeEnabled() ? 1 : 0;
        state.counters["bodies"] = kBodies;
    }
    Engine::Paths::SetProfileFolder({});
    std::filesystem::remove_all(profile);
}

void HeroAndHundredBodies(benchmark::State& state) {
    HeroCrowd(state, HeroPowers::Walking);
}

void FlyingHeroWithRopeAndHundredBodies(benchmark::State& state) {
    HeroCrowd(state, HeroPowers::FlyingWithRope);
}

BENCHMARK(HeroAndHundredBodies)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(FlyingHeroWithRopeAndHundredBodies)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
