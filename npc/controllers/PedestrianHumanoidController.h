/*
 * Holds the walker's route as a from point, a to point and a lane, from which MovePoint is
 * derived. A change to any of them during a walk takes effect only through RecalcMovePoint.
 */
#pragma once
// A pedestrian strolls the sidewalk graph: segment after segment, lane kept, turning back when held up.
#include <optional>
#include <random>

#include "core/timing/SlowUpdateProc.h"
#include "npc/controllers/SimpleHumanoidController.h"
#include "world/traffic/RoadPoint.h"

namespace Game {

class PedestrianHumanoidController : public SimpleHumanoidController {
    VANTAGE_COMPONENT("PedestrianHumanoidController")
public:
    // Seconds of standing still, added up in SlowUpdate, that must be exceeded before the walker
    // turns back.
    static constexpr float StayTimeout = 4.f;
    static constexpr float SlowUpdatePeriod = 0.5f;

    Traffic::RoadPoint* CurrentFromPoint() const { return currentFromPoint; }
    Traffic::RoadPoint* CurrentToPoint() const { return currentToPoint; }
    int CurrentLine() const { return currentLine; }
    float StayingTime() const { return stayingTime; }

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;
    void InitPedestrianPath(Traffic::RoadPoint* fromPoint, Traffic::RoadPoint* toPoint, int line);
    void RecalcMovePoint();
    void SlowUpdate();
    void SeedRandom(uint32_t seed) { random_.seed(seed); }

    void OnCreate() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) { SimpleHumanoidController::Describe(t); }

private:
    // Empty until OnCreate fills it. SlowUpdate reads its DeltaTime, so it must not run earlier.
    std::optional<SlowUpdateProc> slowUpdateProc;
    // Both points are borrowed, not owned. DeInit clears them, which lets the next Init search
    // afresh.
    Traffic::RoadPoint* currentFromPoint = nullptr;
    Traffic::RoadPoint* currentToPoint = nullptr;
    int currentLine = 1;
    float stayingTime = 0.f;
    std::mt19937 random_{std::random_device{}()};
};

} // namespace Game
