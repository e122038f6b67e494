/*
 * Times batches of regular-expression work on the processor and turns the average batch time into
 * a score. Init arms the countdown; until it runs out, a physics step runs one batch, which strips
 * each text on the calling thread and hands the replacements to a background thread. The batch
 * times gather in results, and EndTesting scores their mean and reports it through the end event.
 * Init must come first, since steps do nothing while isInit is false.
 */
#include "core/startup/CPUTest.h"

#include <array>
#include <numeric>
// g++ 12 reports false maybe-uninitialized warnings inside <regex> at -O2 with the sanitizers.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#else
#include <regex>
#endif
#include <utility>

#include <poll.h>
#include <unistd.h>

#include "core/utils/Variants.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {

// Header lines starting with '>' and every line break.
const std::regex& HeadersAndBreaks() {
    // The header alternative takes its own line break, so ">one\nac\ngt\n" becomes "acgt".
    static const std::regex re(">.*\n|\n");
    return re;
}

struct Replacement {
    std::regex pattern;
    const char* with;
};

const std::array<Replacement, 5>& Replacements() {
    // Order matters: tHat must become <4> before a[NSt] can match its end. Tags then shrink to
    // bars, and barred spans to a dash: tHaNxtHat gives <4>x<4>, then |x|, then -, so its length
    // is 1.
    static const std::array<Replacement, 5> table{{
        {std::regex("tHa[Nt]"), "<4>"},
        {std::regex("aND|caN|Ha[DS]|WaS"), "<3>"},
        {std::regex("a[NSt]|BY"), "<2>"},
        {std::regex("<[^>]*>"), "|"},
        {std::regex("\\|[^|][^|]*\\|"), "-"},
    }};
    return table;
}

} // namespace

std::string CPUTest::StripHeadersAndBreaks(const std::string& text) {
    return std::regex_replace(text, HeadersAndBreaks(), "");
}

size_t CPUTest::ReplacedLength(std::string text) {
    for (const Replacement& r : Replacements())
        text = std::regex_replace(text, r.pattern, r.with);
    return text.size();
}

std::string CPUTest::ReadAvailableInput() {
    std::string text;
    if (isatty(STDIN_FILENO)) return text;
    std::array<char, 4096> buffer;
    for (;;) {
        pollfd in{STDIN_FILENO, POLLIN, 0};
        // The zero timeout keeps the step from waiting; a closed pipe still reports POLLHUP, and
        // read drains what is left until it returns 0.
        if (poll(&in, 1, 0) <= 0 || !(in.revents & (POLLIN | POLLHUP))) break;
        const ssize_t n = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (n <= 0) break;
        text.append(buffer.data(), static_cast<size_t>(n));
    }
    return text;
}

void CPUTest::Init() {
    s = 0.f;
    t = 0.0;
    absLeadTime = 0.0;
    minLeadTime = 10000.0;
    maxLeadTime = 0.0;
    timer = DetectingTime;
    isInit = true;
}

void CPUTest::OnPhysicsStep() {
    if (IsEnd || !isInit) return;
    RunBatch();
    timer -= Engine::Time::deltaTime();
    if (timer <= 0.f) {
        isInit = false;
        EndTesting();
    }
}

void CPUTest::RunBatch() {
    time = std::chrono::system_clock::now();
    const auto start = std::chrono::steady_clock::now();
    // With the default count of 100 this is 27 passes.
    const int repeats = static_cast<int>(count * point);
    for (int i = 0; i < repeats; ++i) {
        std::string text = StripHeadersAndBreaks(textSource ? textSource() : std::string());
        // The future is kept because destroying it here would wait for the pass, making the batch
        // run serially.
        pending_.push_back(std::async(std::launch::async, ReplacedLength, std::move(text)));
        const std::array<std::string, 9> variants = Variants::variantsCopy();
        (void)variants;
    }
    t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    results.push_back(t);
    if (absLeadTime <= 0.0) absLeadTime = t;
    if (t > maxLeadTime) maxLeadTime = t;
    if (t < minLeadTime) minLeadTime = t;
    absLeadTime = std::accumulate(results.begin(), results.end(), 0.0) / static_cast<double>(results.size());
    // Finished passes are dropped so a long test does not keep every thread's result.
    std::erase_if(pending_, [](const std::future<size_t>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

void CPUTest::EndTesting() {
    // An average of 20 ms scores 60; above 50 ms the score is negative.
    Result = static_cast<float>(100.0 - 2.0 * absLeadTime);
    Engine::Log::Info(ScoreText(Result));
    IsEnd = true;
    CallEndTestingEvent(Result, this);
    t = s;
}

} // namespace Game
