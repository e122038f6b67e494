/*
 * Keeps the component it finds in the caller's reference, so the scene is searched only while that
 * reference is empty.
 */
#include "core/marking/PlayerLocator.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace Game {

Engine::Vector3 FindPlayerPosition(Engine::Ref<Engine::Component>& cache) {
    if (!cache)
        if (Engine::Runtime* rt = Engine::Runtime::Current())
            if (auto* found = rt->scene().FindObjectOfType<IPlayerLocator>())
                cache = dynamic_cast<Engine::Component*>(found);
    // A cached component that does not implement the interface falls through to the camera point.
    if (auto* locator = dynamic_cast<IPlayerLocator*>(cache.get())) return locator->GetPlayerPosition();
    if (Engine::Camera* camera = Engine::Camera::main())
        return camera->ViewportToWorldPoint(Engine::Vector3(0.5f, 0.5f, 0.5f));
    return Engine::Vector3(0.f);
}

} // namespace Game
