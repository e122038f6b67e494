/*
 * Registers enabled lights with the scene's render system, removes them on disable, and takes
 * their direction from the object's transform.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Vector3 Light::direction() const {
    return transform().forward();
}
void Light::OnEnable() {
    scene().System<RenderSystem>().AddLight(this);
}
void Light::OnDisable() {
    if (auto* s = scene().FindSystem<RenderSystem>()) s->RemoveLight(this);
}

} // namespace Engine
