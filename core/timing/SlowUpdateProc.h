#pragma once
// Runs a callback every `UpdateTime` seconds of game time, stepped from the owner's physics step.
#include <functional>

namespace Game {

class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    SlowUpdateProc(SlowUpdateDelegate slowUpdate, float updateTime);

    // Call once per physics step of the owner. The first call runs the callback at once.
    void ProceedOnFixedUpdate();

    // Inside the callback: the interval that just ended (steps since the last run plus its overshoot).
    float DeltaTime() const { return updateTime - updateCurrentTime; }
    float UpdateTime() const { return updateTime; }
    void SetUpdateTime(float value) { updateTime = value; }

private:
    SlowUpdateDelegate slowUpdate;
    float updateTime;
    float updateCurrentTime = 0.f;
};

} // namespace Game
