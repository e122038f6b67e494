// One frame of the shooting range with a hundred pistols, each held by its own shooter and aimed at its
// own target dummy: with the triggers held (ten shots a second per gun, every shot a tracer, a muzzle
// flash, a cast and a hit effect on the dummy) and with the same guns, shooters and dummies idle. The
// firing run reports the extra milliseconds per frame and its time as a multiple of the idle run's. The
// game's step only: drawing is timed by the render benchmarks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "app/ProjectSettings.h"
#include "character/body/HitEntity.h"
#include "combat/RangedWeapon.h"
#include "core/audio/PointSoundManager.h"
#include "core/pool/PoolManager.h"
#include "engine/persist/Paths.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

namespace {

using Engine::Vector3;
using Game::Weapons::RangedWeapon;

constexpr int kGuns = 100;
constexpr float kFrame = 1.f / 60.f;
constexpr float kShotsPerSecond = 10.f;
double gIdleMilliseconds = 0.0;

struct Shooter {
    Game::HitEntity* owner = nullptr;
    RangedWeapon* gun = nullptr;
    Game::HitEntity* victim = nullptr;
};

// A row of shooters behind the hero's back, facing a row of dummies 12 m further on, 0.8 m apart, so no
// shot crosses another's line and none meets the range's own dummies.
std::vector<Shooter> Populate(Engine::Runtime& rt) {
    std::vector<Shooter> shooters;
    const Engine::SceneObject* pistol = rt.templates().Load("weapons/Pistol");
    const Engine::SceneObject* dummy = rt.templates().Load("world/TargetDummy");
    if (!pistol || !dummy) return shooters;
    for (int i = 0; i < kGuns; ++i) {
        const float x = (static_cast<float>(i) - kGuns / 2.f) * 0.8f;
        Engine::SceneObject* body = rt.scene().CreateObject("BenchShooter");
        body->transform().SetPositionAndRotation({x, 1.2f, -3.f}, Engine::Math::Euler(0, 180, 0));
        auto* owner = body->AddComponent<Game::HitEntity>();
        owner->Faction = Game::Faction::Police;
        Engine::SceneObject* gunObject = Engine::Instantiate(*pistol, Vector3(x, 1.4f, -3.3f),
                                                             Engine::Math::Euler(0, 180, 0), &body->transform());
        Engine::SceneObject* target =
            Engine::Instantiate(*dummy, Vector3(x, 0.9f, -15.f), Engine::Math::Identity());
        auto* gun = gunObject->GetComponent<RangedWeapon>();
        auto* victim = target->GetComponent<Game::HitEntity>();
        if (!gun || !victim) continue;
        shooters.push_back({owner, gun, victim});
    }
    return shooters;
}

void Arm(std::vector<Shooter>& shooters) {
    for (Shooter& s : shooters) {
        RangedWeapon& gun = *s.gun;
        gun.Init(s.owner);
        // Polled once a frame: half a frame short of the interval, so a shot is never a frame late.
        gun.AttackDelay = 1.f / kShotsPerSecond - kFrame / 2.f;
        gun.IsFiniteAmmo = false;
        gun.AmmoCartridgeCapacity = 1 << 20;
        gun.SetAmmoInCartridgeCount(gun.AmmoCartridgeCapacity);
        // A scratch per shot keeps the dummies standing for the whole run; the hit still shows its effect.
        gun.Damage = 0.001f;
        gun.InflictDamageEvent = [](Game::Weapons::Weapon& w, Game::HitEntity* owner, Game::HitEntity* hit,
                                    const Vector3& position, const Vector3& direction, float defence) {
            if (hit) hit->OnHit(w.WeaponDamageType, owner, w.Damage, position, direction, defence, false);
        };
    }
}

void Gunfire(benchmark::State& state, bool firing) {
    Engine::Log::SetConsoleEnabled(false);
    const auto profile = std::filesystem::temp_directory_path() / "vantage-bench-combat";
    std::filesystem::remove_all(profile);
    std::filesystem::create_directories(profile);
    Engine::Paths::SetProfileFolder(profile);
    {
        Engine::Runtime rt;
        Vantage::RegisterAllTypes();
        Vantage::LoadProjectSettings();
        if (!rt.scenes().LoadSceneNow("WeaponsRange")) {
            state.SkipWithError("the range scene did not load");
            return;
        }
        // A thousand hits a second keep more hit sounds playing than the game's pool of them holds.
        if (Game::PointSoundManager* sounds = Game::PointSoundManager::Instance(); sounds && sounds->SamplePointSound3D) {
            Game::PoolManager::PoolConfig config;
            config.Prefab = sounds->SamplePointSound3D.get();
            config.InitialCount = 0;
            config.MaximumCount = 1000;
            Game::PoolManager::Instance().InitCustomConfig(config);
        }
        std::vector<Shooter> shooters = Populate(rt);
        if (shooters.size() != static_cast<size_t>(kGuns)) {
            state.SkipWithError("the pistol or the dummy template did not load");
            return;
        }
        rt.Step(kFrame);
        Arm(shooters);
        // The guns start a frame apart, as a crowd's would, so the shots spread over the frames.
        int frame = 0;
        auto pull = [&] {
            if (!firing) return;
            for (size_t i = 0; i < shooters.size(); ++i)
                if (static_cast<int>(i % 6) <= frame) shooters[i].gun->Attack(shooters[i].owner, shooters[i].victim);
        };
        // Long enough for every effect pool to reach its working size.
        for (; frame < 120; ++frame) {
            pull();
            rt.Step(kFrame);
        }
        int cartridges = 0;
        for (const Shooter& s : shooters) cartridges += s.gun->AmmoInCartridgeCount();
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            pull();
            rt.Step(kFrame);
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                          static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        int hits = 0;
        for (const Shooter& s : shooters) {
            hits += s.victim->Health.Current < s.victim->Health.Max ? 1 : 0;
            cartridges -= s.gun->AmmoInCartridgeCount();
        }
        const double seconds = static_cast<double>(state.iterations()) * kFrame;
        state.counters["shots_per_gun_second"] = seconds > 0.0 ? cartridges / seconds / static_cast<double>(kGuns) : 0.0;
        state.counters["guns"] = static_cast<double>(shooters.size());
        state.counters["dummies_hit"] = hits;
        if (!firing) {
            gIdleMilliseconds = ms;
        } else if (gIdleMilliseconds > 0.0) {
            state.counters["extra_ms"] = ms - gIdleMilliseconds;
            state.counters["of_idle"] = ms / gIdleMilliseconds;
        }
    }
    Engine::Paths::SetProfileFolder({});
    std::filesystem::remove_all(profile);
}

void BM_RangeIdle(benchmark::State& state) { Gunfire(state, false); }
void BM_RangeHundredGunsFiring(benchmark::State& state) { Gunfire(state, true); }
BENCHMARK(BM_RangeIdle)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_RangeHundredGunsFiring)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
