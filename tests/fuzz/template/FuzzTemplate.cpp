// An object template from bytes: loaded into a template library of its own (other templates it names come
// from assets/), copied into the live scene as the game instantiates templates, stepped once, cleared.
#include "engine/persist/JsonLimits.h"
#include "engine/persist/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "tests/fuzz/support/GameTypes.h"

// Each input gets a runtime of its own, so no input sees what an earlier one left (a scene load it
// started, objects kept across scenes, cached templates) and every finding replays alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::SetupWithGameTypes();
    Engine::Runtime runtime;
    const std::string file = "templates/fuzz/Input.json";
    const std::string_view text = Fuzz::Text(data, size);
    Fuzz::LoadOrRefuse(file, [&] {
        Engine::TemplateLibrary templates(runtime.clock(), [&](const std::string& path) {
            return path == file ? Engine::ParseJson(text, file) : Engine::Resources::LoadJson(path);
        });
        Engine::SceneObject* original = templates.Load("fuzz/Input");
        Engine::Instantiate(*original);
        runtime.Step(runtime.clock().fixedDeltaTime());
        runtime.scene().Clear();
    });
    return 0;
}
