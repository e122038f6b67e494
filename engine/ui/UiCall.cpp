/*
 * Runs the calls authored for a control's event, in list order, by turning each JSON argument into
 * an OpArg and sending it to the target object.
 */
#include "engine/ui/UiCall.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
OpArg ToArg(const Json& j, const OpArg& value) {
    if (j.is_null()) return value;
    if (j.is_boolean()) return OpArg(j.get<bool>());
    // Integers are tested first because is_number is true for them as well: 3 goes as int, 3.5 as
    // float.
    if (j.is_number_integer()) return OpArg(j.get<int>());
    if (j.is_number()) return OpArg(j.get<float>());
    if (j.is_string()) return OpArg(j.get<std::string>());
    return OpArg(j.dump());
}
} // namespace

void InvokeCalls(const std::vector<UiCall>& calls, SceneObject& owner, const OpArg& value) {
    for (size_t i = 0; i < calls.size(); ++i) {
        const UiCall& call = calls[i];
        if (call.operation.empty()) continue;
        SceneObject* target = call.target.get();
        if (!target) {
            // An address without an object means the named target has gone; falling back to the
            // owner would call the wrong object.
            if (call.target.address()) {
                Log::Warning("UI call '" + call.operation + "': its target is gone", owner.name());
                continue;
            }
            target = &owner;
        }
        if (!target->SendMessage(call.operation, ToArg(call.argument, value)))
            Log::Warning("UI call: no component of '" + target->name() + "' has the operation '" +
                             call.operation + "'",
                         owner.name());
    }
}

} // namespace Engine
