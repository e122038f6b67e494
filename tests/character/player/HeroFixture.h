#pragma once
// A hero standing on a ground box: body with capsule, rigid body, animation controller (no animator, so
// its Move leaves the ground flag to the test), surface sensor, a weapon holder the test arms, a camera
// rig whose modes record the configurations asked for, an input table the test presses, and managers
// that write down what the hero asks of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/effects/EffectManager.h"
#include "camera/input/InputManager.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/AnimationController.h"
#include "character/body/RagdollWakeUper.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerDieManager.h"
#include "character/player/PlayerManager.h"
#include "character/player/PlayerTypes.h"
#include "combat/WeaponHolder.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Layers.h"
#include "npc/EntityRegistry.h"
#include "progression/StatBar.h"
#include "tests/support/Harness.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/hud/DangerIndicator.h"

namespace PlayerTest {

using Engine::Vector3;
using MoveState = Game::Player::MoveState;

// The HeroRig constructor gives these numbers their layer names. Tests that build contacts use the
// constants while game code can look layers up by name, so both must describe the same layers.
constexpr int kCharacterLayer = 9;
constexpr int kBigDynamicLayer = 10;
constexpr int kSmallDynamicLayer = 11;

// Makes itself the current registry for as long as it lives. It counts calls and keeps no
// reference to the entities, so it does not care when they are destroyed.
struct Registry : Game::IEntityRegistry {
    int deaths = 0, registrations = 0, heroes = 0;
    Registry() { SetInstance(this); }
    ~Registry() override { ClearInstance(this); }
    void Register(Game::HitEntity&) override { ++registrations; }
    void OnDeath(Game::HitEntity&) override { ++deaths; }
    void RegisterPlayer(Game::Player&) override { ++heroes; }
};

class RecordingMode : public Game::CameraMode {
public:
    // A plain field and not a fixed answer, so that one class can serve as both the walking camera
    // and the dead camera.
    Game::CameraModes::Type kind = Game::CameraModes::Type::ThirdPerson;
    // Keeps each request in order, repeats included; LastConfig reads the end of the walking
    // mode's list.
    std::vector<std::string> configs;
    int resets = 0;

    Game::CameraModes::Type Type() const override { return kind; }
    void SetCameraConfigMode(const std::string& name) override { configs.push_back(name); }
    void Reset() override { ++resets; }
};

// The override does not call the base, so a death is counted and the real sequence does not start.
struct DeathSequence : Game::PlayerDieManager {
    int started = 0;
    void OnPlayerDie() override { ++started; }
};

// Replaces the death in a car with a counter. The rest is the real manager, and tests seat the
// hero by setting its inVehicle field.
struct Interactions : Game::PlayerInteractionsManager {
    int diedInCar = 0;
    void DieInCar() override { ++diedInCar; }
};

// The hero finds this on his own object as a weapon holder. The fields are the answers it gives,
// so a test arms the hero by changing them; attacks have no effect.
struct FakeWeapons : Engine::Component, Game::Weapons::IWeaponHolder {
    VANTAGE_COMPONENT("TestPlayerWeapons")
public:
    Game::Weapons::WeaponArchetype archetype = Game::Weapons::WeaponArchetype::Melee;
    Game::RangedAttackState rangedState = Game::RangedAttackState::None;
    Game::MeleeAttackState meleeState = Game::MeleeAttackState::None;
    bool energy = false;
    int ammoTexts = 0;

    Game::Weapons::WeaponArchetype CurrentArchetype() const override { return archetype; }
    std::string CurrentWeaponName() const override { return "Fists"; }
    bool CurrentIsOnCooldown() const override { return false; }
    Game::Weapons::RangedWeaponType CurrentRangedType() const override {
        return Game::Weapons::RangedWeaponType::None;
    }
    int CurrentAmmoCount() const override { return 0; }
    Game::Weapons::AmmoTypes CurrentAmmoType() const override { return Game::Weapons::AmmoTypes::None; }
    Game::RangedAttackState CurrentRangedAttackState() const override { return rangedState; }
    Game::Weapons::MeleeWeaponType CurrentMeleeType() const override {
        return Game::Weapons::MeleeWeaponType::Hand;
    }
    Game::MeleeAttackState CurrentMeleeAttackState() const override { return meleeState; }
    void Attack() override {}
    void Attack(Game::HitEntity*) override {}
    void Attack(const Vector3&) override {}
    // Reports success but leaves archetype as it was. A test that needs another weapon in hand
    // sets the field itself.
    bool ActivateWeaponByType(Game::Weapons::WeaponArchetype) override { return true; }
    void ActivateFists() override {}
    void CheckReloadOnWakeUp() override {}
    bool CurrentUsesEnergyAmmo() const override { return energy; }
    // Counts requests to redraw the ammo text, which lets a test see how often the hero asks for
    // it.
    void UpdateAmmoText() override { ++ammoTexts; }
};

// Reports whatever water and ground the test says.
struct ScriptedSensor : Game::SurfaceSensor {
    VANTAGE_COMPONENT("TestScriptedSensor")
public:
    bool inWater = false;
    bool aboveWater = false;
    float water = defaultSurfaceHeight;
    float ground = 0.f;

