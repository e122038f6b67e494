/*
 * Hands the rendering component classes to ComponentType, and to Resources one function per asset
 * type that turns a path into an asset.
 */
#include "engine/render/RenderTypes.h"

#include "engine/persist/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/SceneLook.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

void RegisterRenderTypes() {
    // The Renderer base has no line here: its bounds() is pure virtual, so it cannot be created
    // itself.
    ComponentType::Register<Camera>();
    ComponentType::Register<Light>();
    ComponentType::Register<MeshRenderer>();
    ComponentType::Register<LODGroup>();
    ComponentType::Register<LineRenderer>();
    ComponentType::Register<TrailRenderer>();
    ComponentType::Register<ParticleSystem>();
    ComponentType::Register<Projector>();
    ComponentType::Register<SceneLook>();
    // Renderer::OnCreate() loads its materialPath through Resources, so these loaders have to be
    // in place before such a renderer is created.
    Resources::RegisterLoader<Mesh>([](const std::string& p) { return Mesh::FromJson(p); });
    Resources::RegisterLoader<Material>([](const std::string& p) { return Material::FromJson(p); });
    Resources::RegisterLoader<Texture2D>([](const std::string& p) { return Texture2D::Load(p); });
}

} // namespace Engine
