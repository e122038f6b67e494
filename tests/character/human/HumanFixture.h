/*
 * Builds a complete small scene in one constructor and leaves it settled, so a test can change a
 * field, call the body and read the outcome. The body's calls to the outside end up as text in the
 * journal or as counters and names in the fakes, while health, ragdoll and position are read from
 * the real objects. Assembly order matters: layers and templates come first, the body is put
 * together while inactive, then activated, initialized and stepped once. The journal's lines are
 * emptied last, so what a test finds there comes from its own actions.
 */
#pragma once
// A humanoid body standing on a ground box, with its animation controller and surface sensor, a hero
// named by the player manager, the pool, a ragdoll template whose bones match the body's model, and
// journals standing in for the alarms, pickups, hit effects and the weapon controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/animation/AnimationController.h"
#include "character/body/Human.h"
#include "character/body/RagdollWakeUper.h"
#include "character/player/PlayerManager.h"
#include "combat/HitEffectEmitter.h"
#include "combat/WeaponHolder.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Layers.h"
#include "npc/OverallAlarm.h"
#include "progression/PickupDropper.h"
#include "tests/support/Harness.h"

namespace HumanTest {

using Engine::Vector3;

constexpr int kCharacterLayer = 9;
constexpr int kBigDynamicLayer = 10;

// Keeps the calls as text in the order they arrive, so a test can check sequence as well as
// content. Pickups also add a point, alarms and effects do not, so an index into points matches
// the same index in lines just as long as pickups come first.
struct Journal : Game::IOverallAlarm, Game::IPickupDropper, Game::Weapons::IHitEffectEmitter {
    std::vector<std::string> lines;
    std::vector<Vector3> points;

    // Each interface has its own current instance, so the journal has to register three times and
    // withdraw three times. The destructor passes itself, which keeps a finished test from leaving
    // a dangling journal behind.
    Journal() {
        IOverallAlarm::SetInstance(this);
        IPickupDropper::SetInstance(this);
        IHitEffectEmitter::SetInstance(this);
    }
    ~Journal() override {
        IOverallAlarm::ClearInstance(this);
        IPickupDropper::ClearInstance(this);
        IHitEffectEmitter::ClearInstance(this);
    }
    void OverallAlarm(Game::HitEntity*, Game::HitEntity*, const Vector3&, float range) override {
        // The cast drops the fraction, so a range of 20.9 would also read "alarm 20".
        lines.push_back("alarm " + std::to_string(static_cast<int>(range)));
    }
    void GenerateMoneyOnPoint(const Vector3& p) override {
        lines.push_back("money");
        points.push_back(p);
    }
    void GenerateHealthPackOnPoint(const Vector3& p, Game::HealthPackType t) override {
        // Enum values are written as their numbers, negative ones included, which is how "health
        // -1" comes about.
        lines.push_back("health " + std::to_string(static_cast<int>(t)));
        points.push_back(p);
    }
    void GenerateBulletsOnPoint(const Vector3& p, Game::Weapons::AmmoTypes t) override {
        lines.push_back("ammo " + std::to_string(static_cast<int>(t)));
        points.push_back(p);
    }
    void EmitHitEffect(const std::string& key, const Vector3&, const Vector3&, bool critical) override {
        // The suffix is part of the line, so comparing with the bare key also proves that the hit
        // was not critical.
        lines.push_back("effect " + key + (critical ? " critical" : ""));
    }
};

// A weapon controller whose weapon in hand is whatever the test says.
struct FakeWeapons : Engine::Component, Game::Weapons::IWeaponHolder {
    VANTAGE_COMPONENT("TestFakeWeapons")
public:
    // The defaults describe bare fists ready to strike: no cooldown and a next blow of PunchLeft1.
    // Tests overwrite the fields directly, and the getters return them unchanged.
    Game::Weapons::WeaponArchetype archetype = Game::Weapons::WeaponArchetype::Melee;
    std::string name = "Fists";
    bool cooldown = false;
    Game::Weapons::RangedWeaponType rangedType = Game::Weapons::RangedWeaponType::None;
    int ammo = 0;
    Game::Weapons::AmmoTypes ammoType = Game::Weapons::AmmoTypes::None;
    Game::RangedAttackState rangedState = Game::RangedAttackState::Idle;
    Game::Weapons::MeleeWeaponType meleeType = Game::Weapons::MeleeWeaponType::Hand;
    Game::MeleeAttackState meleeState = Game::MeleeAttackState::PunchLeft1;
    int fistsActivations = 0;

