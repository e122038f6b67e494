/*
 * Builds a small playable world around the real vehicle templates and records what the vehicles
 * report to the rest of the game. The constructor resets the global state, registers types and
 * layers, and then creates ground, pool, sounds, hero and managers, so a test can spawn a car at
 * once. A test typically spawns from the pool, seats the hero, advances the physics and then reads
 * the car, the journal or the playing clips. The current input and the journal's three instances
 * are global, so a test should keep one such world at a time. Destruction runs the other way round
 * and ends with a second reset.
 */
#pragma once
// The real vehicle templates in a test world of their own: the project's layers and component types, a
// wide ground on the terrain layer, the pool, a hero the interactions manager knows, the input layer, and
// journals standing in for the game-event bus, the faction manager and the hit effects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ProjectSettings.h"
#include "character/factions/FactionReports.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "combat/HitEffectEmitter.h"
#include "core/Settings.h"
#include "core/audio/PointSoundManager.h"
#include "core/pool/PoolManager.h"
#include "core/profile/BaseProfile.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Layers.h"
#include "quests/VehicleEvents.h"
#include "tests/support/Harness.h"
#include "vehicles/CarController.h"
#include "vehicles/DrivableCar.h"
#include "vehicles/SimpleWheelController.h"
#include "vehicles/VehicleStatus.h"

namespace VehicleTest {

using Engine::Vector3;
namespace Math = Engine::Math;

// One object answers for three interfaces and only notes each call, so tests can check reports
// without the systems that would normally receive them.
struct Journal : Game::IVehicleEvents, Game::IFactionReports, Game::Weapons::IHitEffectEmitter {
    std::vector<std::string> lines;
    // One entry per hit effect, so the size is the number of effects and each value tells whether
    // that hit was critical.
    std::vector<bool> critical;
    // Plain pointers that own nothing; they may be followed only while the victim still exists in
    // the world.
    std::vector<Game::HitEntity*> attacked;
    int crimes = 0;

    Journal() {
        IVehicleEvents::SetInstance(this);
        IFactionReports::SetInstance(this);
        IHitEffectEmitter::SetInstance(this);
    }
    // Each instance is cleared with this journal's own address, matching the three registrations
    // in the constructor.
    ~Journal() override {
        IVehicleEvents::ClearInstance(this);
        IFactionReports::ClearInstance(this);
        IHitEffectEmitter::ClearInstance(this);
    }
    void GetIntoVehicleEvent(Game::Vehicle::DrivableVehicle& v) override {
        lines.push_back("in " + v.gameObject().name());
    }
    void GetOutVehicleEvent(Game::Vehicle::DrivableVehicle& v) override {
        lines.push_back("out " + v.gameObject().name());
    }
    void VehicleDrawingEvent(Game::Vehicle::DrivableVehicle& v) override {
        lines.push_back("drowning " + v.gameObject().name());
    }
    void CommitedACrime() override { ++crimes; }
    void PlayerAttackHuman(Game::HitEntity* victim) override { attacked.push_back(victim); }
    void EmitHitEffect(const std::string&, const Vector3&, const Vector3&, bool isCritical) override {
        critical.push_back(isCritical);
    }
    // Compares whole lines, so the kind of event and the object's name must both match: "in X"
    // does not count "out X".
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines)
            n += l == line ? 1 : 0;
        return n;
    }
};

class VehicleWorld {
public:
    // Members are destroyed in reverse order, so being declared first keeps the journal registered
    // while the world goes down and vehicles may still report to it.
    Journal journal; // outlives the world
    std::unique_ptr<Engine::Testing::World> world;
    Engine::InputState input;
    // These pointers refer to objects and components created in the world. The fixture does not
    // delete them, and they are dead once the world is reset.
    Game::PoolManager* pool = nullptr;
    Game::PlayerManager* players = nullptr;
    Game::PlayerInteractionsManager* interactions = nullptr;
    Game::Player* hero = nullptr;
    Game::PointSoundManager* sounds = nullptr;
    Engine::SceneObject* ground = nullptr;
    // One clip per impact kind, so a played sound tells its kind.
    static constexpr const char* kCarHitClip = "audio/car_hit.wav";
    static constexpr const char* kCarHitHumanClip = "audio/hit.wav";
    static constexpr const char* kCarHitCarClip = "audio/klaxon.wav";
    static constexpr const char* kStrongCarHitClip = "audio/explosion.wav";
    static constexpr const char* kExplosionClip = "audio/landing.wav";

