#pragma once
// Base of the device benchmarks: a test runs for DetectingTime once Init starts it, then reports a score.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Game {

class PerformanceTest : public Engine::Component {
    VANTAGE_COMPONENT("PerformanceTest")
public:
    Engine::Event<float, PerformanceTest*> EndTestingEvent;
    bool IsEnd = false;
    bool IsNotReturnResults = false;
    float DetectingTime = 0.f;
    float Result = 0.f;

    template <class B> static void Describe(B& t) {
        t.Field("IsEnd", &PerformanceTest::IsEnd);
        t.Field("IsNotReturnResults", &PerformanceTest::IsNotReturnResults);
        t.Field("DetectingTime", &PerformanceTest::DetectingTime);
        t.Field("Result", &PerformanceTest::Result);
    }

    virtual void Init() = 0;
    virtual float GetResult() { return Result; }
    virtual void EndTesting() = 0;

    void CallEndTestingEvent(float result, PerformanceTest* test);

protected:
    // A score as log text: up to 7 significant digits.
    static std::string ScoreText(float score);
};

} // namespace Game
