#pragma once
// Calls written in scene data: "on this event, call operation X on object Y with argument Z".
#include <string>
#include <vector>

#include "engine/scene/OpArg.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class SceneObject;

struct UiCall {
    Ref<SceneObject> target; // none: the object that owns the control
    std::string operation;
    Json argument; // null passes the control's own value (toggle state, slider value) or nothing

    template <class B> static void Describe(B& t) {
        t.Field("target", &UiCall::target);
        t.Field("operation", &UiCall::operation);
        t.Field("argument", &UiCall::argument);
    }
};

// Sends each call by SendMessage; a call nobody receives is logged as a warning naming the owner.
void InvokeCalls(const std::vector<UiCall>& calls, SceneObject& owner, const OpArg& value = {});

} // namespace Engine
