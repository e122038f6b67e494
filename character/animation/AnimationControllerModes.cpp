// Climbing, rope, super flight and vehicle animation: the members Move and other parts call. What is
// plain from the data is done here; the rest is filled in by the work on each mode.
#include "character/animation/AnimationController.h"

namespace Game {

void AnimationController::CheckForObstacles() {
    // Obstacle probing comes with the climbing work.
}

void AnimationController::WallClimbCheck() {
    // Wall sensing comes with the climbing work.
}

void AnimationController::FaceWall(const Engine::Collision&) {
    // Facing the wall comes with the climbing work.
}

void AnimationController::ClimbStart() {
    startClimbEvent = true;
    SetGravity(false);
    if (Engine::CapsuleCollider* c = capsule.get()) c->SetEnabled(false);
}

void AnimationController::ClimbEnd() {
    startClimbEvent = false;
    animState = defAnimState;
    SetGravity(true);
    if (Engine::CapsuleCollider* c = capsule.get()) c->SetEnabled(true);
}

void AnimationController::HandleRopeStage() {
    // Shooting, flying and dragging come with the rope work.
}

void AnimationController::RopeFlyCancel() {
    if (Engine::Rigidbody* rb = rbody.get()) {
        Engine::Vector3 f = rb->rotation() * Engine::Math::Forward;
        f.y = 0.f;
        f = Engine::Math::Normalized(f);
        if (f != Engine::Vector3(0.f))
            transform().SetRotation(Engine::Math::LookRotation(f, Engine::Math::Up));
    }
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    // Switching the rope itself off comes with the rope work.
}

void AnimationController::ManageSuperFlying() {
    // Starting and steering super flight comes with the flight work.
}

void AnimationController::AutoResetButtonsState() {
    // The fly buttons' cool-down comes with the flight work.
}

void AnimationController::UpdatePlayerStats() {
    // The stat-driven speeds come with the flight work.
}

void AnimationController::ResetDrag() {
    if (Engine::Rigidbody* rb = rbody.get()) rb->drag = defaultDrag;
}

void AnimationController::SetCapsuleToVertical() {
    Engine::CapsuleCollider* c = capsule.get();
    if (!c || c->direction == 1) return;
    c->direction = 1;
    c->center = Engine::Vector3(0.f, 1.f, 0.f);
}

void AnimationController::SetCapsuleToHorizontal() {
    Engine::CapsuleCollider* c = capsule.get();
    if (!c) return;
    c->direction = 2;
    c->center = Engine::Vector3(0.f, 0.55f, 0.f);
}

void AnimationController::SetCollisionInvulStatus(bool status) {
    RDCollInvulOnFly = status;
    // The flight start raised the counter; lower it here so that the stop does not lower it again.
    if (!status && IsSuperFlying)
        if (Human* body = GetComponent<Human>()) body->SetRDCollInvul(false);
}

void AnimationController::SetExplosionInvulStatus(bool status) {
    RDExpInvulOnFly = status;
    if (!status && IsSuperFlying)
        if (Human* body = GetComponent<Human>()) body->SetRDExpInvul(false);
}

void AnimationController::SetGetInTrigger(Engine::SceneObject*) {
    // Vehicle get-in animation comes with the vehicle animation work.
}

void AnimationController::GetInOutVehicle(bool, Engine::SceneObject*) {
    // Vehicle get-in and get-out come with the vehicle animation work.
}

void AnimationController::StartInCar(Engine::SceneObject*) {
    // Starting seated comes with the vehicle animation work.
}

void AnimationController::ExitAnimEndDelay(float) {
    // The delayed get-out end comes with the vehicle animation work.
}

void AnimationController::NotAnimatedGetInOutVehicle(bool, Engine::SceneObject*) {
    // The unanimated get-in and get-out come with the vehicle animation work.
}

void AnimationController::ExitAnimStart() {
    // The get-out start comes with the vehicle animation work.
}

void AnimationController::ExitAnimEnd() {
    // The get-out end comes with the vehicle animation work.
}

} // namespace Game