    // Copies the scripted fields into the inherited ones on the sensor's own physics step. A value
    // a test changes is therefore unknown to the hero until this has run, or until CheckSurface is
    // called directly.
    void OnPhysicsStep() override { CheckSurface(); }
    void CheckSurface() override {
        // Ground is reported in every case, even over water; a test varies just its height.
        currSurfaceStatePack.AboveGround = true;
        currSurfaceStatePack.InWater = inWater;
        currSurfaceStatePack.AboveWater = aboveWater;
        waterHeight = water;
        groundHeight = ground;
    }
};

struct BlinkingBar : Game::StatBar {
    VANTAGE_COMPONENT("TestBlinkingBar")
public:
    int blinks = 0;
    // Counts and draws nothing, so no display needs to be set up behind the bar.
    void Blink(const Engine::Color&) override { ++blinks; }
};

struct HeroRig {
    // Members are destroyed in reverse order of declaration, so standing above the world keeps the
    // registry alive while the world's entities go away and may still report to it.
    Registry registry; // outlives the world
    Engine::Testing::World w;
    // This and the pointers below do not own anything; the objects belong to the world. Some stay
    // null in certain setups, as deaths does when recordDeaths is false.
    Game::Player* hero = nullptr;
    Game::AnimationController* anim = nullptr;
    ScriptedSensor* sensor = nullptr;
    FakeWeapons* weapons = nullptr;
    Engine::Rigidbody* body = nullptr;
    Game::InputManager* input = nullptr;
    Game::CameraManager* cameras = nullptr;
    RecordingMode* walkMode = nullptr;
    RecordingMode* deadMode = nullptr;
    Game::EffectManager* effects = nullptr;
    Game::ControlsPanelManager* panels = nullptr;
    Game::DangerIndicator* danger = nullptr;
    DeathSequence* deaths = nullptr;
    Interactions* interactions = nullptr;
    Game::PlayerManager* players = nullptr;
    Engine::SceneObject* ragdollTemplate = nullptr;
    // Stays pressed over any number of steps until Hold replaces it or Release empties it. Release
    // leaves the stick alone, so a test that moved the stick has to centre it itself.
    std::vector<Game::InputType> held;
    Engine::Vector2 stick{0.f};

