// One frame of the game scene with 50 of the hero's ragdolls knocked down on the city's avenue, lying and
// settling with their whole episode (status, bone receivers, water sensor, rest test), against the same
// scene with 50 humanoid bodies standing there instead. Every 1.5 s of game time the ragdolls are stood
// up again and knocked over afresh (outside the timing), so the frames measured are those of bodies
// falling and coming to rest, not of bodies asleep.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ProjectSettings.h"
#include "bench/support/HumanoidBody.h"
#include "character/body/Human.h"
#include "character/body/RagdollWakeUper.h"
#include "core/pool/PoolManager.h"
#include "engine/input/InputSystem.h"
#include "engine/persist/Paths.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ObjectCopy.h"
#include "npc/HumanoidStatusNPC.h"

namespace {

using Engine::Vector3;

constexpr int kBodies = 50;
constexpr int kFramesPerFall = 90;

// Ten across the avenue, five deep, 2 m apart, clear of the trees.
Vector3 Spot(int i) {
    return Vector3(-9.f + static_cast<float>(i % 10) * 2.f, 0.f, 20.f + static_cast<float>(i / 10) * 2.5f);
}

// The game scene loaded in a runtime of its own, the log quiet, a scratch profile.
class GameScene {
public:
    GameScene() : profile_(std::filesystem::temp_directory_path() / "vantage-bench-ragdoll") {
        Engine::Log::SetConsoleEnabled(false);
        std::filesystem::create_directories(profile_);
        Engine::Paths::SetProfileFolder(profile_);
        runtime_ = std::make_unique<Engine::Runtime>();
        input_ = std::make_unique<Engine::InputSystem>();
        Vantage::RegisterAllTypes();
        Vantage::LoadProjectSettings();
        loaded_ = runtime_->scenes().LoadSceneNow("Game");
    }
    ~GameScene() {
        input_.reset();
        runtime_.reset();
        Engine::Paths::SetProfileFolder({});
        std::filesystem::remove_all(profile_);
    }
    bool loaded() const { return loaded_; }
    Engine::Runtime& rt() { return *runtime_; }
    void Frame() { runtime_->Step(1.f / 60.f); }

private:
    std::filesystem::path profile_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::InputSystem> input_;
    bool loaded_ = false;
};

// An NPC knocked down as the hero's ragdoll: the pose is the template's, stood at its spot and pushed.
struct Fallen {
    Engine::SceneObject* character = nullptr;
    Game::HumanoidStatusNPC* status = nullptr;
    Engine::SceneObject* ragdoll = nullptr;
    Game::RagdollWakeUper* wakeUper = nullptr;
    std::vector<std::pair<Engine::Transform*, std::pair<Vector3, Engine::Quaternion>>> rest;
};

class Ragdolls {
public:
    explicit Ragdolls(Engine::Runtime& rt) : rt_(rt) {
        ragdollTemplate_ = rt.templates().Load("character/HeroRagdoll");
        wakeUperTemplate_ = rt.templates().Load("character/HeroRagdollWakeUper");
        for (int i = 0; i < kBodies; ++i) {
            Fallen f;
            f.character = rt.scene().CreateObject("Fallen " + std::to_string(i));
            f.status = f.character->AddComponent<Game::HumanoidStatusNPC>();
            f.character->SetActive(false);
            f.ragdoll = Engine::Instantiate(rt.scene(), *ragdollTemplate_);
            Collect(f.ragdoll->transform(), f.rest);
            fallen_.push_back(std::move(f));
        }
    }

    // Everyone stands again at their spot in the rest pose, is pushed, and starts a fresh episode.
    void KnockDown(int round) {
        Game::PoolManager& pool = Game::PoolManager::Instance();
        for (size_t i = 0; i < fallen_.size(); ++i) {
            Fallen& f = fallen_[i];
            if (f.wakeUper) f.wakeUper->DeInitRagdoll(true, false, true);
            f.ragdoll->SetActive(false);
            for (auto& [node, pose] : f.rest) {
                node->SetLocalPosition(pose.first);
                node->SetLocalRotation(pose.second);
            }
            f.ragdoll->transform().SetPositionAndRotation(Spot(static_cast<int>(i)),
                                                          Engine::Math::Identity());
            f.ragdoll->SetActive(true);
            const float angle = static_cast<float>((static_cast<int>(i) * 37 + round * 91) % 360);
            const Vector3 push = Engine::Math::AngleAxis(angle, Engine::Math::Up) * Vector3(0, 0, 4);
            for (Engine::Rigidbody* body : f.ragdoll->GetComponentsInChildren<Engine::Rigidbody>())
                body->SetVelocity(body->gameObject().name() == "chest" ? push : Vector3(0.f));
            Engine::SceneObject* wake = pool.GetFromPool(*wakeUperTemplate_);
            Engine::Transform* hips = Game::Human::FindHipsBone(*f.ragdoll);
            wake->transform().SetParent(hips, false);
            wake->transform().SetLocalPosition(Vector3(0.f));
            f.wakeUper = wake->GetComponent<Game::RagdollWakeUper>();
            f.status->Health.Setup();
            f.status->Dead = false;
            f.wakeUper->Init(*f.character, 100.f, 100.f, f.status->Defence, f.status->Faction);
        }
    }

private:
    static void
    Collect(Engine::Transform& t,
            std::vector<std::pair<Engine::Transform*, std::pair<Vector3, Engine::Quaternion>>>& out) {
        for (Engine::Transform* child : t.children()) {
            out.push_back({child, {child->localPosition(), child->localRotation()}});
            Collect(*child, out);
        }
    }

    Engine::Runtime& rt_;
    Engine::SceneObject* ragdollTemplate_ = nullptr;
    Engine::SceneObject* wakeUperTemplate_ = nullptr;
    std::vector<Fallen> fallen_;
};

void FiftyRagdollsLyingAndSettling(benchmark::State& state) {
    GameScene game;
    if (!game.loaded()) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    Ragdolls ragdolls(game.rt());
    int frame = 0, round = 0;
    ragdolls.KnockDown(round++);
    for (auto _ : state) {
        game.Frame();
        if (++frame % kFramesPerFall == 0) {
            state.PauseTiming();
            ragdolls.KnockDown(round++);
            state.ResumeTiming();
        }
    }
    state.counters["ragdolls"] = kBodies;
}
BENCHMARK(FiftyRagdollsLyingAndSettling)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void FiftyBodiesStanding(benchmark::State& state) {
    GameScene game;
    if (!game.loaded()) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    Engine::SceneObject* model = game.rt().templates().Load("character/HumanoidModel");
    // Standing at their spots, idle, just clear of the ground.
    for (int i = 0; i < kBodies; ++i)
        Vantage::Bench::StartHumanoidBody(Vantage::Bench::BuildHumanoidBody(
            game.rt().scene(), *model, "Standing " + std::to_string(i), Spot(i) + Vector3(0, 0.02f, 0)));
    for (int i = 0; i < 60; ++i)
        game.Frame();
    for (auto _ : state)
        game.Frame();
    state.counters["bodies"] = kBodies;
}
BENCHMARK(FiftyBodiesStanding)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