    Game::Weapons::WeaponArchetype CurrentArchetype() const override { return archetype; }
    std::string CurrentWeaponName() const override { return name; }
    bool CurrentIsOnCooldown() const override { return cooldown; }
    Game::Weapons::RangedWeaponType CurrentRangedType() const override { return rangedType; }
    int CurrentAmmoCount() const override { return ammo; }
    Game::Weapons::AmmoTypes CurrentAmmoType() const override { return ammoType; }
    Game::RangedAttackState CurrentRangedAttackState() const override { return rangedState; }
    Game::Weapons::MeleeWeaponType CurrentMeleeType() const override { return meleeType; }
    Game::MeleeAttackState CurrentMeleeAttackState() const override { return meleeState; }
    void Attack() override {}
    void Attack(Game::HitEntity*) override {}
    void Attack(const Vector3&) override {}
    // Reports success but switches nothing; the archetype stays what the test set.
    bool ActivateWeaponByType(Game::Weapons::WeaponArchetype) override { return true; }
    // Changes the name along with the count, so code that looks at the name sees fists from then
    // on. The archetype is left alone.
    void ActivateFists() override {
        ++fistsActivations;
        name = "Fists";
    }
    void CheckReloadOnWakeUp() override {}
};

// The body with its step and splash plays written down instead of mixed.
struct Body : Game::Human {
    VANTAGE_COMPONENT("TestBody")
public:
    std::vector<std::string> plays;
    // Notes the name and starts nothing on the audio source. A clip that is started without
    // passing through here must be checked on the source itself.
    void PlayStepSound(const std::shared_ptr<Engine::AudioClip>& clip) override {
        plays.push_back(clip->name());
    }
};

// The pointers are views into objects created through the world and own nothing, so they must not
// be used once the rig is gone.
struct HumanRig {
    Journal journal; // outlives the world
    Engine::Testing::World w;
    Game::PoolManager* pool = nullptr;
    Game::PlayerManager* players = nullptr;
    Game::Player* hero = nullptr;
    Body* body = nullptr;
    Game::AnimationController* anim = nullptr;
    Game::SurfaceSensor* sensor = nullptr;
    FakeWeapons* weapons = nullptr;
    Engine::SceneObject* model = nullptr;
    Engine::SceneObject* ragdollTemplate = nullptr;
    Engine::SceneObject* wakeUperTemplate = nullptr;

    HumanRig() {
        Engine::Layers::SetName(kCharacterLayer, "Character");
        Engine::Layers::SetName(kBigDynamicLayer, "BigDynamic");
        pool = w.Create("Pool")->AddComponent<Game::PoolManager>();

        // The nesting Hips, then Spine repeats the model's below, so one path such as "Hips/Spine"
        // finds the matching bone in both. Both bones carry a rigidbody, so a push can be measured
        // on either.
        ragdollTemplate = w.templates().Add("test/Ragdoll", [](Engine::SceneObject& root) {
            Engine::SceneObject* hips = root.scene().CreateObject("Hips", &root);
            hips->AddComponent<Engine::SphereCollider>()->radius = 0.2f;
            hips->AddComponent<Engine::Rigidbody>();
            Engine::SceneObject* spine = root.scene().CreateObject("Spine", hips);
            spine->AddComponent<Engine::SphereCollider>()->radius = 0.15f;
            spine->AddComponent<Engine::Rigidbody>();
        });
        wakeUperTemplate = w.templates().Add(
            "test/WakeUper", [](Engine::SceneObject& root) { root.AddComponent<Game::RagdollWakeUper>(); });

        Engine::SceneObject* heroObject = w.Create("Hero");
        // The ground reaches 25 m from the origin, so at 100 m the hero is well clear of the body
        // and of anything thrown at it.
        heroObject->transform().SetPosition(Vector3(100, 0, 0));
        hero = heroObject->AddComponent<Game::Player>();
        hero->Ragdoll = ragdollTemplate;
        players = w.Create("Players")->AddComponent<Game::PlayerManager>();
        players->Player = hero;

        Engine::SceneObject* ground = w.Create("Ground");
        // One metre thick and centred at -0.5, the box has its top at y = 0.
        ground->transform().SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<Engine::BoxCollider>()->size = Vector3(50, 1, 50);

        Engine::SceneObject* o = w.Create("Body");
        // Kept inactive until its collider, sensor, wake-up template and model are in place, so
        // activation meets a finished body.
        o->SetActive(false);
        o->SetLayer(kCharacterLayer);
        // The capsule is 2 m high, so a centre at y = 1 puts its lower end right on the ground.
        o->transform().SetPosition(Vector3(0, 1, 0));
        auto* capsule = o->AddComponent<Engine::CapsuleCollider>();
        capsule->height = 2.f;
        capsule->radius = 0.4f;
        // Kinematic, so neither gravity nor an impact moves the body; a changed position comes
        // from a test or from the body's own code.
        o->AddComponent<Engine::Rigidbody>()->isKinematic = true;
        weapons = o->AddComponent<FakeWeapons>();
        body = o->AddComponent<Body>();
        body->RagdollWakeUper = wakeUperTemplate;
        Engine::SceneObject* sensorObject = w.Create("Sensor", o);
        sensor = sensorObject->AddComponent<Game::SurfaceSensor>();
        // The mask has one bit per layer: 1 is bit 0, while the body on layer 9 would need bit 512
        // and is therefore not taken for ground.
        sensor->SurfaceLayerMask = 1u; // the ground box's layer
        anim = o->AddComponent<Game::AnimationController>();
        model = w.Create("Model", o);
        Engine::SceneObject* hips = w.Create("Hips", model);
        // The template's bones have no offsets of their own, so these make a copied pose
        // distinguishable from an untouched one.
        hips->transform().SetLocalPosition(Vector3(0, 0.1f, 0));
        w.Create("Spine", hips)->transform().SetLocalPosition(Vector3(0, 0.4f, 0));
        body->SetRootModel(model);
        o->SetActive(true);
        body->Initialization(true);
        // Gives the sensor a step to notice the ground before a test asks about it.
        w.StepPhysics(1);
        journal.lines.clear();
    }

    Engine::SceneObject* Ragdoll() const { return body->CurrentRagdoll(); }
    // Needs both halves: a ragdoll exists and the body is switched off. A death that leaves a
    // ragdoll counts too, and clearing the ragdoll turns this false even while the body is still
    // inactive.
    bool KnockedDown() const { return Ragdoll() && !body->gameObject().activeSelf(); }
};

} // namespace HumanTest
