/*
 * Builds the small city that the NPC tests run in, from the layer names and component types up to
 * the pool, the factions and the ground. The constructor prepares everything that loading a
 * template relies on, so Npc can be called at once, while Hero is a separate step for tests that
 * need one. NPCs come out of the shared pool and go back to it, so a test's pointer may refer to a
 * switched-off object after a death or a return. The world member owns all objects; the pointers
 * kept here only refer to them.
 */
#pragma once
// The city's NPC templates on a ground slab: the pool, the faction table of the game, the entity
// registry, and a hero when a test wants one. Layers are named as the game names them.
#include <gtest/gtest.h>

#include <string>

#include "camera/modes/CameraModeTypes.h"
#include "character/body/HumanTypes.h"
#include "character/factions/FactionsManager.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "character/player/PlayerTypes.h"
#include "combat/WeaponComponentTypes.h"
#include "core/sectors/SectorTypes.h"
#include "world/WorldTypes.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjectCopy.h"
#include "npc/BaseNPC.h"
#include "npc/EntityManager.h"
#include "npc/HumanoidStatusNPC.h"
#include "npc/NpcTypes.h"
#include "tests/support/Harness.h"

namespace NpcTest {

using Engine::Vector3;

// These numbers must stay in step with the names given in the constructor, which uses the same
// constants, and with the sight mask built in Hero.
constexpr int kCharacterLayer = 9;
constexpr int kBigDynamicLayer = 10;
constexpr int kGroundLayer = 13;
constexpr int kStaticLayer = 14;

struct NpcWorld {
    Engine::Testing::World w;
    Game::PoolManager* pool = nullptr;
    Game::FactionsManager* factions = nullptr;
    Game::Player* hero = nullptr;

    NpcWorld() {
        // The names come first, so that everything created below already finds its layers by name.
        for (auto [layer, name] :
             {std::pair{4, "Water"}, std::pair{8, "Player"}, std::pair{kCharacterLayer, "Character"},
              std::pair{kBigDynamicLayer, "BigDynamic"}, std::pair{11, "Vehicle"}, std::pair{12, "Ragdoll"},
              std::pair{kGroundLayer, "Ground"}, std::pair{kStaticLayer, "SimpleStaticObject"},
              std::pair{15, "ComplexStaticObject"}, std::pair{16, "SmallDynamic"}})
            Engine::Layers::SetName(layer, name);
        // The component types have to be registered before the first template is loaded, which
        // happens a few lines below for the factions.
        Game::RegisterHumanTypes();
        Game::RegisterCameraModeTypes();
        Game::RegisterPlayerTypes();
        Game::RegisterNpcTypes();
        Game::RegisterWeaponComponentTypes();
        Game::RegisterSectorTypes();
        Game::RegisterWorldTypes();
        pool = w.Create("Pool")->AddComponent<Game::PoolManager>();
        factions = Engine::Instantiate(w.scene(), *w.templates().Load("core/Factions"))
                       ->GetComponent<Game::FactionsManager>();
        Engine::SceneObject* ground = w.Create("Ground");
        ground->SetLayer(kGroundLayer);
        // The slab is 1 thick with its centre at -0.5, so its top is at height 0, where the tests
        // place their NPCs. It reaches 100 from the origin along x and z.
        ground->transform().SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<Engine::BoxCollider>()->size = Vector3(200, 1, 200);
    }

    // A bare hero the NPCs can see, fight and flee from.
    Game::Player* Hero(Vector3 at) {
        // Each call creates the managers again, so call this once per world. They are made before
        // the hero because he is handed to the player manager at the end.
        w.Create("Players")->AddComponent<Game::PlayerManager>();
        w.Create("Interactions")->AddComponent<Game::PlayerInteractionsManager>();
        Engine::SceneObject* h = w.Create("Hero");
        h->SetTag("Player");
        h->SetLayer(8);
        h->transform().SetPosition(at);
        auto* capsule = h->AddComponent<Engine::CapsuleCollider>();
        capsule->height = 1.8f;
        capsule->radius = 0.3f;
        // Half the height of 1.8, so the capsule stands on the hero's position instead of sinking
        // into the ground.
        capsule->center = Vector3(0, 0.9f, 0);
        hero = h->AddComponent<Game::Player>();
        hero->Faction = Game::Faction::Player;
        // NPCs aim 1.4 above the hero's feet, inside the capsule, rather than at the ground he
        // stands on.
        hero->SetNPCShootVectorOffset(Vector3(0, 1.4f, 0));
        hero->Initialization(true);
        // Comes after the set-up so that these values stand; a test that wants a weak hero calls
        // Setup again afterwards.
        hero->Health.Setup(100.f, 100.f);
        Game::EntityManager::Instance().RegisterPlayer(*hero);
        Game::PlayerManager::Instance()->Player = hero;
        // Layers 13, 14 and 15: the ground and the two kinds of static objects. Characters on
        // layer 9 are left out.
        Game::PlayerManager::Instance()->PlayerSignlineMask = (1u << kGroundLayer) | (1u << kStaticLayer) | (1u << 15);
        return hero;
    }

    // One of the city's NPCs ("npc/GangPistol", ...) taken from the pool at the point, facing +z.
    Game::HumanoidNPC* Npc(const std::string& templateName, Vector3 at, float yaw = 0.f) {
        Engine::SceneObject* t = w.templates().Load(templateName);
        Engine::SceneObject* o = pool->GetFromPool(*t, at, Engine::Math::Euler(0, yaw, 0));
        // Null when the pool gives nothing or the template has no HumanoidNPC, so a test should
        // assert the result before using it.
        return o ? o->GetComponent<Game::HumanoidNPC>() : nullptr;
    }

    static Game::HumanoidStatusNPC& Status(Game::BaseNPC& npc) {
        // The NPC's status has to be a HumanoidStatusNPC; the cast is dereferenced without a
        // check, which suits only the humanoid templates.
        return *dynamic_cast<Game::HumanoidStatusNPC*>(npc.StatusNpc.get());
    }

    // A wall between two points on the static layer.
    Engine::SceneObject* Wall(Vector3 at, Vector3 size) {
        // The first argument is the wall's centre and the second its full size: at (0, 1, 5) with
        // size (4, 2, 1) it covers x from -2 to 2, y from 0 to 2 and z from 4.5 to 5.5. Its layer
        // is in the hero's sight mask.
        Engine::SceneObject* wall = w.Create("Wall");
        wall->SetLayer(kStaticLayer);
        wall->transform().SetPosition(at);
        wall->AddComponent<Engine::BoxCollider>()->size = size;
        return wall;
    }
};

} // namespace NpcTest
