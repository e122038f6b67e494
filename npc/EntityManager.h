#pragma once
// The game-wide registry of damageable entities: every entity joins when it is set up, the registry
// records deaths, pays the hero's kill experience and raises the kill event, answers the nearest-entity
// query, keeps the ragdolls that may still get up, and clears the surroundings after the hero dies. A
// plain object made on first use that lives for the rest of the run; it holds weak handles only, so
// scenes may come and go under it.
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "npc/EntityRegistry.h"
#include "npc/OverallAlarm.h"

namespace Game {

class BaseStatusNPC;

class EntityManager : public IEntityRegistry, public IOverallAlarm {
public:
    // Raised for every entity whose last hit came from the hero, friends included.
    Engine::Event<HitEntity*> PlayerKillEvent;

    static EntityManager& Instance();

    // Deaths by the hero's hand, each a kill event whether or not anyone listens; for the run's report.
    int KillsByHero() const { return killsByHero; }

    void Register(HitEntity& enemy) override;
    void RegisterPlayer(Game::Player& player) override;
    void OnDeath(HitEntity& enemy) override;
    void RegisterLivingRagdoll(RagdollStatus& ragdoll) override;
    void UnregisterRagdoll(RagdollStatus& ragdoll) override;

    bool EntityWasKilled(const HitEntity& entity) const;
    bool IsRegistered(const HitEntity& entity) const;
    bool IsLivingRagdoll(const RagdollStatus& ragdoll) const;
    // The registered entity nearest to pos and strictly within radius, skipping objects tagged ignoreTag;
    // of equally near ones the first met. None when nothing qualifies.
    HitEntity* Find(const Engine::Vector3& pos, float radius, std::string_view ignoreTag) const;
    // The first registered hero that is a humanoid played here and still exists.
    HitEntity* Player() const;

    // After the hero's death: every active registered entity within radius of the point goes back to
    // its pool, an NPC with its own object and a vehicle status with the vehicle it belongs to (the hero
    // and other entities stay); then the living ragdolls around go too.
    void ReturnToPoolAllEnemiesAroundPoint(const Engine::Vector3& point, float radius);
    // Every living ragdoll within radius of the point ends its episode as a death 0.2 s later.
    void ReturnAllLivingRagdollsAroundPoint(const Engine::Vector3& point, float radius);
    static constexpr float RagdollDeInitDelay = 0.2f;
    static constexpr float CallOverallReloadTime = 2.f;

    // Every registered, active NPC status not of the hero's faction within radius of the point (and, when
    // asked, in the hero's line of sight within radius), in registration order. The list is reused by
    // the next call.
    const std::vector<BaseStatusNPC*>& FindAllClosestNPCs(const Engine::Vector3& aroundPosition, float radius,
                                                          bool onPlayerSignlineOnly);
    void SingleAlarm(HitEntity* disturber, HitEntity* victim);
    // The radius alarm: at most one per disturber every two seconds; cowards and the police around react
    // to any violence, others only for a friend of theirs.
    void OverallAlarm(HitEntity* disturber, HitEntity* victim, const Engine::Vector3& position,
                      float range) override;

private:
    EntityManager() = default;

    std::vector<Engine::Ref<HitEntity>> enemies;
    std::vector<Engine::Ref<HitEntity>> players;
    std::vector<Engine::Ref<HitEntity>> killedEntities;
    std::vector<Engine::Ref<RagdollStatus>> livingRagdolls;
    struct OverallCaller {
        Engine::Ref<HitEntity> disturber;
        float lastAlarm = 0.f;
    };
    std::vector<OverallCaller> overallCallers;
    int killsByHero = 0;
    std::vector<BaseStatusNPC*> closestNPCs;

    void ForgetCaller(Engine::SceneObject& disturberObject);
};

} // namespace Game
