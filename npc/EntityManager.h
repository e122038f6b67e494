#pragma once
// The game-wide registry of damageable entities: every entity joins when it is set up, the registry
// records deaths, pays the hero's kill experience and raises the kill event, answers the nearest-entity
// query, and clears the surroundings after the hero dies. A plain object made on first use that lives
// for the rest of the run; it holds weak handles only, so scenes may come and go under it.
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "npc/EntityRegistry.h"

namespace Game {

class EntityManager : public IEntityRegistry {
public:
    // Raised for every entity whose last hit came from the hero, friends included.
    Engine::Event<HitEntity*> PlayerKillEvent;

    static EntityManager& Instance();

    void Register(HitEntity& enemy) override;
    void RegisterPlayer(Game::Player& player) override;
    void OnDeath(HitEntity& enemy) override;

    bool EntityWasKilled(const HitEntity& entity) const;
    bool IsRegistered(const HitEntity& entity) const;
    // The registered entity nearest to pos and strictly within radius, skipping objects tagged ignoreTag;
    // of equally near ones the first met. None when nothing qualifies.
    HitEntity* Find(const Engine::Vector3& pos, float radius, std::string_view ignoreTag) const;
    // The first registered hero that is a humanoid played here and still exists.
    HitEntity* Player() const;

    // After the hero's death: every active registered entity within radius of the point goes back to
    // its pool, an NPC with its own object and a vehicle status with the vehicle it belongs to. The
    // hero and other entities stay.
    void ReturnToPoolAllEnemiesAroundPoint(const Engine::Vector3& point, float radius);

private:
    EntityManager() = default;

    std::vector<Engine::Ref<HitEntity>> enemies;
    std::vector<Engine::Ref<HitEntity>> players;
    std::vector<Engine::Ref<HitEntity>> killedEntities;
};

} // namespace Game
