/*
 * Holds two controllers that steer an NPC mainly through its animator. The waiting one borrows a
 * weapon case from the pool, shows at most one ranged weapon and keeps a wait pose; its DeInit
 * must undo what Init did to the case before the pool gets it back. The vehicle one starts the
 * getting-out animation and blocks controller changes, and the end of that animation decides
 * whether the NPC dies, fights or flees.
 */
#include "npc/controllers/WaitingHumanoidController.h"

#include "combat/Weapon.h"
#include "core/pool/PoolManager.h"
#include "engine/scene/SceneObject.h"
#include "npc/BaseNPC.h"
#include "npc/BaseStatusNPC.h"
#include "npc/SpecificNPCLinks.h"
#include "npc/smart/NpcWeaponAccess.h"
#include "npc/smart/WeaponForSmartHumanoidNPC.h"
#include "world/TrafficManager.h"

namespace Game {

void WaitingHumanoidController::OnCreate() {
    WaitTypeHash = Engine::Animator::StringToHash("WaitType");
    WeaponTypeHash = Engine::Animator::StringToHash("RangedWeaponType");
    IsTransformerHash = Engine::Animator::StringToHash("IsTransformer");
}

Weapons::Weapon* WaitingHumanoidController::HeldWeapon() const {
    // Searches from the back, as Init does, so both settle on the same weapon: the last ranged
    // one.
    for (auto it = currentWeapons.rbegin(); it != currentWeapons.rend(); ++it)
        if (Weapons::Weapon* weapon = it->get(); weapon && NpcWeapons::IsRanged(*weapon)) return weapon;
    return nullptr;
}

void WaitingHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    const SpecificNPCLinks* links = controlledNPC.SpecificNpcLinks.get();
    WeaponForSmartHumanoidNPC* caseTemplate = links ? links->UsingWeapons.get() : nullptr;
    // Leaving here means no gun: haveRangedWeapon stays false and the NPC can still wait, but not
    // aim.
    if (!caseTemplate || !PoolManager::InstanceExists()) return;
    auto* weaponCase = PoolManager::Instance().GetFromPool<WeaponForSmartHumanoidNPC>(*caseTemplate);
    currentInitedWeapons = weaponCase;
    if (!weaponCase) return;
    weaponCase->transform().SetParent(&transform(), false);
    weaponCase->transform().SetLocalPosition(Engine::Vector3(0.f));
    weaponCase->transform().SetLocalRotation(Engine::Math::Identity());
    currentWeapons.clear();
    if (weaponCase->WeaponsFound())
        currentWeapons = weaponCase->GetInitializedWeapons();
    else
        for (Weapons::Weapon* weapon : weaponCase->WeaponsAmongChildren()) currentWeapons.emplace_back(weapon);
    Engine::Animator* animator = controlledNPC.NPCAnimator.get();
    bool held = false;
    // With a pistol, a knife and a rifle in that order, the rifle is shown and its type goes to
    // the animator, while the knife and the pistol are switched off.
    for (auto it = currentWeapons.rbegin(); it != currentWeapons.rend(); ++it) {
        Weapons::Weapon* weapon = it->get();
        if (!weapon) continue;
        if (!held && NpcWeapons::IsRanged(*weapon)) {
            held = true;
            haveRangedWeapon = true;
            weapon->gameObject().SetActive(true);
            if (animator) animator->SetInt(WeaponTypeHash, static_cast<int>(NpcWeapons::RangedType(*weapon)));
        } else {
            weapon->gameObject().SetActive(false);
        }
    }
    // The case stays under this controller; only its right-hand placeholder goes to the NPC's
    // hand.
    if (links) weaponCase->MovePlaceholder(weaponCase->RightHandWeaponPlaceholder.get(), links->RightHand.get());
}

void WaitingHumanoidController::ChangeWaitState(WaitingType waitType) {
    BaseNPC* npc = ControlledNpc();
    Engine::Animator* animator = npc ? npc->NPCAnimator.get() : nullptr;
    // With no active animator nothing changes, currentWaitingType included.
    if (!animator || !animator->isActiveAndEnabled()) return;
    // Without a ranged weapon each request, even Normal, ends as Funky, so such an NPC does not
    // reach the FakeAiming state that TargetingPlayer needs.
    if (!haveRangedWeapon) waitType = WaitingType::Funky;
    animator->SetInt(WaitTypeHash, static_cast<int>(waitType));
    const BaseStatusNPC* status = npc->StatusNpc.get();
    animator->SetBool(IsTransformerHash, status && status->isTransformer);
    currentWaitingType = waitType;
}

