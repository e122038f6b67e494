/*
 * Empties a transform of its children, choosing deferred or immediate destruction by whether the
 * scene is running.
 */
#include "core/utils/ExtensionMethods.h"

#include "engine/scene/Scene.h"

namespace Game::ExtensionMethods {

void DestroyChildrens(Engine::Transform& t) {
    Engine::Scene& scene = t.gameObject().scene();
    while (t.childCount() > 0) {
        Engine::Transform* child = t.GetChild(0);
        if (scene.running()) {
            // Destroy takes effect later, so detaching is what lowers childCount; without it this
            // loop would never end.
            child->SetParent(nullptr);
            scene.Destroy(&child->gameObject());
        } else {
            scene.DestroyImmediate(&child->gameObject());
        }
    }
}

} // namespace Game::ExtensionMethods
