#pragma once
// Drives a mech's animator from its controls: walking and turning values, the fixed turns (one per release
// of the controls), the firing pose, standing up when boarded and sitting down when left.
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "vehicles/mech/MechInputs.h"

namespace Game::Mech {

class DrivableMech;

class MechAnimationController : public Engine::Component {
    VANTAGE_COMPONENT("MechAnimationController")
public:
    static constexpr float turnBackInputValue = -0.9f;
    static constexpr float DisableAnimatorDelay = 2.8f;

    bool isSpider = false;

    void OnCreate() override;
    void Move(const MechInputs& inputs);
    void StandUp();
    void Down();
    void ResetMechPosition();
    void DisableAnimator();

    Engine::Animator* animator() const { return animator_.get(); }
    bool MakeShoot() const { return makeShoot; }
    bool ButtonsAvailableForUse() const { return buttonsAvailableForUse; }

    template <class B> static void Describe(B& t) { t.Field("isSpider", &MechAnimationController::isSpider); }

private:
    Engine::Routine DisableAnimatorLater(float seconds);
    void Bind();

    Engine::Ref<Engine::Animator> animator_;
    Engine::Ref<DrivableMech> drivableMech;
    int TurnHash = 0, ForwardHash = 0, UpHash = 0, DownHash = 0, Right90Hash = 0, Left90Hash = 0,
        Turn180Hash = 0, makeShootHash = 0;
    bool makeShoot = false;
    bool buttonsAvailableForUse = true;
    Engine::RoutineHandle disableRoutine;
};

} // namespace Game::Mech
