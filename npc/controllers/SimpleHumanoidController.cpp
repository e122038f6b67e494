/*
 * Turns an NPC towards MovePoint and drives the walking flag of its animator, without writing the
 * position itself. Each frame decides isMoving from the distance and the obstacle sensor, then
 * turns the body, then sets the flag. Init subscribes to the NPC's hit event and DeInit drops the
 * subscription, so hits choose a new behaviour only between those two calls.
 */
#include "npc/controllers/SimpleHumanoidController.h"

#include <limits>

#include "engine/time/Clock.h"
#include "npc/BaseNPC.h"
#include "npc/BaseStatusNPC.h"
#include "npc/sensors/DummyNPCSensor.h"
#include "world/TrafficManager.h"

namespace Game {

void SimpleHumanoidController::OnCreate() {
    WalkHash = Engine::Animator::StringToHash("Walk");
}

void SimpleHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    if (Engine::Animator* animator = controlledNPC.NPCAnimator.get()) animator->SetBool("Dead", false);
    // Starting on its own position keeps the NPC standing until someone sets a point.
    MovePoint = controlledNPC.transform().position();
    if (BaseStatusNPC* status = controlledNPC.StatusNpc.get())
        hitSubscription = status->OnHitEvent.Subscribe([this](HitEntity* disturber) { ChangeControllerOnHit(disturber); });
}

void SimpleHumanoidController::DeInit() {
    hitSubscription.Unsubscribe();
    CurrentControlledNpc = nullptr;
    isInited = false;
}

void SimpleHumanoidController::SetWalk(bool walk) {
    if (BaseNPC* npc = ControlledNpc())
        if (Engine::Animator* animator = npc->NPCAnimator.get()) animator->SetBool(WalkHash, walk);
}

void SimpleHumanoidController::MoveToPoint(const Engine::Vector3& point) {
    MovePoint = point;
    SetWalk(true);
}

void SimpleHumanoidController::StayOnPosition() {
    SetWalk(false);
}

void SimpleHumanoidController::DieWithAnimation() {
    if (BaseNPC* npc = ControlledNpc())
        if (Engine::Animator* animator = npc->NPCAnimator.get()) animator->SetBool("Dead", true);
}

bool SimpleHumanoidController::SensorAllowsMoving() const {
    // An NPC without a sensor is not held back.
    const DummyNPCSensor* sensor = ObstacleSensor.get();
    return !sensor || sensor->CanMove();
}

void SimpleHumanoidController::OnFrame() {
    if (!isInited) return;
    BaseNPC* npc = ControlledNpc();
    if (!npc) return;
    // False both on arrival and when the sensor blocks, so code that must tell the two apart has
    // to ask the sensor as well.
    isMoving = Engine::Math::Distance(npc->transform().position(), MovePoint) > StoppingDistance && SensorAllowsMoving();
    LerpLookToPoint(MovePoint);
    if (isMoving)
        MoveToPoint(MovePoint);
    else
        StayOnPosition();
}

void SimpleHumanoidController::LerpLookToPoint(const Engine::Vector3& point) {
    BaseNPC* npc = ControlledNpc();
    if (!npc) return;
    Engine::Transform& body = npc->transform();
    const Engine::Vector3 position = body.position();
    // Taking the body's own height keeps the turn level, whatever the height of the point.
    const Engine::Vector3 target(point.x, position.y, point.z);
    const Engine::Vector3 dir = Engine::Math::Normalized(target - position);
    if (Engine::Math::SqrMagnitude(dir) == 0.f) return;
    const Engine::Vector3 forward = body.forward();
    // Runs from 0 when facing the point, through 0.5 at a right angle, to 1 when facing away. With
    // RotateSpeed 1 and a 0.02 s frame, a right angle gives t = 0.02 / 0.5 = 0.04. The check below
    // avoids dividing by zero once aligned.
    const float d = 0.5f - 0.5f * Engine::Math::Dot(dir, forward);
    if (d <= std::numeric_limits<float>::denorm_min()) return;
    const float t = std::min(1.f, RotateSpeed * Engine::Time::deltaTime() / d);
    Engine::Vector3 turned = Engine::Math::Slerp(forward, dir, t);
    turned.y = 0.f;
    if (Engine::Math::SqrMagnitude(turned) > 0.f) body.SetForward(Engine::Math::Normalized(turned));
}

void SimpleHumanoidController::ChangeControllerOnHit(HitEntity* disturber) {
    BaseNPC* npc = ControlledNpc();
    if (!npc) return;
    const BaseStatusNPC* status = npc->StatusNpc.get();
    if (status && status->IsDead()) return;
    // Stored before any switch, because the waiting controller aims at this reference.
    npc->LastDesturber = disturber;
    if (!npc->IsCoward()) {
        // An NPC that is already a fighter needs neither a slot nor a new stance.
        if (npc->CurrentControllerType() == NPCControllerType::Smart) return;
        if (TrafficManager::InstanceExists()) TrafficManager::Instance().EnrollSmartSlotQueue(*npc);
        npc->PrepareToFight();
        return;
    }
    npc->Frighten(disturber);
}

} // namespace Game
