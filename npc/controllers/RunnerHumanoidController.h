#pragma once
// A frightened NPC flees from whoever disturbed it, always five metres ahead along its flight, and
// sidesteps for a while when something blocks its way.
#include "npc/controllers/SimpleHumanoidController.h"

namespace Game {

class RunnerHumanoidController : public SimpleHumanoidController {
    VANTAGE_COMPONENT("RunnerHumanoidController")
public:
    static constexpr int EvadeTime = 5;
    static constexpr float RunAheadDistance = 5.f;
    static constexpr float SidestepShare = 0.2f;

    Engine::Ref<HitEntity> Disturber;

    const Engine::Vector3& StashedMoveVector() const { return stashedMoveVector; }
    float EvadeTimer() const { return evadeTimer; }

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;
    void CalculateRunPoint();
    void ChangeDisturberOnHit(HitEntity* disturber) { Disturber = disturber; }

    void OnFrame() override;

    template <class B> static void Describe(B& t) { SimpleHumanoidController::Describe(t); }

private:
    float evadeTimer = 0.f;
    Engine::Vector3 stashedMoveVector{0.f};
    Engine::Subscription disturberSubscription;
};

} // namespace Game
