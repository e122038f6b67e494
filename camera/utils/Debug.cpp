/*
 * Wraps logging and common operations on an object and its children, such as showing, activating
 * or destroying them.
 */
#include "camera/utils/Debug.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Game {

void Debug::Assert(bool condition, std::string_view message) {
    // Execution goes on after a failed condition, so callers still have to handle the bad state
    // themselves.
    if (!condition) Engine::Log::Error("Assert! " + std::string(message));
}

void Debug::Log(std::string_view text) {
    Engine::Log::Info(text);
}

Engine::Vector3 Debug::GetCentroid(const Engine::SceneObject* obj) {
    if (!obj) return Engine::Vector3(0);
    const auto renderers = obj->GetComponentsInChildren<Engine::MeshRenderer>();
    // Without this return the mean would divide by zero.
    if (renderers.empty()) return obj->transform().position();
    Engine::Vector3 sum(0);
    for (const auto* r : renderers)
        sum += r->bounds().center;
    // Each renderer counts the same whatever its size: centres at x = 0 and x = 4 give 2.
    return sum / static_cast<float>(renderers.size());
}

void Debug::SetVisible(Engine::SceneObject* obj, bool status, bool includeInactive) {
    if (!obj) return;
    // This switches the renderers only and leaves the objects' active state alone; includeInactive
    // decides whether the search takes in inactive objects.
    for (auto* r : obj->GetComponentsInChildren<Engine::Renderer>(includeInactive))
        r->SetEnabled(status);
}

void Debug::SetActive(Engine::SceneObject* obj, bool status) {
    if (obj) obj->SetActive(status);
}

void Debug::SetActiveRecursively(Engine::SceneObject* obj, bool status) {
    if (!obj) return;
    const auto children = obj->transform().children();
    for (Engine::Transform* c : children)
        SetActiveRecursively(&c->gameObject(), status);
    // The object's own flag is set last, after its whole subtree has been switched.
    obj->SetActive(status);
}

void Debug::EnableCollider(Engine::SceneObject* obj, bool status) {
    if (!obj) return;
    // Passing true takes in colliders on inactive objects too, so they have the right state when
    // activated later.
    for (auto* c : obj->GetComponentsInChildren<Engine::Collider>(true))
        c->SetEnabled(status);
}

void Debug::Destroy(Engine::SceneObject* obj) {
    if (obj) obj->scene().Destroy(obj);
}

} // namespace Game
