/*
 * Copies the chosen pose values from the model to the changeable object and, if recursive, to its
 * descendants with matching names. Tweak checks the settings and resets the counter, then
 * TweakPair does the work and calls itself.
 */
#include "core/utils/TransformTweaker.h"

#include "engine/platform/Log.h"

namespace Game {

void TransformTweaker::Tweak() {
    if (!TargetTransform || !ChangeableTransform) {
        Engine::Log::Warning("Not set target transform or changable transform", gameObject().name());
        return;
    }
    if (!copyPosition && !copyRotation && !copyScale) {
        Engine::Log::Warning("At least one option should be selected in 'what to copy'", gameObject().name());
        return;
    }
    counterDepth = 0;
    TweakPair(TargetTransform->transform(), ChangeableTransform->transform());
}

void TransformTweaker::TweakPair(const Engine::Transform& target, Engine::Transform& changeable) {
    if (copyPosition) {
        if (copyLocalValue)
            changeable.SetLocalPosition(target.localPosition());
        else
            changeable.SetPosition(target.position());
    }
    if (copyRotation) {
        if (copyLocalValue)
            changeable.SetLocalRotation(target.localRotation());
        else
            changeable.SetRotation(target.rotation());
    }
    // Scale is copied as a local value whatever copyLocalValue says.
    if (copyScale) changeable.SetLocalScale(target.localScale());

    // With howDeep 0 the root still passes, raises the counter to 1, and its direct children are
    // copied but go no deeper.
    if (!recursive || counterDepth > howDeep) return;
    ++counterDepth;
    // Runs over a copy of the child list. The parent's pose is already set, so world values
    // written to a child are not shifted by it afterwards.
    for (Engine::Transform* child : std::vector<Engine::Transform*>(changeable.children()))
        if (const Engine::Transform* model = target.Find(child->gameObject().name()))
            TweakPair(*model, *child);
}

} // namespace Game