    // Without recordDeaths the hero's death goes to whatever death manager the test puts in.
    explicit HeroRig(bool recordDeaths = true) {
        // The layer names come before the components, so that a lookup by name made while one of
        // them wakes finds its layer.
        Engine::Layers::SetName(kCharacterLayer, "Character");
        Engine::Layers::SetName(kBigDynamicLayer, "BigDynamic");
        Engine::Layers::SetName(kSmallDynamicLayer, "SmallDynamic");
        Game::RegisterPlayerTypes();
        w.Create("Pool")->AddComponent<Game::PoolManager>();
        // Before the camera rig, whose modes would otherwise make a desktop-bound input manager.
        input = w.Create("Input")->AddComponent<Game::InputManager>();
        BuildCameraRig();
        effects = w.Create("Effects")->AddComponent<Game::EffectManager>();
        panels = w.Create("Panels")->AddComponent<Game::ControlsPanelManager>();
        danger = w.Create("Danger")->AddComponent<Game::DangerIndicator>();
        if (recordDeaths) deaths = w.Create("Deaths")->AddComponent<DeathSequence>();
        interactions = w.Create("Interactions")->AddComponent<Interactions>();

        ragdollTemplate = w.templates().Add("test/HeroRagdoll", [](Engine::SceneObject& root) {
            // The names form the path metarig/hips, by which the knock-down test finds the part
            // the camera should follow. Renaming either object breaks that lookup.
            Engine::SceneObject* metarig = root.scene().CreateObject("metarig", &root);
            Engine::SceneObject* hips = root.scene().CreateObject("hips", metarig);
            hips->AddComponent<Engine::SphereCollider>()->radius = 0.2f;
            hips->AddComponent<Engine::Rigidbody>();
        });
        Engine::SceneObject* wakeUper = w.templates().Add(
            "test/HeroWakeUper", [](Engine::SceneObject& root) { root.AddComponent<Game::RagdollWakeUper>(); });

        Engine::SceneObject* ground = w.Create("Ground");
        // The box is 1 high and centred at -0.5, so its top is at height 0, exactly where the
        // hero's origin is placed.
        ground->transform().SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<Engine::BoxCollider>()->size = Vector3(50, 1, 50);

        Engine::SceneObject* o = w.Create("Hero");
        // Stays inactive until the ragdoll, stats, sensor and model are in place. Components added
        // to an active object would wake one by one and find the later ones missing.
        o->SetActive(false);
        o->SetLayer(kCharacterLayer);
        o->transform().SetPosition(Vector3(0, 0, 0));
        auto* capsule = o->AddComponent<Engine::CapsuleCollider>();
        // Height 2 around a centre at 1 spans 0 to 2, so the bottom of the capsule is at the
        // hero's origin and touches the ground.
        capsule->height = 2.f;
        capsule->radius = 0.4f;
        capsule->center = Vector3(0, 1, 0);
        body = o->AddComponent<Engine::Rigidbody>();
        // A kinematic body is not moved by gravity or contacts, so the hero stays where a test
        // puts him unless his own code moves him.
        body->isKinematic = true;
        body->mass = 75.f;
        weapons = o->AddComponent<FakeWeapons>();
        hero = o->AddComponent<Game::Player>();
        hero->Ragdoll = ragdollTemplate;
        hero->RagdollWakeUper = wakeUper;
        // Fixed values, so that results can be worked out by hand: the stamina tests subtract
        // their costs from a full 100.
        hero->stats.upgradeValues = {
            {Game::StatsList::Health, {200.f}, 0},
            {Game::StatsList::Stamina, {100.f}, 0},
            {Game::StatsList::SuperFlySprintStaminaCost, {0.8f}, 0},
        };
        Engine::SceneObject* sensorObject = w.Create("Sensor", o);
        sensor = sensorObject->AddComponent<ScriptedSensor>();
        anim = o->AddComponent<Game::AnimationController>();
        Engine::SceneObject* model = w.Create("Model", o);
        w.Create("Hips", model);
        hero->SetRootModel(model);
        o->SetActive(true);

        // Player and DefaulPlayer start as the same hero. A test for a switched-in model replaces
        // the second one afterwards.
        players = w.Create("Players")->AddComponent<Game::PlayerManager>();
        players->Player = hero;
        players->DefaulPlayer = hero;

        // Runs after the managers, the camera rig and the activation, since this is where the hero
        // may reach for them.
        hero->Initialization(true);
        anim->AnimOnGround = true;
        // One step lets the first-frame work happen here and not in the test. Clearing the log
        // after it means that entries a test finds are its own.
        StepOnce();
        w.log.Clear();
    }

    void BuildCameraRig() {
        Engine::SceneObject* root = w.Create("GameCamera");
        walkMode = w.Create("Walk", root)->AddComponent<RecordingMode>();
        deadMode = w.Create("Dead", root)->AddComponent<RecordingMode>();
        deadMode->kind = Game::CameraModes::Type::Dead;
        Engine::SceneObject* o = w.Create("CameraManager", root);
        // The manager is switched on after its start mode is set and both modes exist, so it can
        // begin in the walking mode as soon as it wakes.
        o->SetActive(false);
        o->AddComponent<Engine::Camera>();
        cameras = o->AddComponent<Game::CameraManager>();
        cameras->ActivateModeOnStart = walkMode;
        o->SetActive(true);
    }

    // Physics steps with the held buttons and the stick pressed in each.
    void StepOnce(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // All slots are invalidated first, so a button let go since the last step no longer
            // counts as pressed. Move is then made valid in each step, even with the stick at
            // zero.
            for (Game::Input& slot : input->inputs) slot.Valid = false;
            for (Game::InputType t : held) Set(t, true);
            input->inputs[static_cast<size_t>(Game::InputType::Move)].Valid = true;
            input->inputs[static_cast<size_t>(Game::InputType::Move)].Value = stick;
            w.StepPhysics(1);
        }
    }
    void Hold(std::vector<Game::InputType> buttons) { held = std::move(buttons); }
    void Release() { held.clear(); }

    // Writes one slot directly. StepOnce clears the slots before each step, so a button that has
    // to last through a step belongs in held.
    void Set(Game::InputType t, bool value) {
        Game::Input& slot = input->inputs[static_cast<size_t>(t)];
        slot.Valid = true;
        slot.Value = value;
    }

    // Game time passes with the hero's step running; fly toggles and refill delays count it.
    void Wait(float seconds) { StepOnce(static_cast<int>(seconds / Engine::Clock::kDefaultFixedStep + 0.5f)); }

    float Stamina() const { return hero->stats.stamina.Current; }
    // Gives an empty string when the walking camera has not been asked for a configuration yet.
    std::string LastConfig() const { return walkMode->configs.empty() ? "" : walkMode->configs.back(); }
    int SubPanel() const { return panels->CurrentSubPanel(Game::ControlsType::Character); }
};

} // namespace PlayerTest
