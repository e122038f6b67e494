// An input script from bytes: read, played to its end in uneven steps, rewound and played again.
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/persist/JsonLimits.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string file = "input/scripts/fuzz.json";
    Fuzz::LoadOrRefuse(file, [&] {
        const nlohmann::json doc = Engine::ParseJson(Fuzz::Text(data, size), file);
        Engine::InputScript script = Engine::InputScript::FromJson(doc, file);
        Engine::InputState state;
        for (int pass = 0; pass < 2; ++pass) {
            for (double t : {0.0, 0.5, 1.0, 3.0, 1e9}) {
                state.BeginFrame();
                script.Advance(t, state);
            }
            script.Rewind(state);
        }
    });
    return 0;
}