void WaitingHumanoidController::DeInit() {
    // Has to run while haveRangedWeapon is still set, or an armed NPC would be sent to Funky
    // instead of Normal.
    ChangeWaitState(WaitingType::Normal);
    // Without a gun the wait above is a dance; a controller handed back stands normally again.
    currentWaitingType = WaitingType::Normal;
    if (WeaponForSmartHumanoidNPC* weaponCase = currentInitedWeapons.get()) {
        // Init hid all weapons but one; the case goes back with all of them active.
        for (const auto& weapon : currentWeapons)
            if (weapon) weapon->gameObject().SetActive(true);
        // Brought back under the case before pooling, otherwise it would stay attached to the
        // NPC's hand.
        weaponCase->MovePlaceholder(weaponCase->RightHandWeaponPlaceholder.get(), &weaponCase->gameObject());
        if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(weaponCase);
    }
    currentInitedWeapons = nullptr;
    currentWeapons.clear();
    // Init only ever sets this to true, so a value left over would let the next unarmed NPC aim.
    haveRangedWeapon = false;
    BaseControllerNPC::DeInit();
}

void WaitingHumanoidController::OnEnable() {
    SetAnimatorValues();
}

void WaitingHumanoidController::SetAnimatorValues() {
    BaseNPC* npc = ControlledNpc();
    // The component can be enabled before an NPC is assigned; there is no animator to write to
    // then.
    if (!isInited || !npc) return;
    Engine::Animator* animator = npc->NPCAnimator.get();
    if (!animator) return;
    // The pose matches the gun in hand: the same value the set-up wrote.
    if (Weapons::Weapon* weapon = HeldWeapon())
        animator->SetInt(WeaponTypeHash, static_cast<int>(NpcWeapons::RangedType(*weapon)));
    animator->SetInt(WaitTypeHash, static_cast<int>(currentWaitingType));
}

void WaitingHumanoidController::TargetingPlayer() {
    if (!isInited || currentWaitingType != WaitingType::FakeAiming) return;
    BaseNPC* npc = ControlledNpc();
    const HitEntity* disturber = npc ? npc->LastDesturber.get() : nullptr;
    if (!disturber) return;
    Engine::Transform& root = npc->transform();
    Engine::Vector3 dir = disturber->transform().position() - root.position();
    // Only the heading matters. A disturber straight above or below leaves a zero vector, and the
    // body keeps its facing.
    dir.y = 0.f;
    if (Engine::Math::SqrMagnitude(dir) > 0.f) root.SetForward(Engine::Math::Normalized(dir));
}

void VehicleInteractionsControllerNPC::OnCreate() {
    vehicleTypeHash = Engine::Animator::StringToHash("VehicleType");
    forceGetVehicleHash = Engine::Animator::StringToHash("ForceGet");
    deadInCarHash = Engine::Animator::StringToHash("DeadInCar");
    startInCarHash = Engine::Animator::StringToHash("StartInCar");
}

void VehicleInteractionsControllerNPC::StartInCar(int vehicleType, bool force, bool driverDead) {
    BaseNPC* npc = ControlledNpc();
    if (!npc) return;
    if (Engine::Animator* animator = npc->NPCAnimator.get()) {
        // The parameters are written before the trigger, so the transition it starts already sees
        // the new vehicle type and flags.
        animator->SetInt(vehicleTypeHash, vehicleType);
        animator->SetBool(forceGetVehicleHash, force);
        animator->SetBool(deadInCarHash, driverDead);
        animator->SetTrigger(startInCarHash);
        animator->applyRootMotion = false;
    }
    lastDriverDeadStatus = driverDead;
    // Holds off other controllers until the exit animation has finished.
    npc->BlockChangeController = true;
}

void VehicleInteractionsControllerNPC::OnFinishExitAnimation() {
    BaseNPC* npc = ControlledNpc();
    if (!npc) return;
    // A dead driver goes straight to Die. Root motion stays off and the block stays on, so no
    // living behaviour is started for the body.
    if (lastDriverDeadStatus) {
        if (BaseStatusNPC* status = npc->StatusNpc.get()) status->Die();
        return;
    }
    if (Engine::Animator* animator = npc->NPCAnimator.get()) animator->applyRootMotion = true;
    // Lifted before the calls below, as they may switch the controller.
    npc->BlockChangeController = false;
    if (!npc->IsCoward()) {
        if (TrafficManager::InstanceExists()) TrafficManager::Instance().EnrollSmartSlotQueue(*npc);
        npc->PrepareToFight();
    } else {
        npc->ChangeController(NPCControllerType::Runner);
    }
}

} // namespace Game
