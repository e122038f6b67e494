#pragma once
// The hero's real ragdoll and wake-up templates on a ground slab: a character (an NPC's status or the
// hero) falls, its ragdoll lies on its back or its chest, and the wake-up object under its hips starts
// the episode. Layers are named as the game names them.
#include <gtest/gtest.h>

#include <string>

#include "camera/modes/CameraModeTypes.h"
#include "character/body/HumanTypes.h"
#include "character/body/RagdollDamageReciever.h"
#include "character/body/RagdollStatus.h"
#include "character/body/RagdollWakeUper.h"
#include "character/player/Player.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjectCopy.h"
#include "npc/HumanoidStatusNPC.h"
#include "tests/support/Harness.h"

namespace RagdollTest {

using Engine::Vector3;

constexpr int kWaterLayer = 4;
constexpr int kBigDynamicLayer = 10;
constexpr int kVehicleLayer = 11;
constexpr int kGroundLayer = 13;
constexpr int kStaticLayer = 14;
constexpr int kSmallDynamicLayer = 16;

struct RagdollRig {
    Engine::Testing::World w;
    Game::PoolManager* pool = nullptr;
    Engine::SceneObject* ragdollTemplate = nullptr;
    Engine::SceneObject* wakeUperTemplate = nullptr;
    Engine::SceneObject* character = nullptr;
    Game::HitEntity* entity = nullptr;
    Engine::SceneObject* ragdoll = nullptr;
    Game::RagdollWakeUper* wakeUper = nullptr;
    Game::RagdollStatus* status = nullptr;

    RagdollRig() {
        for (auto [layer, name] :
             {std::pair{kWaterLayer, "Water"}, std::pair{9, "Character"},
              std::pair{kBigDynamicLayer, "BigDynamic"}, std::pair{kVehicleLayer, "Vehicle"},
              std::pair{kGroundLayer, "Ground"}, std::pair{kStaticLayer, "SimpleStaticObject"},
              std::pair{15, "ComplexStaticObject"}, std::pair{kSmallDynamicLayer, "SmallDynamic"}})
            Engine::Layers::SetName(layer, name);
        Game::RegisterHumanTypes();
        Game::RegisterCameraModeTypes();
        pool = w.Create("Pool")->AddComponent<Game::PoolManager>();
        ragdollTemplate = w.templates().Load("character/HeroRagdoll");
        wakeUperTemplate = w.templates().Load("character/HeroRagdollWakeUper");
        Engine::SceneObject* ground = w.Create("Ground");
        ground->SetLayer(kGroundLayer);
        ground->transform().SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<Engine::BoxCollider>()->size = Vector3(60, 1, 60);
    }

    // The character of type T falls; its ragdoll lies stretched out just above the ground along -z,
    // on its back or face down, and the episode starts with the character's health.
    template <class T> T* Fall(bool onBack, float health = 100.f) {
        character = w.Create("Character");
        T* body = character->AddComponent<T>();
        entity = body;
        body->Health.Setup(health, health);
        character->SetActive(false);
        ragdoll = pool->GetFromPool(*ragdollTemplate, Vector3(0, 0.13f, 0),
                                    Engine::Math::Euler(onBack ? -90.f : 90.f, 0, 0));
        Engine::SceneObject* wake = pool->GetFromPool(*wakeUperTemplate);
        wake->transform().SetParent(Hips(), false);
        wake->transform().SetLocalPosition(Vector3(0.f));
        wakeUper = wake->GetComponent<Game::RagdollWakeUper>();
        status = wake->GetComponent<Game::RagdollStatus>();
        wakeUper->Init(*character, health, health, body->Defence, body->Faction);
        w.StepPhysics(1); // the receivers' first frame
        return body;
    }
    // Steps until the ragdoll lies still enough to get up, at most `seconds`.
    bool SettleUntilGettingUp(float seconds = 6.f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            if (wakeUper->CurrentState != Game::RagdollState::Ragdolled) return true;
            w.Step(1);
        }
        return wakeUper->CurrentState != Game::RagdollState::Ragdolled;
    }

    Engine::Transform* Bone(const std::string& name) const { return ragdoll->transform().FindDeep(name); }
    Engine::Transform* Hips() const { return Bone("hips"); }
    Engine::Rigidbody* Body(const std::string& name) const {
        return Bone(name)->gameObject().GetComponent<Engine::Rigidbody>();
    }
    Game::RagdollDamageReciever* Receiver(const std::string& bone) const {
        return Bone(bone)->gameObject().GetComponent<Game::RagdollDamageReciever>();
    }
    // Every bone of the ragdoll still, so that a push shows alone.
    void StopBones() {
        for (Engine::Rigidbody* body : ragdoll->GetComponentsInChildren<Engine::Rigidbody>(true)) {
            body->SetVelocity(Vector3(0.f));
            body->SetAngularVelocity(Vector3(0.f));
        }
    }
};

} // namespace RagdollTest
