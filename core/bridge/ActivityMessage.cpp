/*
 * Finds the object by name in the current scene and passes the operation on with SendMessage,
 * giving false without a runtime, a matching object or a receiver.
 */
#include "core/bridge/ActivityMessage.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Game {

bool SendActivityMessage(std::string_view objectName, std::string_view operation) {
    Engine::Runtime* rt = Engine::Runtime::Current();
    if (!rt) return false;
    Engine::SceneObject* target = rt->scene().Find(objectName);
    return target && target->SendMessage(operation);
}

} // namespace Game
