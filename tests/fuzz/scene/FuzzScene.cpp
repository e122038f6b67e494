// A scene document from bytes: parsed as the game parses its files, built through the component registry
// and every type's field readers, started and stepped through one physics step, then cleared.
#include <memory>

#include "engine/persist/JsonLimits.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "tests/fuzz/support/GameTypes.h"

// Each input gets a runtime of its own, so no input sees what an earlier one left (a scene load it
// started, objects kept across scenes, cached templates) and every finding replays alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::SetupWithGameTypes();
    Engine::Runtime runtime;
    const std::string file = "scenes/Fuzz.json";
    Fuzz::LoadOrRefuse(file, [&] {
        const Engine::Json doc = Engine::ParseJson(Fuzz::Text(data, size), file);
        Engine::SceneLoader loader(runtime.scene(), &runtime.templates());
        loader.LoadScene(doc, file).Activate();
        runtime.Step(runtime.clock().fixedDeltaTime());
    });
    return 0;
}
