#pragma once
// A scene stepped frame by frame in the engine's order, with an animated humanoid helper.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanBone.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

namespace AnimTest {

using Json = nlohmann::json;

class AnimWorld {
public:
    AnimWorld() : scene_(clock_) { Engine::Time::SetCurrent(&clock_); }
    ~AnimWorld() { Engine::Time::SetCurrent(nullptr); }

    Engine::Scene& scene() { return scene_; }

    void Step(int frames = 1, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) {
            clock_.BeginFrame(dt);
            scene_.RunStarts();
            scene_.DispatchFrame();
            scene_.routines().RunFrame();
            for (auto* s : scene_.systems())
                s->FrameUpdate(clock_.deltaTime());
            scene_.DispatchAfterFrame();
            scene_.ProcessDestroyQueue();
            clock_.EndFrame();
        }
    }

    // A humanoid body with an animator playing `controller` (read from JSON).
    Engine::Animator& Humanoid(const Json& controller, const std::string& name = "Body") {
        Engine::SceneObject* body = scene_.CreateObject(name);
        Engine::BuildHumanoidSkeleton(*body);
        auto* a = body->AddComponent<Engine::Animator>();
        a->SetController(Engine::AnimatorController::FromJson(controller, name + ".json"));
        return *a;
    }

private:
    Engine::Clock clock_;
    Engine::Scene scene_;
};

// An inline clip: `seconds` long, the spine turning through 90 degrees about Y, root moving forward at
// `speed` m/s, events as {name, time} pairs.
inline Json Clip(const std::string& name, float seconds, bool loop, float speed = 0,
                 Json events = Json::array()) {
    float s = std::sqrt(0.5f);
    Json c = {
        {"name", name},
        {"length", seconds},
        {"loop", loop},
        {"curves", Json::array({{{"path", "Hips/Spine"},
                                 {"rotation", Json::array({{0, 0, 0, 0, 1}, {seconds, 0, s, 0, s}})}}})},
        {"events", events}};
    if (speed != 0)
        c["rootMotion"] = {{"position", Json::array({{0, 0, 0, 0}, {seconds, 0, 0, speed * seconds}})}};
    return c;
}

} // namespace AnimTest
