/*
 * Counts frames while the timer runs down and scores the average rate against MaxFps; nothing is
 * counted before Init.
 */
#include "core/startup/FpsTest.h"

#include "engine/time/Clock.h"

namespace Game {

void FpsTest::Init() {
    isInit = true;
    timer = DetectingTime;
}

void FpsTest::OnFrame() {
    if (!isInit) return;
    timer -= Engine::Time::deltaTime();
    if (timer <= 0.f) {
        isInit = false;
        // Frames over seconds replace the running mean: 290 frames in 5 s give 58, which scores
        // 100 at the default MaxFps.
        absFps = fpsCounter / DetectingTime;
        EndTesting();
    }
    ChangeFps();
}

void FpsTest::ChangeFps() {
    fps = 1.f / Engine::Time::deltaTime();
    sumFps += fps;
    fpsCounter += 1.f;
    absFps = sumFps / fpsCounter;
}

void FpsTest::EndTesting() {
    Result = absFps * (100.f / MaxFps);
    CallEndTestingEvent(Result, this);
}

} // namespace Game
