/*
 * Keeps the tasks of running routines and declares the three points of the frame at which waiting
 * ones are resumed. Each task sits behind a unique_ptr, so the RoutineTask pointer kept in a
 * promise stays valid while the vector grows or is reordered.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace Engine {

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Routine routine, const void* owner);
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    void RunFrame();
    void RunPhysicsStep();
    void RunEndOfFrame();

    const Clock& clock() const { return clock_; }

private:
    friend struct RoutineWait;
    friend struct WaitSeconds;
    friend struct WaitRealSeconds;
    void Run(WaitKind kind);
    void Resume(RoutineTask& task);
    void Destroy(RoutineTask& task);
    void Compact();

    // Held by reference, so the clock must outlive the scheduler.
    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    // Starts at 1 because id 0 is the empty RoutineHandle.
    uint64_t nextId_ = 1;
    uint64_t pass_ = 1;
    int passDepth_ = 0;
};

} // namespace Engine
