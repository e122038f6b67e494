#pragma once
// Authoring tool: copies pose values from a model hierarchy onto another, matching children by name.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class TransformTweaker : public Engine::Component {
    VANTAGE_COMPONENT("TransformTweaker")
public:
    Engine::Ref<Engine::SceneObject> TargetTransform;
    Engine::Ref<Engine::SceneObject> ChangeableTransform;
    bool recursive = false;
    bool copyLocalValue = false;
    int howDeep = 0;
    bool copyPosition = false;
    bool copyRotation = false;
    bool copyScale = false;
    // Descents made in the current run; never lowered, so howDeep bounds the descents, not the depth.
    int counterDepth = 0;

    void Tweak();

    template <class B> static void Describe(B& t) {
        t.Field("TargetTransform", &TransformTweaker::TargetTransform);
        t.Field("ChangeableTransform", &TransformTweaker::ChangeableTransform);
        t.Field("recursive", &TransformTweaker::recursive);
        t.Field("copyLocalValue", &TransformTweaker::copyLocalValue);
        t.Field("howDeep", &TransformTweaker::howDeep);
        t.Field("copyPosition", &TransformTweaker::copyPosition);
        t.Field("copyRotation", &TransformTweaker::copyRotation);
        t.Field("copyScale", &TransformTweaker::copyScale);
        t.Operation("Tweak", &TransformTweaker::Tweak);
    }

private:
    void TweakPair(const Engine::Transform& target, Engine::Transform& changeable);
};

} // namespace Game
