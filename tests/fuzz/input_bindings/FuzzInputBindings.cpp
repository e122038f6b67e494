// Desktop input bindings from bytes: read, then applied to input with keys, buttons and the mouse held.
#include "engine/input/InputBindings.h"
#include "engine/input/InputState.h"
#include "engine/input/VirtualInput.h"
#include "engine/persist/JsonLimits.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string file = "input/fuzz.json";
    Fuzz::LoadOrRefuse(file, [&] {
        const nlohmann::json doc = Engine::ParseJson(Fuzz::Text(data, size), file);
        const Engine::InputBindings bindings = Engine::InputBindings::FromJson(doc, file);
        // State and output are created anew for each input, so no held key carries over to the
        // next one.
        Engine::InputState state;
        Engine::VirtualInput out;
        const Engine::VirtualInput::Feeder feeder = out.NewFeeder();
        for (Engine::KeyCode key : {Engine::KeyCode::W, Engine::KeyCode::Space, Engine::KeyCode::LeftShift})
            state.SetKey(key, true);
        bindings.Apply(state, out, feeder);
        // No key is set or released after this, so the second Apply covers a later frame in which
        // the keys are simply still down, written through the same feeder as the first.
        state.BeginFrame();
        bindings.Apply(state, out, feeder);
    });
    return 0;
}
