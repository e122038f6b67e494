#pragma once
// Benchmark of the frame rate: the frames counted over DetectingTime, scored 100 at MaxFps.
#include "core/startup/PerformanceTest.h"

namespace Game {

class FpsTest : public PerformanceTest {
    VANTAGE_COMPONENT("FpsTest")
public:
    float MaxFps = 58.f;
    float timer = 0.f;
    float sumFps = 0.f;
    float fpsCounter = 0.f;
    float fps = 0.f;
    float absFps = 0.f;
    bool isInit = false;

    template <class B> static void Describe(B& t) {
        PerformanceTest::Describe(t);
        t.Field("MaxFps", &FpsTest::MaxFps);
    }

    void Init() override;
    void EndTesting() override;
    void OnFrame() override;
    // One sample of the current frame rate.
    void ChangeFps();
};

} // namespace Game
