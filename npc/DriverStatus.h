#pragma once
// The damageable seat of whoever drives a vehicle: the hero's seat passes hits on to the hero, an NPC
// driver's seat takes them itself; an armoured vehicle lets only instant damage through.
#include "character/body/HitEntity.h"
#include "engine/scene/Ref.h"

namespace Game {

class Player;

class DriverStatus : public HitEntity {
    VANTAGE_COMPONENT("DriverStatus")
public:
    bool IsPlayer() const { return isPlayer; }
    bool InArmoredVehicle() const { return inArmoredVehicle; }
    Game::Player* PlayerScript() const { return playerScript.get(); }

    // A driver sits down: the seat takes over the driver's health, defence and faction.
    void Init(Engine::SceneObject& originalDriverGO, bool vulnerable);
    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction = 0.f, bool isCritical = false) override;
    void OnDie() override;

    template <class B> static void Describe(B& t) { HitEntity::Describe(t); }

private:
    bool isPlayer = false;
    bool inArmoredVehicle = false;
    Engine::Ref<Game::Player> playerScript;
};

} // namespace Game
