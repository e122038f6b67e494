#pragma once
// Base of everything the render system draws: material (shared or its own copy), enabled flag, world
// bounds for culling, shadow flags (opaque mesh renderers cast into the sun's shadow map; every renderer
// may receive it), and probe, motion and occlusion flags kept as data for game code. A level-of-detail
// group may hide it.
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Mesh;
struct DynamicGeometry;

class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial;
    // This renderer's own material: a copy of the shared one made on first access, then shared by none.
    Material& material();
    // What is drawn with: the own or shared material, else the default.
    const Material& drawMaterial() const;

    bool castShadows = true;
    bool receiveShadows = true;
    bool motionVectors = true;
    bool useLightProbes = true;
    bool useReflectionProbes = true;
    bool allowOcclusionWhenDynamic = true;
    int sortingOrder = 0;
    // A material asset ("materials/red.json") loaded when the renderer is created without a material.
    std::string materialPath;

    virtual Bounds bounds() const = 0;

    // False while a level-of-detail group shows another of its levels.
    bool lodVisible() const { return !lodHidden_; }
    // 1 drawn whole; (0, 1) fading in; (-1, 0) fading out (see LODGroup).
    float lodFade() const { return lodFade_; }

    // A mesh drawn with the renderer's transform, or null for renderers that build world-space triangles.
    virtual Mesh* drawMesh() const { return nullptr; }
    virtual void BuildGeometry(const Camera& /*camera*/, DynamicGeometry& /*out*/) {}
    // Stepped by the render system's frame update when simulates() says so.
    virtual bool simulates() const { return false; }
    virtual void Simulate(float /*dt*/) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class B> static void DescribeRenderer(B& t) {
        t.Field("material", &Renderer::materialPath);
        t.Field("castShadows", &Renderer::castShadows);
        t.Field("receiveShadows", &Renderer::receiveShadows);
        t.Field("sortingOrder", &Renderer::sortingOrder);
    }

private:
    friend class RenderSystem;
    friend class LODGroup;
    bool ownMaterial_ = false;
    bool lodHidden_ = false;
    float lodFade_ = 1.f;
    int slot_ = -1;
    int simulateSlot_ = -1;
};

} // namespace Engine
