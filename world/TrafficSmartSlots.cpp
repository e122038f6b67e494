// The queue of provoked NPCs waiting for one of the few smart fighting controllers.
#include <algorithm>
#include <string>

#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "npc/BaseNPC.h"
#include "npc/smart/SmartHumanoidController.h"
#include "world/TrafficManager.h"

namespace Game::Traffic {

// Adds the NPC at the back, so the one waiting longest is served first. An NPC already under a
// smart controller, or already queued, is left alone, so it holds at most one place.
void TrafficManager::EnrollSmartSlotQueue(BaseNPC& npc) {
    if (DebugShowMessages) Engine::Log::Info("Занял очередь", gameObject().name());
    if (npc.CurrentControllerType() == NPCControllerType::Smart) return;
    for (const Engine::Ref<BaseNPC>& queued : smartQueue)
        if (queued.get() == &npc) return;
    smartQueue.emplace_back(&npc);
    // An NPC can go back to the pool while it waits; this event takes its entry out, so a reused
    // object does not inherit the old place.
    if (PoolManager::InstanceExists())
        PoolManager::Instance().AddBeforeReturnEvent(&npc, PoolEvent(this, &TrafficManager::LeaveSmartQueue));
}

// Besides the returning NPC's entry, this sweeps out entries whose reference has gone empty.
void TrafficManager::LeaveSmartQueue(Engine::SceneObject& npcObject) {
    std::erase_if(smartQueue, [&](const Engine::Ref<BaseNPC>& n) { return !n || &n->gameObject() == &npcObject; });
}

void TrafficManager::TakeSmartSlot() {
    ++smartSlotsInUse;
    if (DebugShowMessages)
        Engine::Log::Error("Взял слот; " + std::to_string(smartSlotsInUse) + "/" +
                               std::to_string(MaxCountSmartControllers),
                           gameObject().name());
}

void TrafficManager::FreeSmartSlot() {
    // A slot given back twice must not open one that was never taken.
    if (smartSlotsInUse > 0) --smartSlotsInUse;
    if (DebugShowMessages)
        Engine::Log::Error("Освободил слот; " + std::to_string(smartSlotsInUse) + "/" +
                               std::to_string(MaxCountSmartControllers),
                           gameObject().name());
}

void TrafficManager::OnSmartControllerReturned(Engine::SceneObject&) { FreeSmartSlot(); }

// Served on the physics step, not at once: the callers switch the NPC to waiting right around queueing it.
void TrafficManager::ServeSmartSlotQueue() {
    if (smartQueue.empty() || smartSlotsInUse >= MaxCountSmartControllers || SmartSwitchingPerFrame <= 0) return;
    int switched = 0;
    while (smartSlotsInUse < MaxCountSmartControllers && !smartQueue.empty() && switched < SmartSwitchingPerFrame) {
        BaseNPC* npc = smartQueue.front().get();
        // Taken out before the checks, so each pass shortens the queue; an NPC dropped here has to
        // enroll again to get a slot.
        smartQueue.erase(smartQueue.begin());
        if (!npc || !npc->gameObject().activeInHierarchy() || npc->CurrentControllerType() == NPCControllerType::Smart)
            continue;
        // Counts attempts, so a change that yields no smart controller still uses up the
        // allowance, while skipped entries do not. With 3 free slots and an allowance of 2, one
        // slot waits for a later call.
        ++switched;
        auto* smart = dynamic_cast<SmartHumanoidController*>(npc->ChangeController(NPCControllerType::Smart));
        if (!smart) continue;
        smart->InitBackToDummyLogic();
        smart->AddPersonalTarget(npc->LastDesturber.get());
        TakeSmartSlot();
        // The event hangs on the controller rather than the NPC, so the slot comes free when the
        // controller itself is returned to the pool.
        if (PoolManager::InstanceExists())
            PoolManager::Instance().AddBeforeReturnEvent(smart, PoolEvent(this, &TrafficManager::OnSmartControllerReturned));
    }
}

} // namespace Game::Traffic
