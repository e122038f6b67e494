/*
 * Keeps a pair of road points and a lane, and turns them into the single MovePoint that the base
 * class walks to. A timer driven from the physics step takes the decisions, reading the isMoving
 * flag that the base frame update sets. Reaching the point asks the traffic manager for the next
 * segment, while standing still too long swaps the two points and sends the walker back.
 */
#include "npc/controllers/PedestrianHumanoidController.h"

#include <utility>

#include "core/sectors/SectorManager.h"
#include "npc/BaseNPC.h"
#include "world/TrafficManager.h"

namespace Game {

void PedestrianHumanoidController::OnCreate() {
    SimpleHumanoidController::OnCreate();
    slowUpdateProc.emplace([this] { SlowUpdate(); }, SlowUpdatePeriod);
}

void PedestrianHumanoidController::OnPhysicsStep() {
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

void PedestrianHumanoidController::Init(BaseNPC& controlledNPC) {
    SimpleHumanoidController::Init(controlledNPC);
    // A path handed over before Init is kept; the closest-point search runs only for a walker that
    // has none.
    if (currentFromPoint || !TrafficManager::InstanceExists() || !SectorManager::InstanceExists()) return;
    TrafficManager& traffic = TrafficManager::Instance();
    currentFromPoint = traffic.FindClosestPedestrianPoint(controlledNPC.transform().position());
    if (!currentFromPoint) return;
    // Lanes count from 1; the inner max keeps the range valid when LineCount is 0.
    currentLine = std::uniform_int_distribution<int>(1, std::max(1, currentFromPoint->LineCount))(random_);
    currentToPoint = traffic.BestDestinationPoint(*currentFromPoint);
    RecalcMovePoint();
}

void PedestrianHumanoidController::DeInit() {
    currentFromPoint = nullptr;
    currentToPoint = nullptr;
    SimpleHumanoidController::DeInit();
}

void PedestrianHumanoidController::InitPedestrianPath(Traffic::RoadPoint* fromPoint, Traffic::RoadPoint* toPoint,
                                                      int line) {
    currentFromPoint = fromPoint;
    currentToPoint = toPoint;
    currentLine = line;
    RecalcMovePoint();
}

void PedestrianHumanoidController::RecalcMovePoint() {
    stayingTime = 0.f;
    if (!currentFromPoint || !currentToPoint || !TrafficManager::InstanceExists()) return;
    Engine::Vector3 start(0.f), end(0.f);
    TrafficManager::Instance().CalcTargetSidewalkPoint(*currentFromPoint, *currentToPoint, currentLine, start, end);
    MovePoint = end;
}

void PedestrianHumanoidController::SlowUpdate() {
    if (!isInited || !currentFromPoint) return;
    // Standing still although the sensor permits walking means the point was reached. A walker
    // held by the sensor keeps its segment.
    if (!isMoving && SensorAllowsMoving() && currentToPoint && TrafficManager::InstanceExists()) {
        TrafficManager::Instance().GetNextRoute(currentFromPoint, currentToPoint, currentLine);
        RecalcMovePoint();
    }
    if (stayingTime > StayTimeout) {
        std::swap(currentFromPoint, currentToPoint);
        // This also zeroes stayingTime, so the way back gets a full timeout of its own.
        RecalcMovePoint();
    }
    if (isMoving)
        stayingTime = 0.f;
    else
        stayingTime += slowUpdateProc->DeltaTime();
}

} // namespace Game
