// Vehicle animation: the members the player and the vehicle sequences call, filled in by the vehicle
// animation work.
#include "character/animation/AnimationController.h"

namespace Game {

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
