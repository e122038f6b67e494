// A scene document from bytes: parsed as the game parses its files, built through the component registry
// and every type's field readers, started and stepped through one physics step, then cleared.
#include <memory>

#include "app/ProjectSettings.h"
#include "engine/persist/JsonLimits.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

Engine::Runtime& TheRuntime() {
    static Engine::Runtime* runtime = [] {
        Fuzz::Setup();
        Vantage::RegisterAllTypes();
        return new Engine::Runtime(); // lives for the process: the templates it caches serve every input
    }();
    return *runtime;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Runtime& runtime = TheRuntime();
    const std::string file = "scenes/Fuzz.json";
    Fuzz::LoadOrRefuse(file, [&] {
        const Engine::Json doc = Engine::ParseJson(Fuzz::Text(data, size), file);
        Engine::SceneLoader loader(runtime.scene(), &runtime.templates());
        loader.LoadScene(doc, file).Activate();
        runtime.Step(runtime.clock().fixedDeltaTime());
    });
    runtime.scene().Clear();
    return 0;
}