    // Without a hero the managers are still created, but both the hero pointer and the player
    // manager's Player stay null. Tests that call Drive need the hero.
    explicit VehicleWorld(bool withHero = true) {
        Game::BaseProfile::ResetState();
        Game::ResetSettings();
        world = std::make_unique<Engine::Testing::World>();
        // Types and project settings come before the first layer lookup and the first template,
        // which depend on them.
        Vantage::RegisterAllTypes();
        Vantage::LoadProjectSettings();
        Engine::Input::SetCurrent(&input);
        ground = world->Create("Ground");
        ground->SetLayer(Engine::Layers::NameToLayer("Ground"));
        // The box is 1 m high and centred at -0.5, so its top lies at height 0 and test positions
        // can be read as heights above the ground. It reaches 2000 m to each side.
        ground->transform().SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<Engine::BoxCollider>()->size = Vector3(4000, 1, 4000);
        pool = world->Create("Pool")->AddComponent<Game::PoolManager>();
        // The sound template must not play by itself: Playing() counts sources that are running,
        // and a source started on creation could be taken for an impact sound.
        Engine::SceneObject* player =
            world->templates().Add("test/PointSound", [](Engine::SceneObject& root) {
                root.AddComponent<Engine::AudioSource>()->playOnAwake = false;
            });
        Engine::SceneObject* soundsObject = world->Create("PointSounds");
        // Kept inactive until the template and the clip list are filled in, so the manager does
        // not start with an empty list.
        soundsObject->SetActive(false);
        sounds = soundsObject->AddComponent<Game::PointSoundManager>();
        sounds->pointSound = player;
        // The asset path serves as the entry's name and as the path to load, which is why
        // Playing() can be compared with the constants above.
        auto clip = [](const char* name, Game::TypeOfSound type) {
            Game::PointSoundManager::AudioClipConfig c;
            c.name = name;
            c.type = type;
            c.clip = Engine::Resources::Load<Engine::AudioClip>(name);
            return c;
        };
        sounds->AudioClips = {clip(kCarHitClip, Game::TypeOfSound::CarHit),
                              clip(kCarHitHumanClip, Game::TypeOfSound::CarHitHuman),
                              clip(kCarHitCarClip, Game::TypeOfSound::CarHitCar),
                              clip(kStrongCarHitClip, Game::TypeOfSound::StrongCarHit),
                              clip(kExplosionClip, Game::TypeOfSound::Explosion)};
        soundsObject->SetActive(true);
        if (withHero) {
            Engine::SceneObject* heroObject = world->Create("Hero");
            heroObject->SetTag("Player");
            // Far from the origin, about 424 m, so that the hero is not in the way of cars and
            // obstacles the tests place there.
            heroObject->transform().SetPosition(Vector3(-300, 0, -300));
            hero = heroObject->AddComponent<Game::Player>();
            hero->Faction = Game::Faction::Player;
        }
        Engine::SceneObject* managers = world->Create("Players");
        players = managers->AddComponent<Game::PlayerManager>();
        players->Player = hero;
        interactions = managers->AddComponent<Game::PlayerInteractionsManager>();
        world->StepPhysics(1);
    }
    // The order matters: the input is detached while it still exists, the world goes while the
    // journal still listens, and the global state is reset last so that nothing in the world can
    // change it afterwards.
    ~VehicleWorld() {
        Engine::Input::SetCurrent(nullptr);
        world.reset();
        Game::BaseProfile::ResetState();
        Game::ResetSettings();
    }

    Engine::Scene& scene() { return world->scene(); }
    Engine::SceneObject* Template(const std::string& path) { return world->templates().Load(path); }

    // A car's origin is at its wheels' centre height; `at` is where it stands on the ground.
    static float OriginHeight(const Engine::SceneObject& car) {
        // With a wheel radius of 0.35 m, a car to stand at height 0 gets its origin at 0.35. A
        // vehicle without a wheel collider gets 0 and is placed exactly at the given point.
        const auto* wheel = car.GetComponentInChildren<Engine::WheelCollider>(true);
        return wheel ? wheel->radius : 0.f;
    }
    // The height is read from the template, before the instance exists. The path must name a
    // loadable template. The result is null if the pool gives nothing or the object is not a
    // DrivableCar.
    Game::Vehicle::DrivableCar* Spawn(const std::string& path, const Vector3& at, float yaw = 0.f) {
        Engine::SceneObject* t = Template(path);
        Engine::SceneObject* car =
            pool->GetFromPool(*t, at + Vector3(0, OriginHeight(*t), 0), Math::Euler(0, yaw, 0));
        return car ? car->GetComponent<Game::Vehicle::DrivableCar>() : nullptr;
    }
    // The hero gets in as the interactions manager seats him (his side comes later).
    Game::Vehicle::CarController* Drive(Game::Vehicle::DrivableCar& car) {
        // The manager is told about the car before Drive is called, so code that asks it during
        // boarding already sees the hero seated. The result is null if the controller is of
        // another type. CurrentDriver is not set here.
        interactions->LastDrivableVehicle = &car.gameObject();
        interactions->inVehicle = true;
        interactions->sitInVehicle = true;
        car.Drive(hero);
        return dynamic_cast<Game::Vehicle::CarController*>(car.Controller());
    }
    void GetOut(Game::Vehicle::DrivableCar& car) {
        // The flags go first here as well, so the car is left in a state where the manager no
        // longer counts the hero as seated.
        interactions->inVehicle = false;
        interactions->sitInVehicle = false;
        car.GetOut();
    }
    void Axes(float throttle, float steer) {
        Engine::Input::SetAxis("Vertical", throttle);
        Engine::Input::SetAxis("Horizontal", steer);
    }
    void Steps(int n) { world->StepPhysics(n); }
    // Every error line logged so far, for a failure message.
    std::string Errors() const {
        std::string out;
        for (const Engine::LogEntry& e : world->log.Entries())
            if (e.level == Engine::LogLevel::Error) out += e.message + " (" + e.context + ")\n";
        return out;
    }
    // The clips the point sounds are playing now, by asset path.
    std::vector<std::string> Playing() {
        // Filtering by object name keeps other sources, such as a car's engine, out of the result.
        // A clip played by two sources appears twice.
        std::vector<std::string> out;
        for (Engine::AudioSource* a : scene().FindObjectsOfType<Engine::AudioSource>())
            if (a->isPlaying() && a->clip && a->gameObject().name().find("PointSound") != std::string::npos)
                out.push_back(a->clip->name());
        return out;
    }
    void Seconds(float s) {
        // Rounds to the nearest whole step. With a step of 0.02 s, 2.1 s becomes 105 steps;
        // without the added 0.5, a quotient of 104.99 would lose one.
        world->StepPhysics(static_cast<int>(s / world->clock().fixedDeltaTime() + 0.5f));
    }
    float Now() const { return static_cast<float>(world->clock().fixedTime()); }
};

} // namespace VehicleTest
