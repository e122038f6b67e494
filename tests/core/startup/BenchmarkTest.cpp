/*
 * Checks the three start-up benchmarks: the text passes behind the CPU score, the frame counter
 * and the object spawner. The text helpers are called directly, while the timed tests run as
 * components in a stepped world, so elapsed time is the number of steps times the step length.
 * Each timed case sets the fields, calls Init and steps on, with an EndWatch recording the end
 * events. Score, flags and counts are then read straight from the component.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "StartupFixture.h"
#include "core/startup/CPUTest.h"
#include "core/startup/FpsTest.h"
#include "core/startup/InstantiateTest.h"
#include "engine/scene/Transform.h"

using namespace StartupTest;

namespace {

struct Ending {
    float result;
    Game::PerformanceTest* test;
};

// Every raise of a test's end event.
struct EndWatch {
    std::vector<Ending> endings;
    // The handler captures this and is not removed again, so a watch must not be copied or moved,
    // and must outlive the last raise of the event.
    explicit EndWatch(Game::PerformanceTest& t) {
        t.EndTestingEvent.Add([this](float r, Game::PerformanceTest* p) { endings.push_back({r, p}); });
    }
};

template <class T> T* Make(Engine::Testing::World& w, const char* name) {
    return w.Create(name)->AddComponent<T>();
}

TEST(CPUTestPasses, StripHeadersAndBreaks) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A header runs from '>' to the end of its line, and the break goes with it: ">a\n>b\nxy"
    // loses both header lines and leaves "xy".
    const Case cases[] = {
        {">ONE header\nacgt\nTTGA\n", "acgtTTGA"},
        {">a\n>b\nxy", "xy"},
        {"no breaks", "no breaks"},
        {"a>b\nc", "ac"}, // a '>' inside a line starts a removed tail too
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Game::CPUTest::StripHeadersAndBreaks(c.in), c.out);
    }
}

TEST(CPUTestPasses, ReplacementsRunInOrder) {
    struct Case {
        const char* in;
        size_t length;
    };
    // Each pass works on what the one before it left, and only the final length is compared. In
    // "x|y|z" the last pass takes the bars and what is between them as one unit and leaves a
    // single character, hence 3 and not 5.
    const Case cases[] = {
        {"acgt", 4},       {"", 0}, {"tHaN", 1}, // "<4>", then "|"
        {"BY", 1},                               // "<2>", then "|"
        {"xtHatyaNDz", 3},                       // "x<4>y<3>z" -> "x|y|z" -> "x-z"
        {"HaSWaS", 2},                           // "||": the last pass needs something between the bars
        {"aNDaN", 2},                            // "<3>" first, so only the tail is "<2>": "||"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Game::CPUTest::ReplacedLength(c.in), c.length);
    }
}

// Puts a pipe in place of the standard input while it lives.
class PipedInput {
public:
    PipedInput() {
        // A second descriptor for the real input, kept so that the destructor can put it back.
        saved_ = dup(STDIN_FILENO);
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        dup2(fds[0], STDIN_FILENO);
        // Descriptor 0 is now the read end, so this extra one can go; otherwise it would stay open
        // after the test.
        close(fds[0]);
        writer_ = fds[1];
    }
    ~PipedInput() {
        CloseWriter();
        // dup2 closes the pipe's read end as it puts the real input back, after which the saved
        // copy is no longer needed.
        dup2(saved_, STDIN_FILENO);
        close(saved_);
    }
    // Writing and reading share one thread, so text larger than the pipe's buffer would block here
    // for good. Keep it short.
    void Write(const std::string& s) { EXPECT_EQ(write(writer_, s.data(), s.size()), ssize_t(s.size())); }
    void CloseWriter() {
        if (writer_ >= 0) close(writer_);
        // The -1 lets the destructor call this again after a test has already closed the writer;
        // closing the same number twice could hit a descriptor opened since.
        writer_ = -1;
    }

private:
    int saved_ = -1;
    int writer_ = -1;
};

TEST(CPUTestInput, ReadsWhatThePipeHoldsWithoutWaitingForItsEnd) {
    PipedInput in;
    // The writer is still open, so reading up to the end of input would hang; an empty pipe has to
    // give "" at once.
    EXPECT_EQ(Game::CPUTest::ReadAvailableInput(), "");
    in.Write(">h\nacgt\n");
    EXPECT_EQ(Game::CPUTest::ReadAvailableInput(), ">h\nacgt\n");
    in.Write("tail");
    in.CloseWriter();
    // Bytes written before the close are still delivered; only the read after them meets the end.
    EXPECT_EQ(Game::CPUTest::ReadAvailableInput(), "tail");
    EXPECT_EQ(Game::CPUTest::ReadAvailableInput(), "");
}

struct BenchmarkTest : StartupWorld {};

TEST_F(BenchmarkTest, CPUTestTimesBatchesOf27PassesUntilItsTimeRunsOut) {
    auto* cpu = Make<Game::CPUTest>(w, "Cpu");
    int reads = 0;
    // Called once per pass, so reads counts the passes. It is held by reference and must outlive
    // the component's last step.
    cpu->textSource = [&reads] {
        ++reads;
        return std::string(">h\nxtHatyaNDz\n");
    };
    EndWatch watch(*cpu);
    w.StepPhysics(3);
    EXPECT_EQ(reads, 0) << "nothing runs before Init";

    // Steps are 0.02 s long: 0.04 s after the second is still short of 0.05 s, 0.06 s after the
    // third is past it.
    cpu->DetectingTime = 0.05f; // ends in the third step
    cpu->Init();
    // The minimum starts high so that the first measured batch replaces it.
    EXPECT_EQ(cpu->minLeadTime, 10000.0);
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(watch.endings.empty());
        w.StepPhysics(1);
        EXPECT_EQ(reads, 27 * step);
        ASSERT_EQ(cpu->results.size(), size_t(step));
    }
    // Worked out again from the recorded batches. Minimum and maximum are copies of one of them
    // and must match exactly; the mean may differ by rounding, depending on how it was added up.
    double sum = 0, lo = 1e9, hi = 0;
    for (double r : cpu->results) {
        sum += r;
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_DOUBLE_EQ(cpu->absLeadTime, sum / 3);
    EXPECT_EQ(cpu->minLeadTime, lo);
    EXPECT_EQ(cpu->maxLeadTime, hi);

    EXPECT_TRUE(cpu->IsEnd);
    EXPECT_FALSE(cpu->isInit);
    // Slower batches lower the score by two points per unit of mean time: a mean of 10 gives 80.
    EXPECT_FLOAT_EQ(cpu->Result, static_cast<float>(100.0 - 2.0 * cpu->absLeadTime));
    EXPECT_EQ(cpu->GetResult(), cpu->Result);
    EXPECT_EQ(cpu->t, 0.0) << "t takes s at the end";
    ASSERT_EQ(watch.endings.size(), 1u);
    EXPECT_EQ(watch.endings[0].result, cpu->Result);
    EXPECT_EQ(watch.endings[0].test, cpu);
    // The log is searched for the score with up to seven significant digits, so the text here must
    // be formatted as the logged one is.
    char score[32];
    std::snprintf(score, sizeof score, "%.7g", static_cast<double>(cpu->Result));
    EXPECT_TRUE(w.log.Contains(score));

    w.StepPhysics(2);
    EXPECT_EQ(reads, 81) << "an ended test stays ended";
}

TEST_F(BenchmarkTest, FpsTestCountsTheFramesBeforeItsTimeRunsOut) {
    struct Case {
        float frame;
        float detectingTime;
        int lastFrame;  // the frame whose time ends the test
        float expected; // frames counted before it, per second, scored against 58
    };
    // In the first row 16 frames of 1/32 s reach 0.5 s, so 15 are counted: 15 / 0.5 = 30 per
    // second, or about 51.7 against 58. Frame lengths that are powers of two add up exactly in
    // binary; others could move the ending frame by one through rounding.
    const Case cases[] = {
        {1.f / 32.f, 0.5f, 16, 15.f / 0.5f * (100.f / 58.f)},
        {1.f / 16.f, 0.25f, 4, 3.f / 0.25f * (100.f / 58.f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detectingTime);
        auto* fps = Make<Game::FpsTest>(w, "Fps");
        EndWatch watch(*fps);
        w.Step(2, c.frame);
        EXPECT_EQ(fps->fpsCounter, 0.f) << "nothing is sampled before Init";
        fps->DetectingTime = c.detectingTime;
        fps->Init();
        w.Step(c.lastFrame - 1, c.frame);
        EXPECT_TRUE(watch.endings.empty());
        // All frames are equally long, so the average equals each sample: 32 in the first case, 16
        // in the second.
        EXPECT_FLOAT_EQ(fps->absFps, 1.f / c.frame) << "the running average of the samples";
        w.Step(1, c.frame);
        ASSERT_EQ(watch.endings.size(), 1u);
        EXPECT_FLOAT_EQ(watch.endings[0].result, c.expected);
        EXPECT_EQ(watch.endings[0].test, fps);
        EXPECT_TRUE(fps->IsEnd);
        EXPECT_FALSE(fps->isInit);
        // The sample counter and the score differ by one frame: 16 are sampled in the first case,
        // but 15 are scored.
        EXPECT_EQ(fps->fpsCounter, float(c.lastFrame)) << "the ending frame is still sampled";
        w.Step(3, c.frame);
        EXPECT_EQ(watch.endings.size(), 1u);
        // The object goes, and a frame is run, before this round's watch leaves scope, so that its
        // handler is not left pointing at a dead watch while the next case steps.
        w.scene().Destroy(&fps->gameObject());
        w.Step(1, c.frame);
    }
}

struct InstantiateBench : BenchmarkTest {
    Game::InstantiateTest* bench = nullptr;
    std::vector<Engine::Vector3> points{{5, 0, 0}, {-5, 2, 1}};
    void SetUp() override {
        bench = Make<Game::InstantiateTest>(w, "Spawner");
        Engine::SceneObject* crate = w.templates().Add("bench/Crate", [](Engine::SceneObject&) {});
        bench->InstantiateObjects.emplace_back(crate);
        for (const Engine::Vector3& p : points) {
            Engine::SceneObject* o = w.Create("Point");
            o->transform().SetPosition(p);
            bench->InstantiatePoints.emplace_back(o);
        }
    }
    // Which point a spawn gets is left open, so either one passes.
    bool AtAPoint(const Engine::SceneObject& o) const {
        for (const Engine::Vector3& p : points)
            if (o.transform().position() == p) return true;
        return false;
    }
};

TEST_F(InstantiateBench, SpawnsOnePerStepOnceItsIntervalRunsOutKeepingTheNewest) {
    bench->DetectingTime = 0.45f; // five spawns over 0.45 s: the first after 0.09 s
    bench->InstantiateObjectsCount = 5;
    bench->MaxObjectOnScene = 3;
    bench->Init();
    // Spawns per step: the 0.09 s interval is longer than a 0.02 s step, so one is enough.
    EXPECT_EQ(bench->Counter, 1.f);
    EndWatch watch(*bench);
    // Five steps make 0.10 s, yet nothing has spawned: the step in which the interval runs out
    // only ends the wait, and the next one spawns.
    w.StepPhysics(5);
    EXPECT_EQ(bench->count, 0);
    w.StepPhysics(1);
    EXPECT_EQ(bench->count, 1);
    // The interval is not waited for again: from here each step spawns one, taking the count from
    // 1 to 4.
    w.StepPhysics(3);
    EXPECT_EQ(bench->count, 4);
    EXPECT_TRUE(watch.endings.empty());
    w.StepPhysics(1);
    EXPECT_EQ(bench->count, 5);
    ASSERT_EQ(watch.endings.size(), 1u);
    // The score only loses points for failed spawns, so a clean run ends at 0.
    EXPECT_EQ(watch.endings[0].result, 0.f);
    EXPECT_TRUE(bench->IsEnd);
    EXPECT_TRUE(w.log.Contains("Spawner 0"));

    std::vector<std::string> names;
    for (const auto& o : bench->ObjectsInScene) {
        ASSERT_TRUE(o);
        names.push_back(o->name());
        EXPECT_TRUE(AtAPoint(*o));
    }
    // Objects are named by their spawn number from 0. With room for three, the fourth and fifth
    // spawns push out "0" and "1".
    EXPECT_EQ(names, (std::vector<std::string>{"2", "3", "4"}));
    EXPECT_EQ(w.scene().Find("0"), nullptr) << "the oldest are destroyed";
    EXPECT_EQ(w.scene().Find("1"), nullptr);
    w.StepPhysics(3);
    EXPECT_EQ(bench->count, 5);
}

TEST_F(InstantiateBench, SpawnsSeveralPerStepWhenTheIntervalIsShorterThanAStep) {
    bench->DetectingTime = 0.01f; // 0.0025 s apart: 8 per 0.02 s step
    bench->InstantiateObjectsCount = 4;
    bench->MaxObjectOnScene = 100;
    bench->Init();
    EXPECT_FLOAT_EQ(bench->Counter, 8.f);
    EndWatch watch(*bench);
    w.StepPhysics(1);
    EXPECT_EQ(bench->count, 0);
    w.StepPhysics(1);
    EXPECT_EQ(bench->count, 8) << "the whole step's batch, past the count asked for";
    // Passing the requested 4 in the middle of a batch raises one event, not one for each spawn
    // beyond it.
    EXPECT_EQ(watch.endings.size(), 1u);
}

TEST_F(InstantiateBench, EachFailedSpawnCosts10AndTheTestGoesOn) {
    // With no templates to choose from, every spawn fails.
    bench->InstantiateObjects.clear();
    bench->DetectingTime = 0.01f;
    bench->InstantiateObjectsCount = 4;
    bench->Init();
    EndWatch watch(*bench);
    // The first step only ends the wait; the second and third try 8 spawns each, and 16 failures
    // at 10 points make -160.
    w.StepPhysics(3);
    EXPECT_EQ(bench->Result, -160.f); // two steps of 8 failures
    // Failures do not add to the count, so it never reaches the 4 that would end the test.
    EXPECT_EQ(bench->count, 0);
    EXPECT_FALSE(bench->IsEnd);
    EXPECT_TRUE(watch.endings.empty());
}

} // namespace
