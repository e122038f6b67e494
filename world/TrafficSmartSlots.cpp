// The queue of provoked NPCs waiting for one of the few smart fighting controllers.
#include <algorithm>

#include "core/pool/PoolManager.h"
#include "npc/BaseNPC.h"
#include "npc/smart/SmartHumanoidController.h"
#include "world/TrafficManager.h"

namespace Game::Traffic {

void TrafficManager::EnrollSmartSlotQueue(BaseNPC& npc) {
    if (npc.CurrentControllerType() == NPCControllerType::Smart) return;
    for (const Engine::Ref<BaseNPC>& queued : smartQueue)
        if (queued.get() == &npc) return;
    smartQueue.emplace_back(&npc);
    if (PoolManager::InstanceExists())
        PoolManager::Instance().AddBeforeReturnEvent(&npc, PoolEvent(this, &TrafficManager::LeaveSmartQueue));
}

void TrafficManager::LeaveSmartQueue(Engine::SceneObject& npcObject) {
    std::erase_if(smartQueue, [&](const Engine::Ref<BaseNPC>& n) { return !n || &n->gameObject() == &npcObject; });
}

void TrafficManager::FreeSmartSlot(Engine::SceneObject&) {
    if (smartSlotsInUse > 0) --smartSlotsInUse;
}

// Served on the physics step, not at once: the callers switch the NPC to waiting right around queueing it.
void TrafficManager::ServeSmartSlotQueue() {
    while (smartSlotsInUse < MaxSmartControllers && !smartQueue.empty()) {
        BaseNPC* npc = smartQueue.front().get();
        smartQueue.erase(smartQueue.begin());
        if (!npc || !npc->gameObject().activeInHierarchy() || npc->CurrentControllerType() == NPCControllerType::Smart)
            continue;
        auto* smart = dynamic_cast<SmartHumanoidController*>(npc->ChangeController(NPCControllerType::Smart));
        if (!smart) continue;
        ++smartSlotsInUse;
        if (PoolManager::InstanceExists())
            PoolManager::Instance().AddBeforeReturnEvent(smart, PoolEvent(this, &TrafficManager::FreeSmartSlot));
        smart->InitBackToDummyLogic();
        smart->AddPersonalTarget(npc->LastDesturber.get());
    }
}

} // namespace Game::Traffic
