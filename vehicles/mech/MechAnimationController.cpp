/*
 * Turns the controls handed to Move into animator values and triggers, and brackets a ride with
 * StandUp and Down. Move does nothing while the animator is missing or disabled, so StandUp has to
 * enable it first. A spider gets only the two walking values; other kinds also get the fixed turns
 * and a firing pose, which needs a standing mech, the fire input and a camera direction the guns
 * permit. Down leaves the animator running for a while and a routine then switches it off.
 */
#include "vehicles/mech/MechAnimationController.h"

#include <cmath>

#include "camera/CameraManager.h"
#include "engine/render/Camera.h"
#include "vehicles/mech/DrivableMech.h"
#include "vehicles/mech/MechGunController.h"

namespace Game::Mech {

void MechAnimationController::OnCreate() {
    Bind();
    TurnHash = Engine::Animator::StringToHash("Turn");
    ForwardHash = Engine::Animator::StringToHash("Forward");
    UpHash = Engine::Animator::StringToHash("Up");
    DownHash = Engine::Animator::StringToHash("Down");
    Right90Hash = Engine::Animator::StringToHash("Right90");
    Left90Hash = Engine::Animator::StringToHash("Left90");
    Turn180Hash = Engine::Animator::StringToHash("Turn180");
    makeShootHash = Engine::Animator::StringToHash("MakeShoot");
}

void MechAnimationController::Bind() {
    if (!animator_) {
        Engine::Animator* own = GetComponent<Engine::Animator>();
        animator_ = own ? own : GetComponentInChildren<Engine::Animator>(true);
    }
    if (!drivableMech) drivableMech = GetComponent<DrivableMech>();
}

void MechAnimationController::Move(const MechInputs& inputs) {
    Engine::Animator* a = animator_.get();
    if (!a || !a->enabled()) return;
    a->SetFloat(ForwardHash, inputs.move.y);
    a->SetFloat(TurnHash, inputs.move.x);
    if (isSpider) return;
    makeShoot = false;
    // A turn uses up buttonsAvailableForUse, and it comes back only on a call with both buttons up
    // and the stick at -0.9 or above. Held at -0.95, the stick triggers one turn about; let back
    // to -0.5 it re-arms on that call, and the next call may turn again. Right wins over left, and
    // left over back.
    if (inputs.right90 && buttonsAvailableForUse) {
        a->SetTrigger(Right90Hash);
        buttonsAvailableForUse = false;
    } else if (inputs.left90 && buttonsAvailableForUse) {
        a->SetTrigger(Left90Hash);
        buttonsAvailableForUse = false;
    } else if (inputs.move.y <= turnBackInputValue && buttonsAvailableForUse) {
        a->SetTrigger(Turn180Hash);
        buttonsAvailableForUse = false;
    } else if (!inputs.right90 && !inputs.left90 && inputs.move.y >= turnBackInputValue && !buttonsAvailableForUse) {
        buttonsAvailableForUse = true;
    }
    const bool standing = inputs.move.y < 0.1f && std::fabs(inputs.move.x) < 0.1f;
    if (standing && inputs.fire) {
        DrivableMech* mech = drivableMech.get();
        MechGunController* guns = mech ? mech->GunController() : nullptr;
        CameraManager* cameras = CameraManager::Instance();
        Engine::Camera* cam = cameras ? cameras->RigCamera.get() : nullptr;
        if (guns && cam && guns->DirectionPermittedForShooting(cam->transform().forward())) makeShoot = true;
    }
    a->SetBool(makeShootHash, makeShoot);
}

void MechAnimationController::StandUp() {
    Bind();
    ResetMechPosition();
    // A switch-off still pending from an earlier Down would otherwise disable the animator under a
    // rider who boards again within 2.8 seconds.
    if (disableRoutine) StopRoutine(disableRoutine);
    disableRoutine = {};
    if (Engine::Animator* a = animator_.get()) {
        a->SetEnabled(true);
        a->SetTrigger(UpHash);
    }
}

void MechAnimationController::Down() {
    if (Engine::Animator* a = animator_.get()) a->SetTrigger(DownHash);
    if (disableRoutine) StopRoutine(disableRoutine);
    disableRoutine = StartRoutine(DisableAnimatorLater(DisableAnimatorDelay));
}

// Boarded standing askew, the mech straightens to the world's axes.
void MechAnimationController::ResetMechPosition() {
    transform().SetRotation(Engine::Math::Identity());
}

void MechAnimationController::DisableAnimator() {
    if (Engine::Animator* a = animator_.get()) a->SetEnabled(false);
}

Engine::Routine MechAnimationController::DisableAnimatorLater(float seconds) {
    co_await Engine::WaitSeconds{seconds};
    // Cleared once the wait is over, so a later StandUp or Down does not try to stop a routine
    // that has run out.
    disableRoutine = {};
    DisableAnimator();
}

} // namespace Game::Mech
