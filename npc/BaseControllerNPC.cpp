/*
 * Links a behaviour controller to the NPC it drives and gathers the blocked directions its sensors
 * report.
 */
#include "npc/BaseControllerNPC.h"

#include "npc/BaseNPC.h"

namespace Game {

void BaseControllerNPC::Init(BaseNPC& controlledNPC) {
    isInited = true;
    CurrentControlledNpc = &controlledNPC;
    Engine::Animator* own = AnimatorWithController.get();
    Engine::Animator* npcAnimator = controlledNPC.NPCAnimator.get();
    // Swapped only when the state machines differ, so behaviours sharing one leave the NPC's
    // animator undisturbed. DeInit does not put the earlier one back.
    if (own && npcAnimator && own->hasController() && own->controller() != npcAnimator->controller())
        npcAnimator->SetController(own->sharedController());
}

void BaseControllerNPC::DeInit() {
    CurrentControlledNpc = nullptr;
    isInited = false;
}

// Only sets flags, so reports add up: Front then Left leaves both true until DropSensorStatus
// clears them.
void BaseControllerNPC::UpdateSensorInfo(HumanoidSensorType sensorType) {
    switch (sensorType) {
    case HumanoidSensorType::Front: frontBlocked = true; break;
    case HumanoidSensorType::Right: rightBlocked = true; break;
    case HumanoidSensorType::Left: leftBlocked = true; break;
    }
}

} // namespace Game
