/*
 * Settles which material a renderer draws with and keeps the renderer listed in its scene's
 * RenderSystem between OnEnable() and OnDisable().
 */
#include "engine/render/Renderer.h"

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Material& Renderer::material() {
    if (!ownMaterial_) {
        // Copying first keeps later edits away from the other users of the shared or default
        // material.
        sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : *Material::Default());
        ownMaterial_ = true;
    }
    return *sharedMaterial;
}

const Material& Renderer::drawMaterial() const {
    return sharedMaterial ? *sharedMaterial : *Material::Default();
}

void Renderer::OnCreate() {
    // A material set in code wins over the path.
    if (sharedMaterial || materialPath.empty()) return;
    try {
        sharedMaterial = Resources::Load<Material>(materialPath);
    } catch (const std::exception& e) {
        // The material stays null, so drawMaterial() falls back to the default.
        Log::Error(std::string("material: ") + e.what(), gameObject().name());
    }
}

void Renderer::OnEnable() {
    scene().System<RenderSystem>().AddRenderer(this);
}

void Renderer::OnDisable() {
    if (auto* s = scene().FindSystem<RenderSystem>()) s->RemoveRenderer(this);
}

} // namespace Engine
