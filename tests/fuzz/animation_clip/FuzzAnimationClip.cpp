// An animation clip from bytes: read, sampled across and beyond its length, and played by an animator
// on a small skeleton for a few frames (curves, root motion and events at their marked moments).
#include "engine/animation/Animator.h"
#include "engine/persist/JsonLimits.h"
#include "tests/fuzz/support/AnimationRuntime.h"

namespace {

// Builds the smallest controller that plays the clip: one layer holding one state, whose single
// motion child is made from 0, the clip's position in the list.
std::shared_ptr<Engine::AnimatorController> PlayingOnly(std::shared_ptr<const Engine::AnimationClip> clip) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->source = "fuzz";
    controller->clips.push_back(std::move(clip));
    Engine::AnimatorLayerDef layer;
    layer.name = "Base Layer";
    Engine::AnimatorStateDef state;
    state.name = state.path = "Play";
    // The full path is the layer's name, a dot and the state's name; change it along with either
    // of them.
    state.fullPath = "Base Layer.Play";
    state.motion.children.push_back({0});
    layer.states.push_back(std::move(state));
    controller->layers.push_back(std::move(layer));
    return controller;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Runtime& runtime = Fuzz::AnimationRuntime();
    const std::string file = "animation/clips/fuzz.json";
    Fuzz::LoadOrRefuse(file, [&] {
        const Engine::Json doc = Engine::ParseJson(Fuzz::Text(data, size), file);
        std::shared_ptr<const Engine::AnimationClip> clip = Engine::AnimationClip::FromJson(doc, file);
        // The times cover a negative one, the start and one far past the end. Curves are sampled
        // at the time ClipSeconds returns, while RootDelta gets the raw span from 0 to t.
        for (float t : {-1.f, 0.f, 0.3f, 1.f, 2.5f, 1e6f}) {
            Engine::Vector3 p;
            Engine::Quaternion q;
            clip->RootDelta(0, t, p, q);
            for (const Engine::BoneCurve& c : clip->curves) {
                (void)Engine::SampleKeys(c.position, clip->ClipSeconds(t));
                (void)Engine::SampleKeys(c.rotation, clip->ClipSeconds(t));
            }
        }
        // The body and its child exist before the controller is set, so the animator has a
        // skeleton to work on from the start.
        Engine::SceneObject* body = runtime.scene().CreateObject("Body");
        runtime.scene().CreateObject("Hips", body);
        body->AddComponent<Engine::Animator>()->SetController(PlayingOnly(clip));
        for (int i = 0; i < 3; ++i) runtime.Step(0.1f);
    });
    // Clearing outside the lambda also removes objects when a refusal ends the lambda early, so
    // they do not stay in the runtime for the next input.
    runtime.scene().Clear();
    return 0;
}
