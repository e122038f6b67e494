#pragma once
// The calm NPC: walks to one point and stands there, turning towards it. The walking animation carries
// the body; this only turns it and sets the animator's walking flag. It also decides how a hit NPC
// reacts: an armed one prepares to fight, a coward flees or dances.
#include "engine/scene/Event.h"
#include "npc/BaseControllerNPC.h"

namespace Game {

class DummyNPCSensor;
class HitEntity;

class SimpleHumanoidController : public BaseControllerNPC {
    VANTAGE_COMPONENT("SimpleHumanoidController")
public:
    float StoppingDistance = 1.f;
    float RotateSpeed = 1.f;
    Engine::Ref<DummyNPCSensor> ObstacleSensor;
    Engine::Vector3 MovePoint{0.f};
    int WalkHash = 0;

    bool IsMoving() const { return isMoving; }

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    void SetMovePoint(const Engine::Vector3& newPoint) { MovePoint = newPoint; }
    void MoveToPoint(const Engine::Vector3& point);
    void StayOnPosition();
    void LerpLookToPoint(const Engine::Vector3& point);
    void DieWithAnimation();
    void ChangeControllerOnHit(HitEntity* disturber);
    bool SensorAllowsMoving() const;

    void OnCreate() override;
    void OnFrame() override;

    template <class B> static void Describe(B& t) {
        BaseControllerNPC::Describe(t);
        t.Field("StoppingDistance", &SimpleHumanoidController::StoppingDistance);
        t.Field("RotateSpeed", &SimpleHumanoidController::RotateSpeed);
        t.Field("ObstacleSensor", &SimpleHumanoidController::ObstacleSensor);
    }

protected:
    void SetWalk(bool walk);

    bool isMoving = false;
    Engine::Subscription hitSubscription;
};

} // namespace Game
