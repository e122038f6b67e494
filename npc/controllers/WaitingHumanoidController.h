#pragma once
// An NPC that stands and waits: idle, dancing, or holding its gun on whoever disturbed it until a
// fighter's slot frees up.
#include <vector>

#include "npc/BaseControllerNPC.h"

namespace Game {

class WeaponForSmartHumanoidNPC;
namespace Weapons {
class Weapon;
}

class WaitingHumanoidController : public BaseControllerNPC {
    VANTAGE_COMPONENT("WaitingHumanoidController")
public:
    int WaitTypeHash = 0;
    int WeaponTypeHash = 0;
    int IsTransformerHash = 0;

    WaitingType CurrentWaitingType() const { return currentWaitingType; }
    bool HaveRangedWeapon() const { return haveRangedWeapon; }
    Weapons::Weapon* HeldWeapon() const;

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;
    void ChangeWaitState(WaitingType waitType) override;
    void SetAnimatorValues();
    void TargetingPlayer();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { TargetingPlayer(); }

    template <class B> static void Describe(B& t) { BaseControllerNPC::Describe(t); }

private:
    WaitingType currentWaitingType = WaitingType::Normal;
    Engine::Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    std::vector<Engine::Ref<Weapons::Weapon>> currentWeapons;
    bool haveRangedWeapon = false;
};

// The controller of an NPC climbing or pulled out of a vehicle: it plays the getting-out animation and,
// when it ends, lets the NPC die, flee, or stand aiming while it queues for a fighter's slot.
class VehicleInteractionsControllerNPC : public BaseControllerNPC {
    VANTAGE_COMPONENT("VehicleInteractionsControllerNPC")
public:
    int vehicleTypeHash = 0;
    int forceGetVehicleHash = 0;
    int deadInCarHash = 0;
    int startInCarHash = 0;

    bool LastDriverDeadStatus() const { return lastDriverDeadStatus; }

    void StartInCar(int vehicleType, bool force, bool driverDead);
    void OnFinishExitAnimation();

    void OnCreate() override;

    template <class B> static void Describe(B& t) { BaseControllerNPC::Describe(t); }

private:
    bool lastDriverDeadStatus = false;
};

} // namespace Game
