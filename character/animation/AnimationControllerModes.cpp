// Vehicle animation: the get-in, get-out, jump-out and seated-start triggers of the hero's state machine,
// and the get-out state during which the hero's own control is off.
#include "character/animation/AnimationController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {

Engine::Routine RunExitAnimEndAfter(float delay, Engine::Ref<AnimationController> self) {
    co_await Engine::WaitSeconds{delay};
    if (AnimationController* anim = self.get()) anim->ExitAnimEnd();
}

} // namespace

void AnimationController::SetGetInTrigger(VehicleType vehicleType) {
    Engine::Animator* a = MainAnimator.get();
    if (!a) return;
    a->SetTrigger(GetInHash);
    a->SetInt(VehicleTypeHash, static_cast<int>(vehicleType));
}

float AnimationController::GetOutStateLength() const {
    const Engine::Animator* a = MainAnimator.get();
    const Engine::AnimationClip* clip = a ? a->GetCurrentClip(BaseLayer) : nullptr;
    return clip ? clip->length * ExitTimeMultipler : Engine::Time::deltaTime();
}

void AnimationController::GetInOutVehicle(VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft,
                                          bool jump, bool jumpInAir) {
    Engine::Animator* a = MainAnimator.get();
    if (!a) return;
    a->SetBool(CharacterLeftFromVehicleHash, isLeft);
    a->SetBool(JumpOutHash, jump);
    if (isGettingIn) {
        a->SetInt(VehicleTypeHash, static_cast<int>(vehicleType));
        a->SetTrigger(GetInHash);
        a->SetBool(ForceGetHash, force);
        return;
    }
    a->SetInt(VehicleTypeHash, static_cast<int>(vehicleType) + kGetOutTypeOffset);
    // A seating without animation leaves its get-in trigger unread: it must not play once he is out.
    a->ResetTrigger(GetInHash);
    a->SetTrigger(GetOutHash);
    if (!jump)
        a->SetBool(ForceGetHash, force);
    else if (jumpInAir)
        a->SetBool(OnGroundHash, false);
    const float delay = GetOutStateLength();
    if (a->gameObject().activeInHierarchy()) {
        isGetinOutState = true;
        ExitAnimEndDelay(delay);
    }
}

void AnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead) {
    Engine::Animator* a = MainAnimator.get();
    if (!a) return;
    a->SetInt(VehicleTypeHash, static_cast<int>(vehicleType));
    a->SetBool(ForceGetHash, force);
    a->SetBool(DeadInCarHash, driverDead);
    a->SetTrigger(StartInCarHash);
    isGetinOutState = true;
    ExitAnimEndDelay(GetOutStateLength());
}

void AnimationController::ExitAnimEndDelay(float delay) {
    // A routine needs an active object; an inactive hero ends the state when he is next switched on.
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(RunExitAnimEndAfter(delay, Engine::Ref<AnimationController>(this)));
}

void AnimationController::NotAnimatedGetInOutVehicle(bool on, Engine::SceneObject* hidedObject) {
    if (hidedObject) hidedObject->SetActive(!on);
}

void AnimationController::ExitAnimStart() {
    if (isGetinOutState) return;
    if (Game::Player* hero = player.get()) hero->SetEnabled(false);
    isGetinOutState = true;
}

void AnimationController::ExitAnimEnd() {
    Game::Player* hero = player.get();
    if (!isGetinOutState || !hero) return;
    hero->SetEnabled(true);
    if (Engine::Collider* own = hero->collider.get()) own->SetEnabled(true);
    hero->ShowWeapon();
    if (!hero->IsTransformer) hero->transform().SetParent(nullptr);
    hero->ResetRotation();
    isGetinOutState = false;
}

} // namespace Game
