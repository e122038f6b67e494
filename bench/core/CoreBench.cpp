/*
 * Measures two basic costs of the runtime: stepping a scene full of components, and copying an
 * object tree from a template. Both benchmarks build their own Runtime with console logging off
 * and do their setup before the timed loop. Spinner serves both, as a component with a frame hook
 * in one and as one with a described field in the other.
 */
#include <benchmark/benchmark.h>

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

using namespace Engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    void OnFrame() override { angle += Time::deltaTime(); }
    template <class B>
    static void Describe(B& t) {
        t.Field("angle", &Spinner::angle);
    }
};

struct Idle : Component {};

// One frame of the runtime with 10,000 live components that take a frame hook, plus as many that take none.
void FrameDispatch10k(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Runtime rt;
    for (int i = 0; i < 10000; ++i) {
        SceneObject* o = rt.scene().CreateObject("o");
        o->AddComponent<Spinner>();
        o->AddComponent<Idle>();
    }
    // One untimed step first, so work done on the first frame stays out of the measure.
    rt.Step(1.f / 60.f);
    for (auto _ : state) rt.Step(1.f / 60.f);
    // Counts the Spinners; with the Idle ones the scene holds 20,000 components.
    state.counters["components"] = 10000;
}
BENCHMARK(FrameDispatch10k)->Unit(benchmark::kMillisecond);

void CopyTemplateOf50Objects(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Runtime rt;
    SceneObject* tpl = rt.templates().Add("bench/Fifty", [&](SceneObject& root) {
        SceneObject* parent = &root;
        // Forty-nine parts and the root make fifty objects. Parts hang in chains of five: part0
        // under the root, part1 under part0, up to part4, then part5 starts again at the root. The
        // last chain has four.
        for (int i = 0; i < 49; ++i) {
            SceneObject* c = rt.templates().store().CreateObject("part" + std::to_string(i), parent);
            c->AddComponent<Spinner>()->angle = static_cast<float>(i);
            if (i % 5 == 4) parent = &root;
            else parent = c;
        }
    });
    for (auto _ : state) {
        SceneObject* copy = Instantiate(rt.scene(), *tpl);
        benchmark::DoNotOptimize(copy);
        // Destroying the copy is inside the timed loop, so the result is copy plus destroy, and
        // the scene does not grow between iterations.
        rt.scene().DestroyImmediate(copy);
    }
}
BENCHMARK(CopyTemplateOf50Objects)->Unit(benchmark::kMicrosecond);

} // namespace
