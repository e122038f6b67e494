/*
 * Recomputes MovePoint in every active frame as a spot ahead of the NPC, so it is a heading rather
 * than a place to arrive at. The flight leads away from Disturber, which each hit replaces, or
 * from the player when that reference is empty. An obstacle in front bends the heading, and the
 * bent direction is stashed and followed until a timer runs out.
 */
#include "npc/controllers/RunnerHumanoidController.h"

#include "character/player/PlayerManager.h"
#include "engine/time/Clock.h"
#include "npc/BaseNPC.h"
#include "npc/BaseStatusNPC.h"

namespace Game {

void RunnerHumanoidController::Init(BaseNPC& controlledNPC) {
    SimpleHumanoidController::Init(controlledNPC);
    // The base class listens to the same event to choose a reaction; this second subscription only
    // redirects the flight.
    if (BaseStatusNPC* status = controlledNPC.StatusNpc.get())
        disturberSubscription =
            status->OnHitEvent.Subscribe([this](HitEntity* disturber) { ChangeDisturberOnHit(disturber); });
}

void RunnerHumanoidController::DeInit() {
    disturberSubscription.Unsubscribe();
    SimpleHumanoidController::DeInit();
}

void RunnerHumanoidController::OnFrame() {
    if (!isInited) return;
    BaseNPC* npc = ControlledNpc();
    if (!npc) return;
    CalculateRunPoint();
    LerpLookToPoint(MovePoint);
    SetWalk(Engine::Math::Distance(npc->transform().position(), MovePoint) > StoppingDistance);
    DropSensorStatus();
    // The runner may have been swapped out by a hit this frame.
    if (BaseNPC* still = ControlledNpc()) still->TryTalk(PhraseType::RunOut);
}

void RunnerHumanoidController::CalculateRunPoint() {
    BaseNPC* npc = ControlledNpc();
    if (!npc) return;
    const HitEntity* threat = Disturber.get();
    if (!threat)
        if (PlayerManager* players = PlayerManager::Instance()) threat = players->Player.get();
    Engine::Transform& body = npc->transform();
    const Engine::Vector3 position = body.position();
    Engine::Vector3 dir = threat ? Engine::Math::Normalized(position - threat->transform().position()) : body.forward();
    // A zero vector marks the stash as empty, which is why it is cleared when the timer ends.
    if (evadeTimer > 0.f) {
        if (Engine::Math::SqrMagnitude(stashedMoveVector) == 0.f)
            stashedMoveVector = dir;
        else
            dir = stashedMoveVector;
        evadeTimer -= Engine::Time::deltaTime();
        if (evadeTimer <= 0.f) stashedMoveVector = Engine::Vector3(0.f);
    }
    if (frontBlocked) {
        const Engine::Vector3 right = body.right();
        // Fleeing along +z with right along +x gives (-0.2, 0, 1) if the right is blocked, else
        // (0.2, 0, 1). If the front stays blocked, the next frame starts from the stashed result
        // and bends further.
        dir = rightBlocked ? dir - SidestepShare * right : dir + SidestepShare * right;
        stashedMoveVector = Engine::Math::Normalized(dir);
        evadeTimer = static_cast<float>(EvadeTime);
    }
    MovePoint = position + RunAheadDistance * dir;
}

} // namespace Game
