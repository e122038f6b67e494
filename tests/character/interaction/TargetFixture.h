/*
 * Sets up and tears down the scene the targeting tests run in. The TargetWorld constructor
 * registers the profile types, forgets stored settings and names the layers, then creates the
 * camera, HUD and factions before the targeting manager, which is handed pointers to them and gets
 * one step to start. A test then places colliders with Box and Body, adds a shooter with Owner,
 * and steps the world before casting. The destructor waits for the profile writer before it clears
 * the scene and forgets the settings, so a value stored by one test does not reach the next.
 */
#pragma once
// A camera at the origin looking along +z over a HUD with the crosshair and its resting point in the
// middle of the screen, a faction table, and a targeting manager over them. Bodies are boxes on the
// "Character" layer, walls on the default layer, vehicles on "Vehicle".
#include <gtest/gtest.h>

#include "character/body/HitEntity.h"
#include "character/factions/FactionsManager.h"
#include "character/interaction/TargetManager.h"
#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/BaseProfileExecutor.h"
#include "core/profile/ProfileTypes.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "tests/support/Harness.h"
#include "vehicles/VehicleDriverSource.h"

namespace TargetTest {

using Engine::Vector2;
using Engine::Vector3;
using Game::Faction;
using Game::TargetType;

constexpr int kCharacterLayer = 9;
constexpr int kVehicleLayer = 11;
// Half of a 1280 by 720 view in each direction, in pixels.
inline const Vector2 kScreenMiddle{640.f, 360.f};

// A vehicle that can be hit and asked for its driver but has none to name. A driver reported for a
// shot at it must therefore have been found by the ray itself.
struct TestVehicleStatus : Game::HitEntity, Game::Vehicle::IVehicleDriverSource {
    VANTAGE_COMPONENT("TargetTestVehicleStatus")
public:
    Game::HitEntity* GetVehicleDriver() const override { return nullptr; }
};

// This state is static and outlives a TargetWorld, so it is reset both before a world is built and
// after it is cleared.
inline void ForgetProfile() {
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
    Game::BaseProfileExecutor::awaken = false;
}

class TargetWorld {
public:
    explicit TargetWorld(bool withCrosshair = true) {
        Game::RegisterProfileTypes();
        ForgetProfile();
        Engine::Layers::SetName(kCharacterLayer, "Character");
        Engine::Layers::SetName(kVehicleLayer, "Vehicle");

        Engine::SceneObject* c = w.Create("Camera");
        c->SetTag("MainCamera");
        camera = c->AddComponent<Engine::Camera>();
        camera->farClipPlane = 400.f;

        Engine::SceneObject* hud = w.Create("HUD");
        hud->AddComponent<Engine::RectTransform>();
        hud->AddComponent<Engine::Canvas>();
        Engine::SceneObject* s = w.Create("CrosshairStart", hud);
        start = s->AddComponent<Engine::RectTransform>();
        start->sizeDelta = {4, 4};
        Engine::SceneObject* x = w.Create("Crosshair", hud);
        x->AddComponent<Engine::RectTransform>()->sizeDelta = {16, 16};
        crosshair = x->AddComponent<Engine::Image>();
        Engine::SceneObject* t = w.Create("AutoAim", hud);
        t->AddComponent<Engine::RectTransform>();
        toggle = t->AddComponent<Engine::Toggle>();

        Engine::SceneObject* f = w.Create("Factions");
        // Inactive while the relation lists are filled, so that the component first becomes active
        // with both in place. The targeting manager below is set up in the same way.
        f->SetActive(false);
        factions = f->AddComponent<Game::FactionsManager>();
        factions->NpcRelationsList = {{Faction::Civilian, Faction::Police, Game::Relations::Friendly},
                                      {Faction::Gang, Faction::Police, Game::Relations::Hostile}};
        factions->PlayerDefaultRelations = {{Faction::Gang, -10.f}};
        f->SetActive(true);

        Engine::SceneObject* m = w.Create("Targets");
        m->SetActive(false);
        targets = m->AddComponent<Game::TargetManager>();
        targets->Camera = camera;
        // Bits 0, 9 and 11, which makes 2561: shots meet walls, bodies and vehicles. The aiming
        // mask is bit 9 alone, 512, so auto-aim passes over walls and vehicles.
        targets->ShootingLayerMask = 1u | (1u << kCharacterLayer) | (1u << kVehicleLayer);
        targets->AimingLayerMask = 1u << kCharacterLayer;
        // When this is skipped the three HUD pointers stay null on the manager, although the HUD
        // objects themselves still exist.
        if (withCrosshair) {
            targets->CrosshairImage = crosshair;
            targets->CrosshairStart = start;
            targets->AutoAimToggle = toggle;
        }
        m->SetActive(true);
        w.Step(1);
    }
    ~TargetWorld() {
        // Comes before the reset, so that no profile write is still running while the state under
        // it is cleared.
        Game::BaseProfile::WaitForWriter();
        w.scene().Clear();
        ForgetProfile();
    }

    // A box of the given size at the point; an entity of the faction on it unless NoneFaction is asked
    // for with entity false.
    Engine::SceneObject* Box(const char* name, Vector3 at, Vector3 size, int layer) {
        Engine::SceneObject* o = w.Create(name);
        o->SetLayer(layer);
        o->transform().SetPosition(at);
        o->AddComponent<Engine::BoxCollider>()->size = size;
        return o;
    }
    // The box is 1 deep and centred on the point, so a body at z = 10.5 shows its front face at z
    // = 10. The faction is set before Initialization runs.
    Game::HitEntity* Body(const char* name, Vector3 at, Faction faction) {
        auto* e = Box(name, at, {1, 2, 1}, kCharacterLayer)->AddComponent<Game::HitEntity>();
        e->Faction = faction;
        e->Initialization(true);
        return e;
    }
    // Has no collider, so a ray cannot hit it. It only lends its faction to a cast.
    Game::HitEntity* Owner(Faction faction) {
        auto* e = w.Create("Owner")->AddComponent<Game::HitEntity>();
        e->Faction = faction;
        return e;
    }
    Vector2 ImagePosition() { return Game::TargetManager::Instance()->CurrCrosshairPosition(); }

    Engine::Testing::World w;
    Engine::Camera* camera = nullptr;
    Engine::RectTransform* start = nullptr;
    Engine::Image* crosshair = nullptr;
    Engine::Toggle* toggle = nullptr;
    Game::FactionsManager* factions = nullptr;
    Game::TargetManager* targets = nullptr;
};

} // namespace TargetTest
