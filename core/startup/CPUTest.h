#pragma once
// Benchmark of the processor: each physics step times a batch of regular-expression passes over the
// standard input; the score falls by 2 per millisecond of the average batch.
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "core/startup/PerformanceTest.h"

namespace Game {

class CPUTest : public PerformanceTest {
    VANTAGE_COMPONENT("CPUTest")
public:
    // The share of count run per step; MaxLeadTime (ms) is a batch-length bound nothing consults.
    static constexpr float point = 0.27f;
    static constexpr double MaxLeadTime = 50.0;

    float s = 0.f;
    float count = 100.f;
    std::chrono::system_clock::time_point time;
    double t = 0.0;
    double absLeadTime = 0.0;
    double minLeadTime = 0.0;
    double maxLeadTime = 0.0;
    bool isInit = false;
    float timer = 0.f;
    std::vector<double> results;

    // Where each pass reads its text; the standard input by default. Tests give their own.
    std::function<std::string()> textSource = ReadAvailableInput;

    template <class B> static void Describe(B& t) {
        PerformanceTest::Describe(t);
        t.Field("count", &CPUTest::count);
    }

    void Init() override;
    void EndTesting() override;
    void OnPhysicsStep() override;

    // All of the standard input that can be read without waiting: nothing from a terminal, and what a
    // pipe holds so far.
    static std::string ReadAvailableInput();
    // The text with header lines ('>' first) and line breaks removed, as each pass prepares it.
    static std::string StripHeadersAndBreaks(const std::string& text);
    // The background pass: the length of the text after the five replacements in order.
    static size_t ReplacedLength(std::string text);

private:
    void RunBatch();

    // Not awaited by the step; a future of std::async joins its pass when it goes.
    std::vector<std::future<size_t>> pending_;
};

} // namespace Game
