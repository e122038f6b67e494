#pragma once
// What a damageable entity needs of the entity registry: joining the living and reporting its death
// (the registry pays the hero for kills), recording the hero NPCs target, and the ragdolls lying in the
// city. The game's registry is EntityManager, made on first use; a test may put its own in front of it
// while it lives.

namespace Game {

class HitEntity;
class Player;
class RagdollStatus;

class IEntityRegistry {
public:
    virtual ~IEntityRegistry() = default;
    virtual void Register(HitEntity& entity) = 0;
    virtual void OnDeath(HitEntity& entity) = 0;
    virtual void RegisterPlayer(Player& /*player*/) {}
    virtual void RegisterLivingRagdoll(RagdollStatus& /*ragdoll*/) {}
    virtual void UnregisterRagdoll(RagdollStatus& /*ragdoll*/) {}

    // The registry set in front, else the game's own.
    static IEntityRegistry* Instance();
    static void SetInstance(IEntityRegistry* registry) { instance_ = registry; }
    static void ClearInstance(IEntityRegistry* registry) {
        if (instance_ == registry) instance_ = nullptr;
    }

private:
    static inline IEntityRegistry* instance_ = nullptr;
};

} // namespace Game
