/*
 * Runs an NPC through one pooled behaviour controller at a time, which ChangeController swaps by
 * giving the old one back and fetching one for the new type. Init starts the quiet behaviour; an
 * alarm then makes a coward run or cower and others get ready to fight. A slow check driven by the
 * physics step returns the whole NPC to the pool once it is outside the active sectors. DeInit
 * gives the controller back and lifts the change lock, so that a later Init starts clean.
 */
#include "npc/BaseNPC.h"

#include <string>

#include "character/factions/FactionsManager.h"
#include "core/pool/PoolManager.h"
#include "core/sectors/SectorManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "npc/BaseStatusNPC.h"
#include "npc/SpecificNPCLinks.h"
#include "npc/TalkingObject.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "npc/smart/SmartHumanoidAnimationController.h"
#include "npc/smart/SmartHumanoidController.h"
#include "world/TrafficManager.h"

namespace Game {

namespace {

// A value missing from the name table comes out as its number, so the error message still
// identifies it.
std::string NameOf(NPCControllerType type) {
    for (const auto& [value, name] : Engine::EnumNames<NPCControllerType>::table)
        if (value == type) return name;
    return std::to_string(static_cast<int>(type));
}

} // namespace

void BaseNPC::OnCreate() {
    slowUpdateProc.emplace([this] { SlowUpdate(); }, static_cast<float>(ToCheckSectorTime));
    // A sensor that is already assigned wins over the search.
    if (!WaterSensor) WaterSensor = GetComponentInChildren<Game::WaterSensor>(true);
}

void BaseNPC::OnPhysicsStep() {
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

void BaseNPC::OnAnimatorMove() {
    // A controller that answers true has used the motion itself; applying it here as well would
    // move the NPC twice.
    if (BaseControllerNPC* controller = CurrentController(); controller && controller->TakeAnimatorMove()) return;
    // As the animator does when nobody takes its motion.
    Engine::Animator* animator = GetComponent<Engine::Animator>();
    if (!animator || !animator->applyRootMotion) return;
    Engine::Transform& t = animator->transform();
    // Normalised because repeated quaternion products drift away from unit length through
    // rounding.
    t.SetPositionAndRotation(t.position() + animator->deltaPosition(),
                             glm::normalize(t.rotation() * animator->deltaRotation()));
}

void BaseNPC::OnAnimatorIK(int) {
    if (BaseControllerNPC* controller = CurrentController()) controller->TakeAnimatorIK();
}

void BaseNPC::Init() {
    ChangeController(QuietControllerType);
    // Restarted on every Init, so an NPC reused from the pool gets a full delay before its sector
    // is checked.
    toCheckSectorTimer = static_cast<float>(ToCheckSectorTime);
}

void BaseNPC::DeInit() {
    BlockChangeController = false;
    DeInitCurrentController();
}

BaseControllerNPC* BaseNPC::ChangeController(NPCControllerType newControllerType) {
    BaseControllerNPC* controller = nullptr;
    return ChangeController(newControllerType, controller);
}

BaseControllerNPC* BaseNPC::ChangeController(NPCControllerType newControllerType, BaseControllerNPC*& controller) {
    // Asking for the running type keeps its controller, and a lock keeps whichever one is there. A
    // returned controller is therefore no proof that the requested type is running.
    if (newControllerType == currentControllerType || BlockChangeController) {
        controller = currentNpcController.get();
        return controller;
    }
    // The old controller goes before the new one is looked up, so a type with no controller
    // assigned leaves the NPC with none and the type at None.
    DeInitCurrentController();
    controller = nullptr;
    const NPCControllerLink* found = nullptr;
    for (const NPCControllerLink& link : Controllers)
        if (link.ControllerType == newControllerType) {
            found = &link;
            break;
        }
    if (!found || !found->Controller) {
        Engine::Log::Error("Controller type '" + NameOf(newControllerType) + "' for NPC '" + gameObject().name() +
                           "' not assigned!");
        return nullptr;
    }
    InitController(*found->Controller);
    // Set only after InitController, so the type still reads None while the new controller's Init
    // runs.
    currentControllerType = newControllerType;
    controller = currentNpcController.get();
    return controller;
}

void BaseNPC::DeInitCurrentController() {
    BaseControllerNPC* controller = currentNpcController.get();
    // Both fields are cleared before DeInit is called, so code reached from there no longer sees
    // this controller as the current one.
    currentNpcController = nullptr;
    currentControllerType = NPCControllerType::None;
    if (!controller) return;
    controller->DeInit();
    if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(controller);
}

// The argument is the authored controller and serves only as the pool's pattern; the NPC runs the
// instance the pool hands out. That instance is stored and parented before its Init, which can
// then rely on both.
void BaseNPC::InitController(BaseControllerNPC& newController) {
    Engine::Transform& root = transform();
    BaseControllerNPC* controller =
        PoolManager::Instance().GetFromPool<BaseControllerNPC>(newController, root.position(), root.rotation());
    if (!controller) return;
    currentNpcController = controller;
    controller->transform().SetParent(&root);
    controller->Init(*this);
}

// An NPC without links counts as a coward.
bool BaseNPC::IsCoward() const {
    const SpecificNPCLinks* links = SpecificNpcLinks.get();
    return !links || links->SmartActionType == ActionType::Coward;
}

// Runs with a chance of CowardRunDraws in CowardDrawCount and otherwise cowers on the spot. Were
// they 3 and 10, the draws 0 to 2 would run and 3 to 9 would wait. CowardDrawCount must be at
// least 1 for the range to be valid.
void BaseNPC::Frighten(HitEntity* disturber) {
    std::uniform_int_distribution<int> draw(0, CowardDrawCount - 1);
    if (draw(random_) < CowardRunDraws) {
        BaseControllerNPC* controller = nullptr;
        ChangeController(NPCControllerType::Runner, controller);
        // The cast also covers a locked NPC, where the controller handed back may be of another
        // kind.
        if (auto* runner = dynamic_cast<RunnerHumanoidController*>(controller)) runner->Disturber = disturber;
    } else {
        BaseControllerNPC* controller = nullptr;
        ChangeController(NPCControllerType::Waiting, controller);
        if (controller) controller->ChangeWaitState(WaitingType::Funky);
    }
}

void BaseNPC::PrepareToFight() {
    BaseControllerNPC* controller = nullptr;
    ChangeController(NPCControllerType::Waiting, controller);
    // Also reached when the NPC was waiting already, so an idle wait turns into the aiming one
    // without a change of controller.
    if (controller) controller->ChangeWaitState(WaitingType::FakeAiming);
}

void BaseNPC::OnAlarm(HitEntity* disturber) {
    if (!disturber) return;
    const BaseStatusNPC* status = StatusNpc.get();
    // Only a known friendly relation ends the alarm; without a status or a factions manager the
    // disturber is treated as hostile.
    if (status && FactionsManager::InstanceExists() &&
        FactionsManager::Instance().GetRelations(disturber->Faction, status->Faction) == Relations::Friendly)
        return;
    if (!IsCoward()) {
        // Recorded before the check below, so an NPC already in the smart behaviour still learns
        // of its newest disturber.
        LastDesturber = disturber;
        if (currentControllerType == NPCControllerType::Smart) return;
        PrepareToFight();
        // The smart behaviour is not started here: the NPC holds its aiming wait and is entered in
        // the traffic manager's queue.
        if (TrafficManager::InstanceExists()) TrafficManager::Instance().EnrollSmartSlotQueue(*this);
        return;
    }
    Frighten(disturber);
}

void BaseNPC::TryTalk(PhraseType type) {
    if (TalkingObject* phrases = NPCPhrases.get()) phrases->TalkPhraseOfType(type);
}

void BaseNPC::SlowUpdate() {
    // Counts down by the time the slow updates report, and the update that uses it up still
    // returns without checking the sector.
    if (toCheckSectorTimer > 0.f) {
        toCheckSectorTimer -= slowUpdateProc->DeltaTime();
        return;
    }
    if (!SectorManager::InstanceExists() || !PoolManager::InstanceExists()) return;
    // Gives back the NPC's whole object, not just its controller, so nothing that relies on the
    // NPC being in play should follow this call.
    if (!SectorManager::Instance().IsInActiveSector(transform().position()))
        PoolManager::Instance().ReturnToPool(&gameObject());
}

// Works only while the smart controller is running and has its animation controller; under any
// other behaviour the call does nothing.
void HumanoidNPC::Smash() {
    auto* smart = dynamic_cast<SmartHumanoidController*>(CurrentController());
    if (!smart || !smart->AnimationController) return;
    smart->AnimationController->Smash(StatusNpc.get(), {&gameObject()});
}

} // namespace Game
