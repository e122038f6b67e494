#pragma once
// Base of every NPC behaviour controller: a pooled object the NPC takes, parents under itself and runs
// while that behaviour lasts. It knows the NPC it drives and where the NPC's collision sensors say it is
// blocked.
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class BaseNPC;

enum class WaitingType { Normal = 0, Funky = 1, FakeAiming = 2 };
enum class HumanoidSensorType { Front = 0, Right = 1, Left = 2 };

class BaseControllerNPC : public Engine::Component {
    VANTAGE_COMPONENT("BaseControllerNPC")
public:
    // Carries the animation state machine this behaviour needs; optional.
    Engine::Ref<Engine::Animator> AnimatorWithController;
    Engine::Ref<BaseNPC> CurrentControlledNpc;
    bool leftBlocked = false;
    bool rightBlocked = false;
    bool frontBlocked = false;

    bool IsInited() const { return isInited; }
    BaseNPC* ControlledNpc() const { return CurrentControlledNpc.get(); }

    virtual void Init(BaseNPC& controlledNPC);
    virtual void DeInit();
    virtual void ChangeWaitState(WaitingType /*waitType*/) {}
    // The NPC root's animator hands on its root motion and its look-at pass. A controller that moves
    // the body by them takes the motion and answers true; otherwise the root applies it as it comes.
    virtual bool TakeAnimatorMove() { return false; }
    virtual void TakeAnimatorIK() {}

    void UpdateSensorInfo(HumanoidSensorType sensorType);
    void DropSensorStatus() { leftBlocked = rightBlocked = frontBlocked = false; }

    template <class B> static void Describe(B& t) {
        t.Field("AnimatorWithController", &BaseControllerNPC::AnimatorWithController);
    }

protected:
    bool isInited = false;
};

} // namespace Game

VANTAGE_ENUM_NAMES(Game::WaitingType, {Game::WaitingType::Normal, "Normal"}, {Game::WaitingType::Funky, "Funky"},
                   {Game::WaitingType::FakeAiming, "FakeAiming"})
VANTAGE_ENUM_NAMES(Game::HumanoidSensorType, {Game::HumanoidSensorType::Front, "Front"},
                   {Game::HumanoidSensorType::Right, "Right"}, {Game::HumanoidSensorType::Left, "Left"})
