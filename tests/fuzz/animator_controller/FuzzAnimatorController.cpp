// An animator controller from bytes: read (its named clips come from assets/), then run by an animator
// for a few frames while every parameter is set, so transitions, blend trees and their timing all play.
#include "engine/animation/Animator.h"
#include "engine/persist/JsonLimits.h"
#include "tests/fuzz/support/AnimationRuntime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Runtime& runtime = Fuzz::AnimationRuntime();
    const std::string file = "animation/controllers/fuzz.json";
    Fuzz::LoadOrRefuse(file, [&] {
        const Engine::Json doc = Engine::ParseJson(Fuzz::Text(data, size), file);
        std::shared_ptr<const Engine::AnimatorController> controller = Engine::AnimatorController::FromJson(doc, file);
        Engine::SceneObject* body = runtime.scene().CreateObject("Body");
        runtime.scene().CreateObject("Hips", body);
        auto* animator = body->AddComponent<Engine::Animator>();
        animator->SetController(controller);
        for (int frame = 0; frame < 4; ++frame) {
            for (const Engine::AnimatorParameter& p : controller->parameters) {
                switch (p.type) {
                case Engine::AnimatorParameterType::Float: animator->SetFloat(p.hash, frame * 0.7f - 1.f); break;
                case Engine::AnimatorParameterType::Int: animator->SetInt(p.hash, frame - 1); break;
                case Engine::AnimatorParameterType::Bool: animator->SetBool(p.hash, frame % 2 == 0); break;
                case Engine::AnimatorParameterType::Trigger: animator->SetTrigger(p.hash); break;
                }
            }
            runtime.Step(frame == 2 ? 2.f : 0.1f);
        }
    });
    runtime.scene().Clear();
    return 0;
}
