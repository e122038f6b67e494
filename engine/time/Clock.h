#pragma once
// Game time (scaled) and real time for one runtime. Inside a physics step the frame length reads
// as the physics step length; with time scale 0 game time stands still and real time goes on.
#include <cstdint>

namespace Engine {

class Clock {
public:
    static constexpr float kDefaultFixedStep = 0.02f;
    static constexpr float kMaximumFrameStep = 1.f / 3.f; // longest game-time step one frame may take

    // Starts a frame of the given real length; returns the game-time length of the frame.
    float BeginFrame(float realSeconds);
    void EndFrame() { ++frameCount_; }
    void BeginPhysicsStep() { inPhysicsStep_ = true; }
    void EndPhysicsStep();
    // Game time that physics has not yet caught up with.
    bool PhysicsStepDue() const { return fixedTime_ + fixedStep_ <= time_ + 1e-9; }
    void MarkSceneLoaded() { sceneLoadTime_ = time_; }

    float deltaTime() const { return inPhysicsStep_ ? fixedStep_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedStep_; }
    void SetFixedDeltaTime(float s) { fixedStep_ = s > 0 ? s : kDefaultFixedStep; }
    double time() const { return inPhysicsStep_ ? fixedTime_ : time_; }
    double fixedTime() const { return fixedTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return unscaledTime_; }
    double timeSinceLevelLoad() const { return time_ - sceneLoadTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    int64_t frameCount() const { return frameCount_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

private:
    float timeScale_ = 1.f;
    float fixedStep_ = kDefaultFixedStep;
    float deltaTime_ = 0.f;
    float unscaledDeltaTime_ = 0.f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double sceneLoadTime_ = 0.0;
    int64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

// The clock of the running runtime, for code that reads time the way game code does.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double time();
    static double fixedTime();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static double timeSinceLevelLoad();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static bool inPhysicsStep();

    static Clock* Current();
    static void SetCurrent(Clock* clock);
};

} // namespace Engine
